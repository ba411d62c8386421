#include "flow/VNGameFlow.h"

#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "engine/VNCommandServices.h"
#include "engine/VNCursor.h"
#include "flow/VNGameScreen.h"
#include "game/VNCamera.h"
#include "game/VNGameplay.h"
#include "game/VNMyPlayer.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUICheckBox.h"
#include "particles/VNParticleSystem.h"
#include "platform/Device.h"
#include "platform/Keyboard.h"
#include "platform/SpriteEngine.h"

TVNGameFlow::TVNGameFlow(TVNEngine& engine) : Game(engine), Sequencer(engine) {}

TVNGameFlow::TVNGameFlow(TVNEngine& engine, std::unique_ptr<IVNCommandServices> services)
    : Game(engine), Sequencer(engine, std::move(services))
{
}

void TVNGameFlow::StartUp()
{
    // Clamped to a world of 8 × 8 screens, speed 10, following the centre.
    auto camera = std::make_shared<TVNCamera>();
    camera->Clamp = 1;
    camera->SetLevelWidth(8 * Game.Device->Width());
    camera->SetLevelHeight(8 * Game.Device->Height());
    camera->FollowSpeed = 10.0f;
    camera->FollowMode = 0;
    Game.Camera = std::move(camera);

    // The GUI manager, with the game's fade speed and window delay; the pointer's hints take
    // the colours of its hot texts.
    auto gui = std::make_shared<TVNBasicGUI>();
    gui->FadeSpeed = 4;
    gui->WindowDelay = 24;
    Game.Cursor->HintColors = gui->HotTextColors;
    Game.GUI = std::move(gui);

    // The border and the veil.
    Game.GameScreen = std::make_unique<TVNGameScreen>(Game);
    // The direction table every particle steers by, before the first particle exists.
    FillCosTable();
}

void TVNGameFlow::KeyDown(int virtualKey, TShiftState shift)
{
    if (Game.GUI) {
        Game.GUI->KeyDown(virtualKey, shift);
    }
}

void TVNGameFlow::KeyPress(char32_t character)
{
    if (Game.GUI) {
        Game.GUI->KeyPress(character);
    }
}

bool TVNGameFlow::MenuKey(TMenuKey key)
{
    return Game.GUI && Game.GUI->PressWindowKey(key);
}

bool TVNGameFlow::PadKey(TMenuKey key)
{
    return Game.GUI && Game.GUI->PressPadKey(key);
}

bool TVNGameFlow::TakeKey(int keyCode)
{
    if (Game.GUI && Game.GUI->KeyChoice.Take(keyCode)) {
        return true;
    }
    // Escape opens the menu by itself; a menu key of the player's own does so only in a stage,
    // where it cannot be a letter of a name being typed.
    const bool menuKey = keyCode != kKeyEscape && Game.Profiles != nullptr &&
                         Game.Profiles->Keys.Has(TKeyAction::Menu, keyCode);
    const bool inStage = Game.SpriteEngine->FindSprite(TVNGameplay::kName) != nullptr ||
                         Game.SpriteEngine->FindSprite(TVNGameBonus::kName) != nullptr;
    return menuKey && inStage && MenuKey(TMenuKey::Menu);
}

void TVNGameFlow::AnyPress()
{
    if (Game.GUI) {
        Game.GUI->AnyPress();
    }
}

void TVNGameFlow::Click()
{
    AnyPress();
    // The catapult takes its presses in the scene graph's pass; the hero is steered from here.
    if (auto* hero = dynamic_cast<TVNMyPlayer*>(Game.SpriteEngine->FindSprite(TVNMyPlayer::kSpriteName))) {
        hero->MouseClick();
    }
}

void TVNGameFlow::DisplayModeSwitched()
{
    if (auto* box =
            dynamic_cast<TVNCheckBox*>(Game.SpriteEngine->FindSprite("GuiOptions_OptionsFullscreen"))) {
        box->SetChecked(Game.Profiles->Fullscreen);
    }
}

std::unique_ptr<TVNEngine> CreateGameEngine(TEngineOptions options)
{
    auto engine = std::make_unique<TVNEngine>(std::move(options));
    engine->Flow = std::make_unique<TVNGameFlow>(*engine);
    return engine;
}
