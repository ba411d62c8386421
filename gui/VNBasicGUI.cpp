/*
 * Builds, finds and closes the menu windows, and routes keys and pad presses to them. Windows are
 * built by name through registered builders, and each is found again by its frame's sprite name.
 * Every control is named "<window>_<control>", and every lookup here depends on that name. Keys go
 * to the top enabled window that has key bindings (TopKeyWindow). PressPadKey tries that window's
 * name edits first, then PressWindowKey, which hands arrow keys to MoveFocus. The Rebuilding flag
 * keeps PlacePointerOn from moving the pointer while RebuildOpenWindows recreates the open
 * windows.
 */
#include "gui/VNBasicGUI.h"

#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIControl.h"
#include "gui/VNBasicGUIEdit.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUIListBox.h"
#include "gui/VNBasicGUITrackBar.h"
#include "platform/SpriteEngine.h"
#include "platform/SpriteEx.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

// Returns null when no sprite has the name or when it is of another type. Engine and its
// SpriteEngine must exist.
template <typename T> T* FindControl(std::string_view name)
{
    return dynamic_cast<T*>(Engine->SpriteEngine->FindSprite(name));
}

} // namespace

// The callback fills Builders by calling RegisterWindow on this GUI.
TVNBasicGUI::TVNBasicGUI(TWindowRegistration registerWindows)
{
    if (registerWindows != nullptr) {
        registerWindows(*this);
    }
}

TVNBasicGUI::~TVNBasicGUI() = default;

void TVNBasicGUI::RegisterWindow(const std::string& windowName, TWindowBuilder builder)
{
    // Registering a name again replaces its earlier builder.
    Builders[windowName] = std::move(builder);
}

TVNBasicGuiFrame* TVNBasicGUI::BuildWindow(std::string_view windowName, int argument)
{
    const auto builder = Builders.find(windowName);
    if (builder == Builders.end()) {
        // An unknown name is reported and yields null, and no window is touched.
        Engine->ReportError("No builder for the window " + std::string(windowName));
        return nullptr;
    }
    // Two copies of a window would share their control names, and every lookup would reach
    // the first copy only.
    if (TVNBasicGuiFrame* present = FindWindow(windowName)) {
        // An open window comes back as it is, without a rebuild, and keeps its earlier Argument.
        if (!present->Closing) {
            return present;
        }
        // A window that is fading out is discarded, so the new copy is the only one under the
        // name.
        present->Discard();
    }
    Engine->TraceEvent("window", {{"open", std::string(windowName)}});
    builder->second(*this, argument);
    // The new frame is found by name, so a builder whose frame has another name gives null here.
    TVNBasicGuiFrame* built = FindWindow(windowName);
    if (built != nullptr) {
        built->Argument = argument;
    }
    return built;
}

TVNBasicGuiFrame* TVNBasicGUI::FindWindow(std::string_view windowName) const
{
    auto* frame = FindControl<TVNBasicGuiFrame>(windowName);
    // Frames that are dying (Alive not 1) count as absent.
    return frame != nullptr && frame->Alive == 1 ? frame : nullptr;
}

void TVNBasicGUI::SetWindowEnabled(std::string_view windowName, bool enable)
{
    TVNBasicGuiFrame* frame = FindWindow(windowName);
    if (frame == nullptr) {
        return;
    }
    if (enable) {
        // Enabling only sets EnablePending, while disabling takes effect at once.
        frame->EnablePending = true;
    } else {
        frame->SetEnabled(false);
    }
}

void TVNBasicGUI::CloseWindow(std::string_view windowName)
{
    if (TVNBasicGuiFrame* frame = FindWindow(windowName)) {
        frame->FadeOut(true);
        // The frame stays findable while it fades. Closing makes BuildWindow replace it and
        // TopKeyWindow skip it.
        frame->Closing = true;
    }
}

void TVNBasicGUI::CloseHandler(std::string_view windowName)
{
    CloseWindow(windowName);
    // Disabling as well means the closing window also fails the Enabled test in TopKeyWindow.
    SetWindowEnabled(windowName, false);
}

void TVNBasicGUI::EnableHandler(std::string_view windowName, bool enable)
{
    SetWindowEnabled(windowName, enable);
}

