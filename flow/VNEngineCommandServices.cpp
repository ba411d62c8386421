/*
 * Carries out the game commands' requests on the running engine by passing each one to the engine
 * part it concerns: sound, game screen, GUI windows, named sprite controls, profiles, display,
 * cursor or language. When the needed part is absent, most requests do nothing, and queries return
 * a neutral value such as false, an empty string or -1. Windows and controls are found by name. A
 * window or control that cannot be found or built is reported through Missing, and the command
 * carries on without it.
 */
#include "flow/VNEngineCommandServices.h"

#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "engine/VNFullScreen.h"
#include "engine/VNLanguage.h"
#include "engine/VNLanguageChoice.h"
#include "flow/VNGameScreen.h"
#include "game/VNHud.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUICheckBox.h"
#include "gui/VNBasicGUIEdit.h"
#include "gui/VNBasicGUIListBox.h"
#include "gui/VNBasicGUIProfilePanel.h"
#include "particles/VNParticleEffects.h"
#include "particles/VNParticleSystem.h"
#include "platform/Device.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNGameMenu.h"
#include "sound/VNSoundEngine.h"

namespace
{

constexpr uint32_t kWhite = 0xFFFFFFFF;
// Point the loading label is centred on, in screen coordinates.
constexpr TPoint2 kLoadingLabelCentre{400, 575};

} // namespace

// Like the other sound and curtain calls, this does nothing when the engine has no sound engine,
// so a command can run without sound.
void TVNEngineCommandServices::PlayEffect(std::string_view sample)
{
    if (Game.SoundEngine != nullptr) {
        Game.SoundEngine->PlayEffect(sample);
    }
}

void TVNEngineCommandServices::PlayMusic(std::string_view sample)
{
    if (Game.SoundEngine != nullptr) {
        Game.SoundEngine->PlayMusic(sample);
    }
}

void TVNEngineCommandServices::FadeMusicOut()
{
    if (Game.SoundEngine != nullptr) {
        Game.SoundEngine->FadeMusicOut();
    }
}

void TVNEngineCommandServices::CloseCurtains()
{
    if (Game.GameScreen != nullptr) {
        Game.GameScreen->CloseCurtains();
    }
}

void TVNEngineCommandServices::OpenCurtains()
{
    if (Game.GameScreen != nullptr) {
        Game.GameScreen->OpenCurtains();
    }
}

void TVNEngineCommandServices::PlaceCurtainsClosed()
{
    if (Game.GameScreen != nullptr) {
        Game.GameScreen->PlaceCurtainsClosed();
    }
}

void TVNEngineCommandServices::ShowFader()
{
    if (Game.GameScreen != nullptr) {
        Game.GameScreen->ShowFader();
    }
}

void TVNEngineCommandServices::HideFader()
{
    if (Game.GameScreen != nullptr) {
        Game.GameScreen->HideFader();
    }
}

void TVNEngineCommandServices::SetFaderEffect(int mode, int z)
{
    if (Game.GameScreen != nullptr) {
        Game.GameScreen->SetFaderEffect(mode, z);
    }
}

void TVNEngineCommandServices::StopFaderEffect()
{
    if (Game.GameScreen != nullptr) {
        Game.GameScreen->StopFaderEffect();
    }
}

// A window given no argument is built with 0. It is reported when there is no GUI or when
// BuildWindow returns null, which covers a name the GUI does not know.
void TVNEngineCommandServices::OpenWindow(std::string_view window, std::optional<int> argument)
{
    if (Game.GUI == nullptr || Game.GUI->BuildWindow(window, argument.value_or(0)) == nullptr) {
        Missing("window " + std::string(window));
    }
}

void TVNEngineCommandServices::CloseWindow(std::string_view window)
{
    if (Game.GUI != nullptr) {
        Game.GUI->CloseHandler(window);
    }
}

void TVNEngineCommandServices::EnableWindow(std::string_view window, bool enable)
{
    if (Game.GUI != nullptr) {
        Game.GUI->EnableHandler(window, enable);
    }
}

// Looks up a sprite by name and checks its type with dynamic_cast. A missing sprite and a sprite
// of another type both give null and are reported, so callers only need to test for null.
template <typename TControl> TControl* TVNEngineCommandServices::Control(std::string_view name)
{
    auto* control =
        Game.SpriteEngine != nullptr ? dynamic_cast<TControl*>(Game.SpriteEngine->FindSprite(name)) : nullptr;
    if (control == nullptr) {
        Missing("control " + std::string(name));
    }
    return control;
}

// A missing check box reads as unchecked.
bool TVNEngineCommandServices::IsChecked(std::string_view checkBox)
{
    const auto* box = Control<TVNCheckBox>(checkBox);
    return box != nullptr && box->Checked;
}

std::string TVNEngineCommandServices::EditText(std::string_view edit)
{
    const auto* control = Control<TVNEdit>(edit);
    return control != nullptr ? control->Text() : std::string();
}

void TVNEngineCommandServices::MoveCaretToEnd(std::string_view edit)
{
    if (auto* control = Control<TVNEdit>(edit)) {
        control->CaretPos = control->Length();
    }
}

void TVNEngineCommandServices::FillProfileList(std::string_view list)
{
    auto* control = Control<TVNListBox>(list);
    if (control != nullptr && Game.Profiles != nullptr) {
        control->FillWithProfiles(*Game.Profiles);
        control->PlaceThumb();
    }
}

