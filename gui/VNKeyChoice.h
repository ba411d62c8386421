#pragma once

#include "data/VNKeyBindings.h"

#include <optional>
#include <string>
#include <string_view>

// The controls window's one piece of state: which action's key button waits for a key. The
// window shows each action's keys on a button; a press of one makes it wait, and the next key
// becomes the action's key, or the window says why it cannot (another action has it, Enter is
// kept for the windows). Escape or the pad's B gives up waiting. The keys live in the profile
// store, so a choice takes effect at once.
class TVNKeyChoice final
{
public:
    static constexpr std::string_view kWindow = "GuiControls";

    // The action's button waits (another button that waited shows its keys again).
    void Start(TKeyAction action);
    // A key pressed by its game scan code: taken, refused or the end of waiting. False, with
    // nothing done, when no button waits (or the window has gone).
    bool Take(int keyCode);
    // Stops waiting; false when nothing waited.
    bool Cancel();
    // Every action back to its default keys.
    void RestoreDefaults();
    // The buttons' captions from the keys, and the message line.
    static void ShowKeys();
    static std::string KeysText(TKeyAction action);
    static std::string ButtonName(TKeyAction action);
    // The action's name as the window's rows show it, translated.
    static std::string ActionText(TKeyAction action);

private:
    bool Waiting();
    static void Say(const std::string& text);

    std::optional<TKeyAction> Wanted;
};
