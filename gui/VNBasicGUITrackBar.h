#pragma once

#include "gui/VNBasicGUIControl.h"

#include <string>

class TVNTrackButton;

// A slider: a bar with a caption above its left end, its value above its right end, and a
// thumb (a sprite of its own, named by ThumbName) that travels TrackLength pixels along it.
// Value runs from 0 to MaxValue. A press on the bar moves the thumb there, as a drag would; each
// notch of the mouse wheel over the bar or its thumb moves the value by WheelStep.
class TVNTrackBar final : public TVNBasicGuiControl
{
public:
    TVNTrackBar(TSprite* parent, TVNBasicGUI& gui);

    // The pop, then keeps the thumb at the bar's scale and on the track.
    void DoMove(float moveCount) override;
    void DoDraw() override;
    void SetEnabled(bool enabled) override;
    void OnMouseDown(int x, int y) override;
    void OnMouseWheel(int x, int y, int notches) override;

    // Puts the thumb where value `value` lies on the track.
    void SetValue(int value);
    // The value under the thumb, 0 to MaxValue wherever the thumb is; also kept in Value.
    int ReadValue();

    std::string Caption;
    // The thumb's travel in pixels (the windows use the bar's own width).
    int TrackLength = 0;
    int Value = 0;
    int MaxValue = 0;
    std::string EnabledImage = "GUI_trackbar.engine";
    std::string DisabledImage = "GUI_trackbar.engine";
    std::string ThumbName;
    int WheelStep = 5;

protected:
    TRect MouseArea() const override { return ImageBounds(); }

private:
    TVNTrackButton* Thumb() const;
    // Puts the thumb at x on the track and tells what a drag there and a release would have.
    void MoveThumbTo(TVNTrackButton& thumb, float x);
    // X of the track's left end: the thumb's place for value 0.
    float TrackStart() const;
};