void TVNBasicGUI::RebuildOpenWindows()
{
    struct TOpenWindow {
        std::string Name;
        int Argument;
        bool Enabled;
        bool EnablePending;
        std::string Focus;
    };
    // The open windows are listed first and rebuilt afterwards, because rebuilding discards and
    // adds children of the root.
    std::vector<TOpenWindow> open;
    const TSprite* root = SpriteRoot();
    for (int i = 0; i < root->Count(); ++i) {
        const auto* frame = dynamic_cast<const TVNBasicGuiFrame*>(root->Items(i));
        // Unnamed, dying and closing frames are not rebuilt.
        if (frame != nullptr && frame->Alive == 1 && !frame->Closing && !frame->Name.empty()) {
            open.push_back(
                {frame->Name, frame->Argument, frame->Enabled, frame->EnablePending, frame->Focus});
        }
    }
    Rebuilding = true;
    for (const TOpenWindow& window : open) {
        if (TVNBasicGuiFrame* old = FindWindow(window.Name)) {
            // Without this discard, BuildWindow would find the open copy and return it unchanged.
            old->Discard();
        }
        TVNBasicGuiFrame* frame = BuildWindow(window.Name, window.Argument);
        if (frame == nullptr) {
            continue;
        }
        // Shows the rebuilt window fully, instead of fading it in again.
        frame->ShowAtOnce();
        frame->Focus = window.Focus;
        if (!window.Focus.empty()) {
            // The focus is restored by control name, and the highlight is redrawn on the new
            // control.
            if (auto* focused = FindControl<TVNBasicGuiControl>(window.Name + "_" + window.Focus)) {
                focused->ShowFocus(true);
            }
        }
        // A disabled window comes back disabled, with its pending enable, if any, kept.
        if (!window.Enabled) {
            frame->SetEnabled(false);
            frame->EnablePending = window.EnablePending;
        }
    }
    Rebuilding = false;
}

TVNBasicGuiFrame& TVNBasicGUI::CreateFrame(const std::string& windowName)
{
    // The frame's parent is the sprite engine's root, where FindWindow and TopKeyWindow look for
    // it.
    auto* frame = new TVNBasicGuiFrame(SpriteRoot(), *this);
    frame->SetName(windowName);
    return *frame;
}

TSprite* TVNBasicGUI::SpriteRoot() const
{
    return Engine->SpriteEngine.get();
}

void TVNBasicGUI::AdoptControl(TVNBasicGuiFrame& frame, std::string_view controlName, TSprite& control)
{
    // Example: a control "Ok" in the window "Options" becomes "Options_Ok". The frame records that
    // full name as its child.
    std::string name = frame.Name + "_" + std::string(controlName);
    control.SetName(name);
    frame.AddChild(std::move(name));
}

void TVNBasicGUI::KeyPress(char32_t character)
{
    // Each of the two profile edits that exists and is enabled gets the character.
    for (const std::string_view name : {kStartProfileEdit, kNewProfileEdit}) {
        TVNEdit* edit = FindControl<TVNEdit>(name);
        if (edit != nullptr && edit->Enabled) {
            edit->CharInput(character);
        }
    }
}

void TVNBasicGUI::KeyDown(int virtualKey, TShiftState shift)
{
    // Key combinations with Alt are ignored here.
    if (shift.Alt) {
        return;
    }
    for (const std::string_view name : {kStartProfileEdit, kNewProfileEdit}) {
        TVNEdit* edit = FindControl<TVNEdit>(name);
        if (edit != nullptr && edit->Enabled) {
            edit->KeyInput(virtualKey, shift);
        }
    }
}

TVNBasicGuiFrame* TVNBasicGUI::TopKeyWindow() const
{
    TVNBasicGuiFrame* top = nullptr;
    int topZ = std::numeric_limits<int>::min();
    const TSprite* root = SpriteRoot();
    for (int i = 0; i < root->Count(); ++i) {
        auto* frame = dynamic_cast<TVNBasicGuiFrame*>(root->Items(i));
        // A window with no Confirm, Back or Menu binding never takes keys.
        if (frame == nullptr || frame->Alive != 1 || !frame->Enabled || frame->Closing ||
            (frame->Keys.Confirm.empty() && frame->Keys.Back.empty() && frame->Keys.Menu.empty())) {
            continue;
        }
        const int z = frame->TopZ();
        // On equal Z, the earlier child of the root wins.
        if (top == nullptr || z > topZ) {
            top = frame;
            topZ = z;
        }
    }
    return top;
}

