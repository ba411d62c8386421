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

#include <cmath>
#include <limits>

namespace
{

template <typename T> T* FindControl(std::string_view name)
{
    return dynamic_cast<T*>(Engine->SpriteEngine->FindSprite(name));
}

} // namespace

TVNBasicGUI::TVNBasicGUI(TWindowRegistration registerWindows)
{
    if (registerWindows != nullptr) {
        registerWindows(*this);
    }
}

TVNBasicGUI::~TVNBasicGUI() = default;

void TVNBasicGUI::RegisterWindow(const std::string& windowName, TWindowBuilder builder)
{
    Builders[windowName] = std::move(builder);
}

TVNBasicGuiFrame* TVNBasicGUI::BuildWindow(std::string_view windowName, int argument)
{
    const auto builder = Builders.find(windowName);
    if (builder == Builders.end()) {
        Engine->ReportError("No builder for the window " + std::string(windowName));
        return nullptr;
    }
    // Two copies of a window would share their control names, and every lookup would reach
    // the first copy only.
    if (TVNBasicGuiFrame* present = FindWindow(windowName)) {
        if (!present->Closing) {
            return present;
        }
        present->Discard();
    }
    Engine->TraceEvent("window", {{"open", std::string(windowName)}});
    builder->second(*this, argument);
    return FindWindow(windowName);
}

TVNBasicGuiFrame* TVNBasicGUI::FindWindow(std::string_view windowName) const
{
    auto* frame = FindControl<TVNBasicGuiFrame>(windowName);
    return frame != nullptr && frame->Alive == 1 ? frame : nullptr;
}

void TVNBasicGUI::SetWindowEnabled(std::string_view windowName, bool enable)
{
    TVNBasicGuiFrame* frame = FindWindow(windowName);
    if (frame == nullptr) {
        return;
    }
    if (enable) {
        frame->EnablePending = true;
    } else {
        frame->SetEnabled(false);
    }
}

void TVNBasicGUI::CloseWindow(std::string_view windowName)
{
    if (TVNBasicGuiFrame* frame = FindWindow(windowName)) {
        frame->FadeOut(true);
        frame->Closing = true;
    }
}

void TVNBasicGUI::CloseHandler(std::string_view windowName)
{
    CloseWindow(windowName);
    SetWindowEnabled(windowName, false);
}

void TVNBasicGUI::EnableHandler(std::string_view windowName, bool enable)
{
    SetWindowEnabled(windowName, enable);
}

TVNBasicGuiFrame& TVNBasicGUI::CreateFrame(const std::string& windowName)
{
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
    std::string name = frame.Name + "_" + std::string(controlName);
    control.SetName(name);
    frame.AddChild(std::move(name));
}

void TVNBasicGUI::KeyPress(char32_t character)
{
    for (const std::string_view name : {kStartProfileEdit, kNewProfileEdit}) {
        TVNEdit* edit = FindControl<TVNEdit>(name);
        if (edit != nullptr && edit->Enabled) {
            edit->CharInput(character);
        }
    }
}

void TVNBasicGUI::KeyDown(int virtualKey, TShiftState shift)
{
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

const TVNBasicGuiFrame* TVNBasicGUI::TopKeyWindow() const
{
    const TVNBasicGuiFrame* top = nullptr;
    int topZ = std::numeric_limits<int>::min();
    const TSprite* root = SpriteRoot();
    for (int i = 0; i < root->Count(); ++i) {
        const auto* frame = dynamic_cast<const TVNBasicGuiFrame*>(root->Items(i));
        if (frame == nullptr || frame->Alive != 1 || !frame->Enabled || frame->Closing ||
            (frame->Keys.Confirm.empty() && frame->Keys.Back.empty())) {
            continue;
        }
        const int z = frame->TopZ();
        if (top == nullptr || z > topZ) {
            top = frame;
            topZ = z;
        }
    }
    return top;
}

bool TVNBasicGUI::PressWindowKey(TMenuKey key)
{
    const TVNBasicGuiFrame* window = TopKeyWindow();
    if (window == nullptr) {
        return false;
    }
    const std::string& name = key == TMenuKey::Confirm ? window->Keys.Confirm : window->Keys.Back;
    if (name.empty()) {
        return false;
    }
    auto* control = FindControl<TVNBasicGuiControl>(window->Name + "_" + name);
    return control != nullptr && control->Activate();
}

void TVNBasicGUI::PlaySoundTest() const
{
    Engine->SoundEngine->PlayEffect(kSoundTestSample);
}

void TVNBasicGUI::OnSoundTestClick()
{
    PlaySoundTest();
}

void TVNBasicGUI::OnMusicVolumeDrag(std::string_view trackBarName)
{
    if (auto* bar = FindControl<TVNTrackBar>(trackBarName)) {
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
    if (Engine->Cursor != nullptr) {
        Engine->Cursor->PlacePointer(static_cast<int>(std::lround(control.X)),
                                     static_cast<int>(std::lround(control.Y)));
    }
}
