/*
 * Bridges SDL's game controller API to the game's input. It converts pad names and numbers both
 * ways, turns controller events into TInputEvent values and keeps the list of open controllers.
 * TGamepads opens the pads present at construction, HandleDeviceEvent then adds or removes pads as
 * SDL reports them, and the destructor closes what is still open. Pad numbers equal SDL's, checked
 * at compile time, so no mapping table is needed.
 */
#include "platform/Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

// The pad's numbers are SDL's, so events convert by a cast.
constexpr bool SameNumbers(std::initializer_list<std::pair<int, int>> pairs)
{
    return std::all_of(pairs.begin(), pairs.end(),
                       [](const auto& pair) { return pair.first == pair.second; });
}
// A renumbered constant on either side stops the build here instead of mismatching buttons at run
// time.
static_assert(SameNumbers({{kPadA, SDL_CONTROLLER_BUTTON_A},
                           {kPadB, SDL_CONTROLLER_BUTTON_B},
                           {kPadX, SDL_CONTROLLER_BUTTON_X},
                           {kPadY, SDL_CONTROLLER_BUTTON_Y},
                           {kPadBack, SDL_CONTROLLER_BUTTON_BACK},
                           {kPadStart, SDL_CONTROLLER_BUTTON_START},
                           {kPadLeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
                           {kPadRightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
                           {kPadDpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
                           {kPadDpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                           {kPadDpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                           {kPadDpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                           {kPadLeftX, SDL_CONTROLLER_AXIS_LEFTX},
                           {kPadLeftY, SDL_CONTROLLER_AXIS_LEFTY},
                           {kPadTriggerLeft, SDL_CONTROLLER_AXIS_TRIGGERLEFT},
                           {kPadTriggerRight, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}}));

// Names SDL does not know give −1.
int PadButtonFromName(const std::string& name)
{
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    return button == SDL_CONTROLLER_BUTTON_INVALID ? -1 : static_cast<int>(button);
}

namespace
{

// The triggers are written "triggerleft" and "triggerright" in our scripts, as the other axes
// name their stick first; SDL's own "lefttrigger" and "righttrigger" are read as well.
struct TTriggerName {
    SDL_GameControllerAxis Axis;
    const char* Name;
};

// Checked before SDL's own names, both when parsing and when naming, so scripts read and write the
// stick-first spelling.
constexpr TTriggerName kTriggerNames[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "triggerleft"},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "triggerright"},
};

} // namespace

int PadAxisFromName(const std::string& name)
{
    for (const TTriggerName& trigger : kTriggerNames) {
        if (name == trigger.Name) {
            return trigger.Axis;
        }
    }
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    return axis == SDL_CONTROLLER_AXIS_INVALID ? -1 : static_cast<int>(axis);
}

std::string PadButtonName(int button)
{
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    // A number SDL cannot name comes back as its decimal digits.
    return name != nullptr ? name : std::to_string(button);
}

std::string PadAxisName(int axis)
{
    for (const TTriggerName& trigger : kTriggerNames) {
        if (axis == trigger.Axis) {
            return trigger.Name;
        }
    }
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
    return name != nullptr ? name : std::to_string(axis);
}

std::optional<TInputEvent> PadInputEvent(const SDL_Event& event)
{
    TInputEvent input;
    switch (event.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        input.Kind = event.type == SDL_CONTROLLERBUTTONDOWN ? TInputKind::PadDown : TInputKind::PadUp;
        input.PadControl = event.cbutton.button;
        return input;
    case SDL_CONTROLLERAXISMOTION:
        input.Kind = TInputKind::PadAxis;
        input.PadControl = event.caxis.axis;
        // The raw SDL value, from −32768 to 32767 on the sticks.
        input.AxisValue = event.caxis.value;
        return input;
    // Every other event, device arrivals included, gives nothing.
    default:
        return std::nullopt;
    }
}

TGamepads::TGamepads()
{
    // Without the subsystem the game is simply played without a pad.
    Ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!Ready) {
        return;
    }
    // Indices that are not game controllers are skipped inside Add.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        Add(i);
    }
}

TGamepads::~TGamepads()
{
    for (SDL_GameController* controller : Open) {
        SDL_GameControllerClose(controller);
    }
    // The subsystem is quit only when the constructor's initialisation succeeded, which keeps
    // SDL's count of subsystem users balanced.
    if (Ready) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void TGamepads::HandleDeviceEvent(const SDL_Event& event)
{
    // Arrival events carry a device index but removal events carry an instance id, which is why
    // Add and Remove take different numbers.
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        Add(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        Remove(event.cdevice.which);
    }
}

void TGamepads::Add(int deviceIndex)
{
    if (!Ready || SDL_IsGameController(deviceIndex) == SDL_FALSE) {
        return;
    }
    // A pad present at start is announced again by its arrival event.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Compared by instance id, which stays fixed while a pad is connected, unlike its device
    // index.
    const bool known = std::ranges::any_of(Open, [id](SDL_GameController* controller) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
    });
    if (known) {
        return;
    }
    // A pad that fails to open is left out silently.
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        Open.push_back(controller);
    }
}

void TGamepads::Remove(int instanceId)
{
    // Each matching controller is closed before it leaves the list, so none stays open
    // unreferenced.
    std::erase_if(Open, [instanceId](SDL_GameController* controller) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != instanceId) {
            return false;
        }
        SDL_GameControllerClose(controller);
        return true;
    });
}
