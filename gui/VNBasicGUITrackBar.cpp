/*
 * Runs a slider. The bar looks up its thumb by ThumbName each time it needs it, keeps the thumb on
 * the track and at the bar's scale in DoMove, and draws the caption and the current value above
 * the bar's ends. Value maps linearly onto the thumb's X across TrackLength from TrackStart:
 * SetValue goes from a value to a place, and ReadValue goes back. Presses and wheel turns move the
 * thumb through MoveThumbTo, which fires the thumb's own drag and click events, so the window
 * reacts as it would to a drag.
 */
#include "gui/VNBasicGUITrackBar.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUITrackButton.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>

TVNTrackBar::TVNTrackBar(TSprite* parent, TVNBasicGUI& gui) : TVNBasicGuiControl(parent, gui)
{
    SetImageName("GUI_trackbar.engine");
}

TVNTrackButton* TVNTrackBar::Thumb() const
{
    return dynamic_cast<TVNTrackButton*>(Engine->FindSprite(ThumbName));
}

float TVNTrackBar::TrackStart() const
{
    return X - static_cast<float>(PatternWidth()) / 2;
}

void TVNTrackBar::DoMove(float moveCount)
{
    TVNBasicGuiControl::DoMove(moveCount);
    TVNTrackButton* thumb = Thumb();
    if (thumb == nullptr) {
        return;
    }
    thumb->ScaleX = ScaleX;
    thumb->ScaleY = ScaleY;
    // Integer halving: a TrackLength of 201 gives 100, so the thumb stays between X − 100 and X +
    // 100.
    const float halfTrack = static_cast<float>(TrackLength / 2);
    thumb->X = std::clamp(thumb->X, X - halfTrack, X + halfTrack);
}

void TVNTrackBar::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    TVNTrackButton* thumb = Thumb();
    // Without a thumb the caption sits just above the bar's centre line.
    const float thumbHeight = thumb != nullptr ? static_cast<float>(thumb->PatternHeight()) : 0;
    if (thumb != nullptr) {
        thumb->Alpha = Alpha;
    }
    // A left-aligned caption above the bar's left end.
    const float captionHeight = Game().Fonts->TextHeight(Game().SmallFont, Caption, ScaleY);
    const float x = X - static_cast<float>(PatternWidth()) / 2 * ScaleX;
    const float y = Y - thumbHeight / 2 - captionHeight - 2;
    DrawText(Game().SmallFont, Caption, x, y, ScaleY, Gui.TextColors);
    // ReadValue also refreshes Value each frame.
    const std::string value = std::to_string(ReadValue());
    const float valueWidth = Game().Fonts->TextWidth(Game().SmallFont, value, ScaleY);
    DrawText(Game().SmallFont, value, X + static_cast<float>(PatternWidth()) / 2 * ScaleX - valueWidth, y,
             ScaleY, Gui.TextColors);
}

void TVNTrackBar::OnMouseDown(int x, int)
{
    if (TVNTrackButton* thumb = Thumb()) {
        MoveThumbTo(*thumb, static_cast<float>(x));
    }
}

void TVNTrackBar::OnMouseWheel(int x, int y, int notches)
{
    TVNTrackButton* thumb = Thumb();
    // The thumb reaches above and below the bar; over either the wheel moves the value.
    if (thumb == nullptr || !(MouseOver(x, y) || thumb->MouseOver(x, y)) || MaxValue <= 0) {
        return;
    }
    // However far the wheel turned, the thumb goes no further than an end.
    const int steps = std::clamp(notches, -MaxValue, MaxValue);
    // With value 98, one notch and WheelStep 5, the sum 103 is clamped to MaxValue 100.
    const int value = std::clamp(ReadValue() + steps * WheelStep, 0, MaxValue);
    MoveThumbTo(*thumb, TrackStart() + static_cast<float>(value) * static_cast<float>(TrackLength) /
                                           static_cast<float>(MaxValue));
}

void TVNTrackBar::MoveThumbTo(TVNTrackButton& thumb, float x)
{
    const float halfTrack = static_cast<float>(TrackLength / 2);
    thumb.X = std::clamp(x, X - halfTrack, X + halfTrack);
    // What a drag to this place and a release there would have said.
    for (const TGuiEvent& event : {thumb.OnDrag, thumb.OnClick}) {
        if (event) {
            event(thumb);
        }
    }
}

void TVNTrackBar::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    ShowImage(enabled ? EnabledImage : DisabledImage);
}

void TVNTrackBar::SetValue(int value)
{
    TVNTrackButton* thumb = Thumb();
    if (thumb == nullptr) {
        return;
    }
    // An empty range has one place only: the start of the track.
    const float travel = MaxValue > 0 ? static_cast<float>(value) * static_cast<float>(TrackLength) /
                                            static_cast<float>(MaxValue)
                                      : 0;
    // The place is not clamped here; the next DoMove pulls a thumb that is past an end back onto
    // the track.
    thumb->X = TrackStart() + travel;
}

int TVNTrackBar::ReadValue()
{
    const TVNTrackButton* thumb = Thumb();
    if (thumb == nullptr) {
        return Value;
    }
    if (TrackLength <= 0) {
        Value = 0; // no travel to measure along
        return Value;
    }
    const float travelled = thumb->X - TrackStart();
    // Rounds to the nearest value: a thumb 50 pixels along a 200-pixel track with MaxValue 100
    // reads 25.
    const long value =
        std::lround(travelled * static_cast<float>(MaxValue) / static_cast<float>(TrackLength));
    // The clamp keeps the result in range when the thumb is off the track; a negative MaxValue
    // gives 0.
    Value = static_cast<int>(std::clamp<long>(value, 0, std::max(MaxValue, 0)));
    return Value;
}
