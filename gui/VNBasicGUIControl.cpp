/*
 * Base behaviour of every control. The constructor makes it transparent and starts its fade. Each
 * tick DoMove derives the scale from the opacity and then the mouse rectangle from Hoverable and
 * MouseArea. Clickable demands a scale of exactly 1. Release marks the control dead once, and the
 * remaining helpers share cursor, text and picture handling.
 */
#include "gui/VNBasicGUIControl.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "platform/SpriteEngine.h"

#include <cmath>
#include <numbers>

TVNBasicGuiControl::TVNBasicGuiControl(TSprite* parent, TVNBasicGUI& gui) : TFaderSprite(parent), Gui(gui)
{
    // Fully transparent at the start, so the first frame shows nothing; FadeIn then takes it
    // towards opaque white.
    SetColor(0, 0, 0, 0);
    DrawType = kDrawTypeRotated;
    Alive = 1;
    FadeIn(255, 255, 255, static_cast<float>(Gui.FadeSpeed));
    // PopInScale(0) is sin(0), so the control starts at zero size.
    ScaleX = ScaleY = PopInScale(0);
}

float TVNBasicGuiControl::PopInScale(int alpha)
{
    if (alpha >= 255) {
        return 1.0f; // exactly: only a control at full size takes the mouse
    }
    // At alpha 128 this gives sin(0.502 × π/2) ≈ 0.709.
    return static_cast<float>(std::sin(alpha / 255.0 * std::numbers::pi / 2));
}

void TVNBasicGuiControl::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    ScaleX = ScaleY = PopInScale(Alpha);
    // This runs after the scale update, so the rectangle matches this tick's size.
    UpdateMouseRect();
}

void TVNBasicGuiControl::Release()
{
    // The Alive check makes a second Release do nothing.
    if (Alive == 1) {
        // The pointer may rest where the control was; no leave will come to take the hand away.
        if (MouseInside) {
            SetCursorShape(kCursorDefault);
        }
        Alive = 0;
        Dead();
    }
}

void TVNBasicGuiControl::SetEnabled(bool enabled)
{
    Enabled = enabled;
}

bool TVNBasicGuiControl::Clickable() const
{
    // The exact comparison relies on PopInScale returning 1.0f exactly at alpha 255.
    return Enabled && ScaleX == 1.0f;
}

TRect TVNBasicGuiControl::MouseArea() const
{
    return {};
}

TRect TVNBasicGuiControl::ImageBounds() const
{
    const float halfWidth = static_cast<float>(PatternWidth()) / 2;
    const float halfHeight = static_cast<float>(PatternHeight()) / 2;
    return {static_cast<int>(std::lround(X - halfWidth)), static_cast<int>(std::lround(Y - halfHeight)),
            static_cast<int>(std::lround(X + halfWidth)), static_cast<int>(std::lround(Y + halfHeight))};
}

void TVNBasicGuiControl::UpdateMouseRect()
{
    // A control that is not hoverable gets an empty rectangle this tick.
    MouseRect = Hoverable() ? MouseArea() : TRect{};
    if (ShowsHand() && MouseOver(MouseX, MouseY)) {
        SetCursorShape(kCursorHand);
    }
}

void TVNBasicGuiControl::DrawText(int font, std::string_view text, float x, float y, float scale,
                                  TColorPair colors) const
{
    Game().Fonts->TextOut(font, text, x, y, scale, colors, Alpha);
}

void TVNBasicGuiControl::SetCursorShape(int16_t shape)
{
    // The panel makes a new system cursor on every change, so only real changes reach it.
    if (Game().PanelCursor != shape) {
        Game().SetPanelCursor(shape);
    }
}

TVNEngine& TVNBasicGuiControl::Game()
{
    return *::Engine;
}

void TVNBasicGuiControl::ShowImage(const std::string& imageName)
{
    if (!imageName.empty()) {
        SetImageName(imageName);
    }
}

void TVNBasicGuiControl::MoveBy(TNudge nudge)
{
    // The whole sprite moves; the nudge is added to X and Y.
    X += static_cast<float>(nudge.X);
    Y += static_cast<float>(nudge.Y);
}
