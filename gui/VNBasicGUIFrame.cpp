/*
 * Keeps a window's controls by name and runs actions over whichever of them still resolve to
 * controls. DoMove counts two delays against the GUI's WindowDelay: a pending enable ends in
 * EnableNow, and a close ends in Release, which releases the controls, empties the name list and
 * marks the frame dead once.
 */
#include "gui/VNBasicGUIFrame.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUIControl.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <limits>

TVNBasicGuiFrame::TVNBasicGuiFrame(TSprite* parent, TVNBasicGUI& gui) : TAnimatedSprite(parent), Gui(gui)
{
    // The frame has no picture of its own; Alive 1 is the live state that DoMove and Release test.
    SetImageName("nil.engine");
    Alive = 1;
}

template <typename Visit> void TVNBasicGuiFrame::ForEachControl(Visit visit) const
{
    for (const std::string& name : Children) {
        // A name that finds no sprite, or a sprite that is not a control, is skipped.
        if (auto* control = dynamic_cast<TVNBasicGuiControl*>(Engine->FindSprite(name))) {
            visit(*control);
        }
    }
}

int TVNBasicGuiFrame::TopZ() const
{
    // With no live controls the result stays at the lowest int, under every window that has one.
    int top = std::numeric_limits<int>::min();
    ForEachControl([&top](const TVNBasicGuiControl& control) { top = std::max(top, control.Z()); });
    return top;
}

void TVNBasicGuiFrame::DoMove(float moveCount)
{
    TAnimatedSprite::DoMove(moveCount);
    // Once the frame is no longer alive, neither delay is counted any further.
    if (Alive != 1) {
        return;
    }
    // At or past the delay, so that a delay of 0 or below acts on the first tick instead of never.
    if (EnablePending && ++EnableTicks >= Gui.WindowDelay) {
        EnableNow();
    }
    // CloseTicks counts from where it stands: from 0 with WindowDelay 3, Release runs on the third
    // tick after Closing is set.
    if (Closing && ++CloseTicks >= Gui.WindowDelay) {
        Release();
    }
}

void TVNBasicGuiFrame::Release()
{
    ForEachControl([](TVNBasicGuiControl& control) { control.Release(); });
    Children.clear();
    // The Alive test keeps Dead from running twice; a second call finds the name list already
    // empty.
    if (Alive == 1) {
        Alive = 0;
        Dead();
    }
}

void TVNBasicGuiFrame::EnableNow()
{
    Enabled = true;
    EnablePending = false;
    // The counter goes back to zero so a later pending enable waits the full delay again.
    EnableTicks = 0;
    SetEnabled(true);
}

void TVNBasicGuiFrame::AddChild(std::string controlName)
{
    Children.push_back(std::move(controlName));
}

const std::string* TVNBasicGuiFrame::Child(int index) const
{
    // Anything outside 0 to ChildCount()-1 gives nullptr.
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return &Children[static_cast<size_t>(index)];
}

void TVNBasicGuiFrame::SetEnabled(bool enabled)
{
    Enabled = enabled;
    ForEachControl([enabled](TVNBasicGuiControl& control) { control.SetEnabled(enabled); });
}

void TVNBasicGuiFrame::FadeOut(bool fadingOut)
{
    FadingOut = fadingOut;
    // False only clears the flag; fades already started go on.
    if (fadingOut) {
        const auto speed = static_cast<float>(Gui.FadeSpeed);
        ForEachControl([speed](TVNBasicGuiControl& control) { control.FadeOut(255, 255, 255, speed); });
    }
}

void TVNBasicGuiFrame::Discard()
{
    // Pointers are gathered before Release, which empties the name list and would leave nothing to
    // find the controls by.
    std::vector<TSprite*> sprites{this};
    ForEachControl([&sprites](TVNBasicGuiControl& control) { sprites.push_back(&control); });
    Release();
    // The dead sprites stay in the engine's list until its dead pass; nameless, no lookup finds
    // them before the new window's.
    for (TSprite* sprite : sprites) {
        sprite->SetName("");
    }
}

void TVNBasicGuiFrame::ShowAtOnce()
{
    // FadePos 100 marks each control's fade as done.
    ForEachControl([](TVNBasicGuiControl& control) { control.FadePos = 100; });
}
