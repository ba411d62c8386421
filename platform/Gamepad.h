#pragma once

#include "platform/InputEvent.h"

#include <optional>
#include <string>
#include <vector>

struct _SDL_GameController;
union SDL_Event;

// Gamepad buttons and axes by SDL's game-controller numbers (the same on every pad SDL knows).
enum TPadButton : int {
    kPadA = 0,
    kPadB = 1,
    kPadX = 2,
    kPadY = 3,
    kPadBack = 4,
    kPadStart = 6,
    kPadLeftShoulder = 9,
    kPadRightShoulder = 10,
    kPadDpadUp = 11,
    kPadDpadDown = 12,
    kPadDpadLeft = 13,
    kPadDpadRight = 14,
};

enum TPadAxis : int {
    kPadLeftX = 0,
    kPadLeftY = 1,
    kPadTriggerLeft = 4,
    kPadTriggerRight = 5,
};

// Buttons and axes go by SDL's names ("a", "dpleft", "leftx") in input scripts, so a recorded
// run reads the same whatever pad made it. −1 for a name that is none of them.
int PadButtonFromName(const std::string& name);
int PadAxisFromName(const std::string& name);
std::string PadButtonName(int button);
std::string PadAxisName(int axis);

// The input event of a controller's button or axis event; nothing for any other event.
std::optional<TInputEvent> PadInputEvent(const SDL_Event& event);

// The game controllers plugged in: opened as they arrive (and at start for those already
// there), closed as they go. Any of them steers.
class TGamepads final
{
public:
    TGamepads();
    ~TGamepads();
    TGamepads(const TGamepads&) = delete;
    TGamepads& operator=(const TGamepads&) = delete;

    // The window's events: controllers arriving and leaving.
    void HandleDeviceEvent(const SDL_Event& event);
    int Count() const { return static_cast<int>(Open.size()); }

private:
    void Add(int deviceIndex);
    void Remove(int instanceId);

    bool Ready = false;
    std::vector<_SDL_GameController*> Open;
};