bool TVNBasicGUI::PressWindowKey(TMenuKey key)
{
    TVNBasicGuiFrame* window = TopKeyWindow();
    if (window == nullptr) {
        return false;
    }
    // Every key other than these three is a direction and goes to focus movement.
    if (key != TMenuKey::Confirm && key != TMenuKey::Back && key != TMenuKey::Menu) {
        return MoveFocus(*window, key);
    }
    // B gives up waiting for a key before it leaves the window.
    if (key == TMenuKey::Back && KeyChoice.Cancel()) {
        return true;
    }
    const TWindowKeys& keys = window->Keys;
    // With a focused control, Confirm activates that control rather than the default button.
    if (key == TMenuKey::Confirm && !window->Focus.empty()) {
        auto* focused = FindControl<TVNBasicGuiControl>(window->Name + "_" + window->Focus);
        return focused != nullptr && focused->Activate();
    }
    // Menu falls back to the Confirm control when the window binds no Menu control.
    const std::string& name = key == TMenuKey::Confirm ? keys.Confirm
                              : key == TMenuKey::Back  ? keys.Back
                              : keys.Menu.empty()      ? keys.Confirm
                                                       : keys.Menu;
    if (name.empty()) {
        return false;
    }
    auto* control = FindControl<TVNBasicGuiControl>(window->Name + "_" + name);
    return control != nullptr && control->Activate();
}

bool TVNBasicGUI::PressPadKey(TMenuKey key)
{
    if (const TVNBasicGuiFrame* window = TopKeyWindow()) {
        for (const std::string_view name : {kStartProfileEdit, kNewProfileEdit}) {
            TVNEdit* edit = FindControl<TVNEdit>(name);
            // Only an edit whose name starts with the top window's prefix gets the key; otherwise
            // the key goes on to the window.
            if (edit != nullptr && edit->Name.starts_with(window->Name + "_") && edit->PadKey(key)) {
                return true;
            }
        }
    }
    return PressWindowKey(key);
}

void TVNBasicGUI::AnyPress()
{
    TVNBasicGuiFrame* window = TopKeyWindow();
    // Only windows that set AnyPressConfirms react. Their Confirm control is activated.
    if (window == nullptr || !window->Keys.AnyPressConfirms) {
        return;
    }
    if (auto* control = FindControl<TVNBasicGuiControl>(window->Name + "_" + window->Keys.Confirm)) {
        control->Activate();
    }
}

