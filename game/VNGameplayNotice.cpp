/*
 * Handles a level that cannot be played. The scene makes the notice, which translates its message
 * once, and calls ClearStage once. It then calls LeaveWhenRead every tick and Draw every frame.
 * Ticks are counted only after the fade-in is done, and once kReadingTicks have passed or a go-on
 * key is pressed, LeaveStage runs and the scene fades out toward the progress map.
 */
#include "game/VNGameplayNotice.h"

#include "engine/VNCommandServices.h"
#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "engine/VNGameFrame.h"
#include "engine/VNLanguage.h"
#include "platform/FontStore.h"
#include "platform/Keyboard.h"

#include <array>

namespace
{

constexpr TColorPair kMessageColors{0xFFFFF5E6, 0xFFB9AFA0};
constexpr float kCentreX = 400;
constexpr float kCentreY = 300;
constexpr std::array<int, 4> kGoOnKeys = {kKeyEnter, kKeyEscape, kKeySpace, kKeyRightCtrl};

IVNCommandServices* Services()
{
    // Without an engine or its flow this is null, and ClearStage and LeaveStage then skip their
    // window, fader and music steps.
    return ::Engine != nullptr && ::Engine->Flow != nullptr ? &::Engine->Flow->Services() : nullptr;
}

bool GoOnPressed()
{
    const TKeyboard* keyboard = ::Engine != nullptr ? ::Engine->Keyboard.get() : nullptr;
    if (keyboard == nullptr)
        return false;
    // Any one of the four keys is enough.
    for (int key : kGoOnKeys) {
        if (keyboard->KeyPressed(key))
            return true;
    }
    return false;
}

} // namespace

TVNGameplayNotice::TVNGameplayNotice() : Message(Translate(kMessageId)) {}

void TVNGameplayNotice::ClearStage() const
{
    if (IVNCommandServices* services = Services()) {
        services->CloseWindow("GuiGameplayReady");
        services->CloseWindow("GuiGameplay");
        services->HideFader();
    }
    if (::Engine != nullptr) {
        ::Engine->SetPaused(false);
        ::Engine->TraceEvent("level", {{"action", "not loaded"}});
    }
}

void TVNGameplayNotice::LeaveWhenRead(TVNGameFrame& scene)
{
    // Tick runs only after the fade-in has finished, so reading time is counted only while the
    // message is fully shown.
    if (scene.TransitionMode != kTransitionFadeIn || !scene.TransitionDone || !Tick())
        return;
    LeaveStage();
    scene.StartTransition(kTransitionFadeOut, cmdProgressMap);
}

bool TVNGameplayNotice::Tick()
{
    ++Ticks;
    // Ticks keeps growing past kReadingTicks, and because the check is >=, every later call also
    // answers true.
    return Ticks >= kReadingTicks || GoOnPressed();
}

void TVNGameplayNotice::LeaveStage() const
{
    if (IVNCommandServices* services = Services()) {
        services->CloseCurtains();
        services->FadeMusicOut();
    }
}

void TVNGameplayNotice::Draw(int alpha) const
{
    const TFontStore* fonts = ::Engine != nullptr ? ::Engine->Fonts.get() : nullptr;
    if (fonts == nullptr)
        return;
    const int font = ::Engine->BigFont;
    // The text is centred on (400, 300) using half its measured width and height.
    const float x = kCentreX - fonts->TextWidth(font, Message) / 2;
    const float y = kCentreY - fonts->TextHeight(font, Message) / 2;
    fonts->TextOut(font, Message, x, y, 1.0f, kMessageColors, alpha);
}
