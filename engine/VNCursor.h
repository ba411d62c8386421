#pragma once

#include "engine/VNTextBacking.h"
#include "platform/Canvas.h"
#include "platform/FontStore.h"

#include <string>
#include <vector>

class TVNEngine;
struct TRect;

// Where the hint text goes, in logical screen pixels.
struct THintPlace {
    int X = 0;
    int Y = 0;
};

// The game's own mouse pointer. Every tick it follows the logical mouse position, draws the
// pointer picture (another one while the left button is held) when the player chose the
// game's pointer, and fades a short hint text in or out next to it. It also moves the desktop's
// pointer for the GUI (onto a dialog's default button) and keeps it over the picture when the
// picture is letterboxed.
class TVNCursor final
{
public:
    static constexpr const char* kUpPicture = "cursor_up.engine";
    static constexpr const char* kDownPicture = "cursor_down.engine";
    // Opacity the hint gains or loses per tick.
    static constexpr int kHintFadeStep = 40;

    // Takes its pictures, fonts and device from `engine`, which outlives it.
    explicit TVNCursor(TVNEngine& engine);

    // One tick: follow the mouse, draw the pointer and the hint.
    void Update();
    // The left button went down (true) or up.
    void SetPressed(bool down);
    bool IsPressed() const { return Pressed; }
    TPoint2 GetPos() const { return {X, Y}; }
    // Moves the desktop's pointer onto logical (x, y) and gives the panel the hand shape.
    void PlacePointer(int x, int y);
    // Brings the desktop's pointer back inside `rect` (window coordinates), one axis per tick.
    void ClipPointer(const TRect& rect);
    // The profile's "CustomCursors": the game's pointer instead of the desktop's, or the other
    // way round.
    void ApplyCursorOption(bool customCursors);
    // Where a hint of the given size goes for the pointer at (X, Y): under the pointer, or
    // over it where a box to keep clear lies under it.
    THintPlace HintPlace(float textWidth, float textHeight) const;
    // A box the hint keeps clear of this tick (a flying label); labels tell it as they move,
    // and the list empties once the hint has been placed.
    void KeepHintClearOf(const TTextBox& box);
    // Where the hint was drawn last.
    const THintPlace& ShownHintPlace() const { return ShownHint; }

    int HintAlpha = 0;
    int PictureHeight = 0;
    int PictureWidth = 0;
    std::string PictureName = kUpPicture;
    bool Pressed = false;
    float X = 0;
    float Y = 0;
    // Draw the pointer picture; start-up switches it off until the profile's option is known.
    bool DrawOwn = true;
    // Set by the gameplay: the hint should show, and what it says.
    bool ShowHint = false;
    std::string HintText;
    // The GUI's colours for highlighted text.
    TColorPair HintColors{0xFFFFFFFF, 0xFFC8BEB4};

private:
    void DrawPointer() const;
    void DrawHint();
    bool HintCovers(const THintPlace& place, float textWidth, float textHeight) const;

    TVNEngine& Game;
    std::vector<TTextBox> KeepClear;
    THintPlace ShownHint;
};
