/*
 * Implements the controls window's key choice. Start marks one action as waiting and changes its
 * button's caption. Take then consumes the next key, and Cancel or RestoreDefaults end the wait.
 * Waiting drops the wait once the window is gone, dead or closing, so a later key is not taken.
 * Buttons and the message label are looked up by name on each call, and the bindings are the
 * profile store's Keys, so each change applies at once.
 */
#include "gui/VNKeyChoice.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUILabel.h"
#include "gui/VNGuiWindowsTable.h"
#include "platform/Keyboard.h"
#include "platform/SpriteEngine.h"

namespace
{

constexpr std::string_view kMessage = "GuiControls_ControlsMessage";
constexpr std::string_view kKeyNameSeparator = ", ";

// Indexed by the action's numeric value, so entry i must be the text of the action whose value is
// i.
constexpr std::string_view kActionTexts[kKeyActionCount] = {
    "GUI_Controls Left",   "GUI_Controls Right",  "GUI_Controls Jump",
    "GUI_Controls Strike", "GUI_Controls Crouch", "GUI_Controls Menu",
};

template <typename T> T* Find(std::string_view name)
{
    return dynamic_cast<T*>(Engine->SpriteEngine->FindSprite(name));
}

TKeyBindings* Bindings()
{
    // Null when there is no profile store; callers then fall back or give up.
    return Engine->Profiles != nullptr ? &Engine->Profiles->Keys : nullptr;
}

} // namespace

std::string TVNKeyChoice::ActionText(TKeyAction action)
{
    return GuiText(kActionTexts[static_cast<size_t>(action)]);
}

std::string TVNKeyChoice::ButtonName(TKeyAction action)
{
    // For example, "GuiControls_ControlsKey" followed by the binding's name for the action.
    return std::string(kWindow) + "_ControlsKey" + std::string(TKeyBindings::Name(action));
}

std::string TVNKeyChoice::KeysText(TKeyAction action)
{
    // The defaults outlive the loop: a temporary's keys would be gone before they are read.
    const TKeyBindings defaults;
    const TKeyBindings* bindings = Bindings();
    std::string text;
    // A code of 0 is skipped. Two bound keys give "first, second", and no keys give an empty
    // caption.
    for (int code : (bindings != nullptr ? *bindings : defaults).Keys(action)) {
        if (code != 0) {
            text += (text.empty() ? "" : std::string(kKeyNameSeparator)) + GameKeyName(code);
        }
    }
    return text;
}

void TVNKeyChoice::ShowKeys()
{
    for (TKeyAction action : kKeyActions) {
        if (auto* button = Find<TVNButton>(ButtonName(action))) {
            button->Caption = KeysText(action);
        }
    }
}

void TVNKeyChoice::Say(const std::string& text)
{
    if (auto* label = Find<TVNLabel>(kMessage)) {
        label->Caption = text;
    }
}

bool TVNKeyChoice::Waiting()
{
    const auto* window = Find<TVNBasicGuiFrame>(kWindow);
    // Any of these conditions clears Wanted, so a wait never outlives its window.
    if (window == nullptr || window->Alive != 1 || window->Closing) {
        Wanted.reset();
    }
    return Wanted.has_value();
}

void TVNKeyChoice::Start(TKeyAction action)
{
    // Cancelling first restores the caption of a button that was already waiting.
    Cancel();
    Wanted = action;
    if (auto* button = Find<TVNButton>(ButtonName(action))) {
        button->Caption = GuiText("GUI_Controls Press a key");
    }
    Say(GuiText("GUI_Controls Press the new key, or Escape to keep the old one"));
}

bool TVNKeyChoice::Cancel()
{
    if (!Waiting()) {
        return false;
    }
    Wanted.reset();
    ShowKeys();
    Say(GuiText("GUI_Controls Click a key to change it"));
    return true;
}

bool TVNKeyChoice::Take(int keyCode)
{
    if (!Waiting()) {
        return false;
    }
    const TKeyAction action = *Wanted;
    TKeyBindings* bindings = Bindings();
    // Escape gives up waiting for every action except Menu, which may take Escape as its key. With
    // no bindings, any key just ends the wait.
    if (bindings == nullptr || (keyCode == TKeyBindings::kEscape && action != TKeyAction::Menu)) {
        Cancel();
        return true;
    }
    // The wait ends before the checks, so a refused key also ends it.
    Wanted.reset();
    std::string message = GuiText("GUI_Controls Click a key to change it");
    // Enter is refused first, before the owner check and before Assign.
    if (keyCode == TKeyBindings::kEnter) {
        message = GuiText("GUI_Controls Enter is kept for the buttons and the horse");
    } else if (const std::optional<TKeyAction> owner = bindings->OtherOwner(action, keyCode)) {
        message = GuiText("GUI_Controls This key is taken by:") + " " + ActionText(*owner);
    } else if (!bindings->Assign(action, keyCode)) {
        // A key the game does not read (it has no scan code of the game's).
        message = GuiText("GUI_Controls This key cannot be used");
    }
    // All captions are redrawn, including the one that showed the "press a key" text.
    ShowKeys();
    Say(message);
    return true;
}

void TVNKeyChoice::RestoreDefaults()
{
    // Any wait ends before the keys are reset. Without a profile store only the captions and the
    // message are redrawn.
    Wanted.reset();
    if (TKeyBindings* bindings = Bindings()) {
        bindings->Reset();
    }
    ShowKeys();
    Say(GuiText("GUI_Controls Click a key to change it"));
}