bool TVNBasicGUI::MoveFocus(TVNBasicGuiFrame& window, TMenuKey direction) const
{
    // Only windows with a default button take the focus (not the in-game bar, whose arrows
    // walk the knight), and the name prompts keep Left and Right for the caret.
    if (window.Keys.Confirm.empty()) {
        return false;
    }
    const bool horizontal = direction == TMenuKey::Left || direction == TMenuKey::Right;
    const std::string prefix = window.Name + "_";
    TVNBasicGuiControl* current = nullptr;
    std::vector<std::pair<std::string, TVNBasicGuiControl*>> candidates;
    bool holdsEdit = false;
    // holdsEdit is set before the focus test, so even an edit that cannot take the focus blocks
    // Left and Right.
    for (int i = 0; i < window.ChildCount(); ++i) {
        auto* control = FindControl<TVNBasicGuiControl>(*window.Child(i));
        holdsEdit = holdsEdit || dynamic_cast<TVNEdit*>(control) != nullptr;
        if (control == nullptr || !control->Focusable()) {
            continue;
        }
        // Strips the "<window>_" prefix to get the short name that Focus stores.
        const std::string name = window.Child(i)->substr(prefix.size());
        candidates.emplace_back(name, control);
        if (name == window.Focus) {
            current = control;
        }
    }
    if (candidates.empty() || (horizontal && holdsEdit)) {
        return false;
    }
    // The focused control gets the first chance to use the direction itself.
    if (current != nullptr && current->FocusKey(direction)) {
        return true;
    }
    std::string next;
    // With no focus yet, the first press lands on the default button, or else on the first
    // focusable child.
    if (current == nullptr) {
        const auto byDefault = std::ranges::find(candidates, window.Keys.Confirm,
                                                 &std::pair<std::string, TVNBasicGuiControl*>::first);
        next = byDefault != candidates.end() ? byDefault->first : candidates.front().first;
    } else {
        // The nearest control whose centre lies that way, straight ahead counting more than aside.
        const float dx = direction == TMenuKey::Left ? -1.0f : direction == TMenuKey::Right ? 1.0f : 0.0f;
        const float dy = direction == TMenuKey::Up ? -1.0f : direction == TMenuKey::Down ? 1.0f : 0.0f;
        float best = std::numeric_limits<float>::max();
        for (const auto& [name, control] : candidates) {
            const float ahead = (control->X - current->X) * dx + (control->Y - current->Y) * dy;
            const float aside =
                std::abs((control->X - current->X) * dy) + std::abs((control->Y - current->Y) * dx);
            if (control == current || ahead <= 0) {
                continue;
            }
            // Example: with the focus at (400, 300) and Down pressed, a control at (420, 360)
            // costs 60 + 2 * 20 = 100. A control at (400, 420) costs 120, so the first control
            // wins.
            const float cost = ahead + 2 * aside;
            if (cost < best) {
                best = cost;
                next = name;
            }
        }
        // With nothing in that direction, the focus stays and the key still counts as used.
        if (next.empty()) {
            return true;
        }
    }
    if (auto* old = FindControl<TVNBasicGuiControl>(prefix + window.Focus)) {
        old->ShowFocus(false);
    }
    window.Focus = next;
    // next always comes from candidates, so the control exists.
    FindControl<TVNBasicGuiControl>(prefix + next)->ShowFocus(true);
    return true;
}

void TVNBasicGUI::PlaySoundTest() const
{
    // Also serves as the click sound of the profile list buttons.
    Engine->SoundEngine->PlayEffect(kSoundTestSample);
}

void TVNBasicGUI::OnSoundTestClick()
{
    PlaySoundTest();
}

void TVNBasicGUI::OnMusicVolumeDrag(std::string_view trackBarName)
{
    if (auto* bar = FindControl<TVNTrackBar>(trackBarName)) {
        // The bar's current value goes straight to the music volume on each drag.
        Engine->SoundEngine->SetMusicVolume(bar->ReadValue());
    }
}

void TVNBasicGUI::OnSoundVolumeDrag(std::string_view trackBarName)
{
    if (auto* bar = FindControl<TVNTrackBar>(trackBarName)) {
        Engine->SoundEngine->SetFxVolume(bar->ReadValue());
    }
}

TVNListBox* TVNBasicGUI::ProfileList() const
{
    return FindControl<TVNListBox>(kProfileList);
}

void TVNBasicGUI::OnProfileListUp()
{
    if (TVNListBox* list = ProfileList()) {
        list->ScrollUp();
    }
    PlaySoundTest();
}

void TVNBasicGUI::OnProfileListDown()
{
    if (TVNListBox* list = ProfileList()) {
        list->ScrollDown();
    }
    PlaySoundTest();
}

void TVNBasicGUI::OnProfileListSelect()
{
    TVNListBox* list = ProfileList();
    if (list != nullptr && Engine->Profiles != nullptr) {
        // The list's selected index becomes the active profile.
        Engine->Profiles->ActualProfile = list->Selected;
    }
}

void TVNBasicGUI::OnProfileListThumbDrag()
{
    if (TVNListBox* list = ProfileList()) {
        list->OffsetFromThumb();
    }
}

void TVNBasicGUI::OnProfileListThumbClick()
{
    if (TVNListBox* list = ProfileList()) {
        list->PlaceThumb();
    }
    PlaySoundTest();
}

void TVNBasicGUI::PlacePointerOn(const TSpriteEx& control)
{
    // Skipped while rebuilding, so restoring the windows does not move the pointer. The control's
    // centre is rounded to whole pixels.
    if (Engine->Cursor != nullptr && !Rebuilding) {
        Engine->Cursor->PlacePointer(static_cast<int>(std::lround(control.X)),
                                     static_cast<int>(std::lround(control.Y)));
    }
}