// A missing list answers -1, the same value as a list with nothing selected.
int TVNEngineCommandServices::ListSelection(std::string_view list)
{
    const auto* control = Control<TVNListBox>(list);
    return control != nullptr ? control->Selected : -1;
}

// A row with no item selects the empty text.
void TVNEngineCommandServices::SelectListRow(std::string_view list, int row)
{
    if (auto* control = Control<TVNListBox>(list)) {
        const std::string* item = control->Item(row);
        // The row is selected through its text, so that the list scrolls to it.
        control->SelectText(item != nullptr ? *item : std::string());
    }
}

void TVNEngineCommandServices::SelectListText(std::string_view list, std::string_view text)
{
    if (auto* control = Control<TVNListBox>(list)) {
        control->SelectText(text);
    }
}

void TVNEngineCommandServices::SetPanelTitle(std::string_view panel, std::string_view title)
{
    if (auto* control = Control<TVNProfilePanel>(panel)) {
        control->Title = std::string(title);
    }
}

// Needs both the sprite engine and the fonts: the label is created on the sprite engine, and the
// fonts measure the text so it can be centred.
void TVNEngineCommandServices::ShowLoadingLabel()
{
    if (Game.SpriteEngine == nullptr || Game.Fonts == nullptr) {
        return;
    }
    auto* label = new TVNParticleLabel(Game.SpriteEngine.get());
    label->Text = Translate("Loading...");
    label->Font = Game.BigFont;
    label->Colors = {kWhite, kWhite};
    // Stays for 150 ticks, then fades 10 per tick, without moving.
    label->HoldTicks = 150;
    label->FadeStep = 10;
    label->Speed = 0;
    // Centred on the curtain's meeting line, above everything on the screen.
    label->X = kLoadingLabelCentre.X - Game.Fonts->TextWidth(Game.BigFont, label->Text) / 2;
    label->Y = kLoadingLabelCentre.Y - Game.Fonts->TextHeight(Game.BigFont, label->Text) / 2;
    label->SetZ(205);
}

// The global function is called through the :: qualifier. Inside a member function, an unqualified
// name would find this member first and call itself.
void TVNEngineCommandServices::MagicCircleEffect()
{
    ::MagicCircleEffect();
}

void TVNEngineCommandServices::TrophyFireworks()
{
    ::TrophyFireworks();
}

TVNProfiles* TVNEngineCommandServices::Profiles()
{
    return Game.Profiles.get();
}

// Saving only happens when profiles are loaded.
void TVNEngineCommandServices::SaveProfiles()
{
    if (Game.Profiles != nullptr) {
        Game.SaveProfiles();
    }
}

bool TVNEngineCommandServices::FullScreenActive()
{
    return Game.FullScreen != nullptr && Game.FullScreen->Active();
}

bool TVNEngineCommandServices::WidescreenInForce()
{
    return Game.Device != nullptr && Game.Device->Widescreen;
}

void TVNEngineCommandServices::ApplyDisplayMode()
{
    if (Game.FullScreen != nullptr && Game.Profiles != nullptr) {
        Game.ApplyDisplayMode();
    }
}

// The next size depends on the size in force and the usable desktop. It is stored in the profile,
// so the choice persists.
void TVNEngineCommandServices::SwitchToNextWindowSize()
{
    if (Game.Profiles == nullptr || Game.FullScreen == nullptr) {
        return;
    }
    Game.Profiles->WindowSize = NextWindowSize(Game.WindowSizeInForce(), Game.UsableDesktop());
    // In full screen the new size waits for the window to come back.
    Game.ApplyDisplayMode();
    // The options' row names the new size.
    if (Game.GUI != nullptr) {
        Game.GUI->RebuildOpenWindows();
    }
}

void TVNEngineCommandServices::ApplyCursorOption(bool customCursors)
{
    if (Game.Cursor != nullptr) {
        Game.Cursor->ApplyCursorOption(customCursors);
    }
}

void TVNEngineCommandServices::SwitchToNextLanguage()
{
    // NextLanguage picks the installed language after the current one. SelectLanguage's result is
    // what gets stored, and it is copied into the profile so the choice is saved.
    const std::string next = NextLanguage(Game.Language, InstalledLanguages(Game.DataDir()));
    Game.Language = SelectLanguage(next, Game.DataDir());
    if (Game.Profiles != nullptr) {
        Game.Profiles->Language = Game.Language;
    }
    // Whatever the screen shows now is translated again: the open windows, the stage's score
    // caption and the main menu's title. Everything else is built later, in the new language.
    if (Game.GUI != nullptr) {
        Game.GUI->RebuildOpenWindows();
    }
    if (auto* hud = dynamic_cast<THud*>(Game.SpriteEngine->FindSprite(THud::kName))) {
        hud->ScoreCaption = Translate("GamePlay SCORE:");
    }
    if (auto* menu = dynamic_cast<TVNGameMenu*>(Game.SpriteEngine->FindSprite("GameMenu"))) {
        menu->ShowTitleOfLanguage();
    }
}

void TVNEngineCommandServices::Terminate()
{
    Game.Close();
}

// The flag is set before Close, so the shutdown that Close starts already knows to restart.
void TVNEngineCommandServices::Restart()
{
    Game.RestartAfterShutDown = true;
    Game.Close();
}

// ReportedMissing remembers each text already reported. Only the first request for a given window
// or control raises an error, even when a command asks for it again on later ticks.
void TVNEngineCommandServices::Missing(const std::string& what)
{
    if (ReportedMissing.insert(what).second) {
        Game.ReportError(what + " is not part of the game yet: the game command skips it");
    }
}
