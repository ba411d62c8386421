#include "engine/VNCursor.h"

#include "engine/VNEngine.h"
#include "engine/VNTextBacking.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"
#include "platform/Sprite.h"
#include "platform/SystemPointer.h"

#include <algorithm>
#include <cmath>

namespace
{

// The panel's pointer shape over a clickable control.
constexpr int16_t kHandPointer = -21;
// How far below the pointer the hint sits: under the game's picture, or under the desktop's
// smaller arrow.
constexpr float kHintDropOwn = 60;
constexpr float kHintDropSystem = 50;
// How far above the pointer's tip a hint moved over it ends.
constexpr float kHintRise = 10;

} // namespace

TVNCursor::TVNCursor(TVNEngine& engine) : Game(engine)
{
    if (const TImage* picture = Game.Images ? Game.Images->Find(kUpPicture) : nullptr) {
        PictureWidth = picture->PatternWidth();
        PictureHeight = picture->PatternHeight();
    }
}

void TVNCursor::Update()
{
    X = static_cast<float>(MouseX);
    Y = static_cast<float>(MouseY);
    if (DrawOwn) {
        DrawPointer();
    }
    HintAlpha = ShowHint && !Game.Paused ? std::min(HintAlpha + kHintFadeStep, 255)
                                         : std::max(HintAlpha - kHintFadeStep, 0);
    DrawHint();
    KeepClear.clear();
}

void TVNCursor::KeepHintClearOf(const TTextBox& box)
{
    KeepClear.push_back(box);
}

bool TVNCursor::HintCovers(const THintPlace& place, float textWidth, float textHeight) const
{
    // The band's margins count: the hint's band must not cut into a label either.
    const TTextBox hint = TextBackingBox(
        {static_cast<float>(place.X), static_cast<float>(place.Y), textWidth, textHeight});
    return std::ranges::any_of(KeepClear, [&hint](const TTextBox& box) {
        return hint.Left < box.Left + box.Width && box.Left < hint.Left + hint.Width &&
               hint.Top < box.Top + box.Height && box.Top < hint.Top + hint.Height;
    });
}

void TVNCursor::DrawPointer() const
{
    const TImage* picture = Game.Images ? Game.Images->Find(PictureName) : nullptr;
    if (picture == nullptr || Game.Canvas == nullptr) {
        return;
    }
    const auto width = static_cast<float>(picture->PatternWidth());
    const auto height = static_cast<float>(picture->PatternHeight());
    const TQuad quad{TPoint2{X, Y}, TPoint2{X + width, Y}, TPoint2{X + width, Y + height},
                     TPoint2{X, Y + height}};
    Game.Canvas->DrawPattern(*picture, 0, quad, UniformColors(0xFFFFFFFF), kDrawAlphaBlend);
}

void TVNCursor::DrawHint()
{
    if (Game.Fonts == nullptr) {
        return;
    }
    const float width = Game.Fonts->TextWidth(Game.SmallFont, HintText);
    const float height = Game.Fonts->TextHeight(Game.SmallFont, HintText);
    const THintPlace place = HintPlace(width, height);
    ShownHint = place;
    // The hint is drawn over everything: on a band of its own it reads on light walls and stays
    // apart from the pocket numbers and flying labels it passes over.
    if (!HintText.empty())
        DrawTextBacking({static_cast<float>(place.X), static_cast<float>(place.Y), width, height}, HintAlpha);
    Game.Fonts->TextOut(Game.SmallFont, HintText, static_cast<float>(place.X), static_cast<float>(place.Y),
                        1.0f, HintColors, HintAlpha);
}

THintPlace TVNCursor::HintPlace(float textWidth, float textHeight) const
{
    const auto screenWidth = static_cast<float>(TDevice::kWidth);
    const auto screenHeight = static_cast<float>(TDevice::kHeight);
    // The game's pointer is drawn with its top-left corner at the mouse, so the hint is centred
    // under the picture; the desktop's arrow has its tip there.
    const float dx = DrawOwn ? static_cast<float>(PictureWidth) / 2 : 0;
    const float dy = DrawOwn ? kHintDropOwn : kHintDropSystem;
    THintPlace place;
    if (screenWidth >= textWidth / 2 + (X + dx)) {
        place.X = X - textWidth / 2 >= 0 ? static_cast<int>(X + dx - textWidth / 2) : 0;
    } else {
        place.X = static_cast<int>(screenWidth - textWidth);
    }
    place.Y = screenHeight >= Y + dy ? static_cast<int>(Y - textHeight + dy)
                                     : static_cast<int>(screenHeight - textHeight);
    // Where a flying label passes under the pointer, the hint goes over it instead.
    if (HintCovers(place, textWidth, textHeight)) {
        THintPlace above = place;
        above.Y = static_cast<int>(std::max(Y - textHeight - kHintRise, 0.0f));
        if (!HintCovers(above, textWidth, textHeight))
            return above;
    }
    return place;
}

void TVNCursor::SetPressed(bool down)
{
    Pressed = down;
    PictureName = down ? kDownPicture : kUpPicture;
}

void TVNCursor::PlacePointer(int x, int y)
{
    if (Game.Device == nullptr) {
        return;
    }
    const TPanelRect& panel = Game.Device->PanelRect();
    // Rounded half to even, as the mouse mapping rounds the other way.
    const double panelX = std::nearbyint(static_cast<double>(x) / TDevice::kWidth * panel.Width);
    const double panelY = std::nearbyint(static_cast<double>(y) / TDevice::kHeight * panel.Height);
    TSystemPointer(*Game.Device)
        .MoveTo({static_cast<int>(panelX) + panel.Left, static_cast<int>(panelY) + panel.Top});
    Game.SetPanelCursor(kHandPointer);
}

void TVNCursor::ClipPointer(const TRect& rect)
{
    if (Game.Device == nullptr) {
        return;
    }
    const TSystemPointer pointer(*Game.Device);
    const std::optional<TWindowPoint> at = pointer.Position();
    if (!at) {
        return;
    }
    // Every correction starts from the position read above, so a pointer outside on both axes
    // comes back over two ticks.
    if (at->X < rect.Left) {
        pointer.MoveTo({rect.Left, at->Y});
    }
    if (at->X > rect.Right) {
        pointer.MoveTo({rect.Right - 1, at->Y});
    }
    if (at->Y < rect.Top) {
        pointer.MoveTo({at->X, rect.Top});
    }
    if (at->Y > rect.Bottom) {
        pointer.MoveTo({at->X, rect.Bottom - 1});
    }
}

void TVNCursor::ApplyCursorOption(bool customCursors)
{
    DrawOwn = customCursors;
    if (Game.Device != nullptr) {
        Game.Device->ShowSystemPointer(!customCursors);
    }
}
