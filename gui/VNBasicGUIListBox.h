#pragma once

#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUIControl.h"

#include <string>
#include <string_view>
#include <vector>

class TVNProfiles;
class TVNTrackButton;

// A list of text rows with a scroll track on its right: two arrows and a thumb, each a sprite
// of its own named by UpButtonName, DownButtonName and ThumbName. The list draws and takes the
// mouse only while all three exist. A press on a row that holds an item selects it; the mouse
// wheel over the rows or the track scrolls a row a notch. With the keys' focus on it, the arrows
// or the d-pad move the selection a row at a time (on past its ends, the focus moves on) and
// Enter or A makes the window's choice (OnConfirm).
class TVNListBox final : public TVNBasicGuiControl
{
public:
    TVNListBox(TSprite* parent, TVNBasicGUI& gui);

    void DoDraw() override;
    void SetEnabled(bool enabled) override;
    // Also empties the items and drops OnSelect.
    void Release() override;

    void OnMouseMove(int x, int y) override;
    void OnMouseDown(int x, int y) override;
    void OnMouseLeave() override;
    void OnMouseWheel(int x, int y, int notches) override;

    bool Focusable() const override { return Clickable() && ItemCount() > 0; }
    void ShowFocus(bool focused) override { Focused = focused; }
    bool FocusKey(TMenuKey key) override;
    bool Activate() override;

    void Clear();
    void AddItem(std::string text);
    // The item at index, or nullptr outside the list.
    const std::string* Item(int index) const;
    // The first index holding exactly `text`, or −1.
    int IndexOf(std::string_view text) const;
    int ItemCount() const { return static_cast<int>(Items.size()); }
    // The names of every profile in store order, scrolled to the top with nothing selected.
    void FillWithProfiles(const TVNProfiles& profiles);
    // Selects `text` (−1 when it is not listed) and scrolls so that it shows.
    void SelectText(std::string_view text);
    void ScrollUp();
    void ScrollDown();
    // Moves the thumb to the place of Offset on the track.
    void PlaceThumb();
    // Sets Offset from where the thumb is on the track.
    void OffsetFromThumb();

    // The selected row's bar on the screen; empty when no selected row shows.
    TTextBox SelectedRowBox() const;

    int VisibleRows = 3;
    // Edges of the list, recomputed at each draw.
    float TopY = 0;
    float BottomY = 0;
    // Largest Offset; 0 or below when every item fits.
    int MaxOffset = 0;
    // Index of the first row shown.
    int Offset = 0;
    int Selected = -1;
    // The visible row under the pointer.
    int HotRow = 0;
    int ListWidth = 220;
    TGuiEvent OnSelect;
    // Enter or A while the list has the focus.
    TGuiEvent OnConfirm;
    std::string UpButtonName;
    std::string DownButtonName;
    std::string ThumbName;

protected:
    bool Clickable() const override;
    TRect MouseArea() const override;

private:
    struct TParts {
        TVNBasicGuiControl* Up = nullptr;
        TVNBasicGuiControl* Down = nullptr;
        TVNTrackButton* Thumb = nullptr;
        bool Complete() const { return Up != nullptr && Down != nullptr && Thumb != nullptr; }
    };
    // The list's vertical extent at a scale.
    struct TBounds {
        float Top = 0;
        float Bottom = 0;
    };

    TParts Parts() const;
    // Height of one row in the small font at `scale`.
    float RowHeight(float scale) const;
    TBounds BoundsAt(float scale) const;
    // Where the thumb's centre may stand: from just below the up arrow to just above the down
    // arrow. Offset 0 puts it at the top, MaxOffset at the bottom, the rest evenly between.
    struct TThumbTravel {
        float Highest = 0;
        float Lowest = 0;
    };
    TThumbTravel ThumbTravel(const TParts& parts) const;
    float ThumbPlace(const TParts& parts, int offset) const;
    void ClampThumb(const TParts& parts) const;
    // The visible row under a pointer height, 0 to VisibleRows.
    int RowAt(int y) const;
    // Selects an item, scrolls it into view and tells OnSelect.
    void Choose(int index);

    bool Focused = false;

    std::vector<std::string> Items;
};
