/*
 * Runs the game's loop. Each pass drains SDL's event queue: window, focus and render-reset events
 * are handled at once, while mouse, keyboard, controller and text events become TInputEvents held
 * in Pending. When the frame timer lets a frame through and the device is ready, the handler
 * starts a tick. Pending's events are recorded and delivered, then the input script's events for
 * that tick, and then the frame is drawn. Any screenshots due on that tick are saved last. Input
 * reaches the handler only inside a tick, so a recording keyed by tick number can be fed back
 * through a script at the same ticks.
 */
#include "platform/Application.h"

#include "platform/Device.h"
#include "platform/FrameTimer.h"
#include "platform/Gamepad.h"
#include "platform/InputRecorder.h"
#include "platform/InputScript.h"
#include "platform/Screenshot.h"

#include <SDL.h>

#include <optional>

namespace
{

// Milliseconds slept on each pass while the device is not ready, so the loop keeps polling events
// without spinning.
constexpr int kNotReadySleepMs = 5;

// Maps SDL's left, right and middle buttons. Any other button, such as X1 or X2, gives nullopt,
// and the caller drops that event.
std::optional<TMouseButton> ButtonOf(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return TMouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return TMouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return TMouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

TApplication::TApplication(TDevice& device, TFrameTimer& timer)
    : Device(device), Timer(timer), Pads(std::make_unique<TGamepads>())
{
}

TApplication::~TApplication() = default;

bool TApplication::Run(IApplicationHandler& handler, const TRunOptions& options, std::string& error)
{
    while (!handler.Terminated()) {
        ProcessMessages(handler);
        // Checked again after the events, so that a handler terminated by a close request starts
        // no further frame.
        if (handler.Terminated()) {
            break;
        }
        // When no frame is due, events are polled again, and Pending keeps collecting until a
        // frame runs.
        if (!Timer.WaitForFrame()) {
            continue;
        }
        // While the device is not ready, no tick begins, and queued input waits in Pending for the
        // first tick after it becomes ready.
        if (!Device.Ready()) {
            Timer.Sleep(kNotReadySleepMs);
            continue;
        }
        // The handler numbers the ticks; the recorder, the script and the screenshot requests all
        // key on this number.
        const int tick = handler.BeginTick();
        // Only window input is recorded; scripted events below go straight to the handler.
        for (const TInputEvent& event : Pending) {
            if (options.Recorder != nullptr) {
                options.Recorder->Record(tick, event);
            }
            handler.HandleInput(event);
        }
        // Cleared only after delivery, so events queued by the next ProcessMessages belong to the
        // next tick.
        Pending.clear();
        if (options.Script != nullptr) {
            for (const TInputEvent& event : options.Script->EventsAt(tick)) {
                handler.HandleInput(event);
            }
        }
        handler.Frame();
        // Screenshots capture what Frame has just drawn; a failure ends Run at once with `error`
        // set.
        if (!TakeScreenshots(tick, options, error)) {
            return false;
        }
        // With MaxTicks 3, ticks 1, 2 and 3 run and the loop ends after the third frame; with 0
        // this check never ends the loop.
        if (options.MaxTicks > 0 && tick >= options.MaxTicks) {
            break;
        }
    }
    return true;
}

bool TApplication::TakeScreenshots(int tick, const TRunOptions& options, std::string& error)
{
    // Several requests may name the same tick; each is captured and saved in list order, and the
    // first failure stops the rest.
    for (const TScreenshotRequest& request : options.Screenshots) {
        if (request.Tick != tick) {
            continue;
        }
        TPixels frame;
        if (!Device.CaptureFrame(frame)) {
            error = "cannot read the frame of tick " + std::to_string(tick);
            return false;
        }
        if (!SavePng(frame, request.Path, error)) {
            return false;
        }
    }
    return true;
}

void TApplication::ProcessMessages(IApplicationHandler& handler)
{
    // Pointer positions arrive in window pixels. The lambdas shift them by the panel's offset and
    // scale them to the device's logical size, giving -1 when PanelToLogical returns no value.
    const TPanelRect& panel = Device.PanelRect();
    auto logicalX = [&](int windowX) {
        return PanelToLogical(windowX - panel.Left, panel.Width, Device.Width()).value_or(-1);
    };
    auto logicalY = [&](int windowY) {
        return PanelToLogical(windowY - panel.Top, panel.Height, Device.Height()).value_or(-1);
    };
    SDL_Event event;
    // Drains every queued event before returning, so one call may queue many inputs.
    while (SDL_PollEvent(&event) != 0) {
        // Built fresh for each event, so no field carries over from the previous one.
        TInputEvent input;
        switch (event.type) {
        case SDL_QUIT:
            handler.CloseAsked();
            break;
        case SDL_WINDOWEVENT:
            // The device learns the new size before the handler's Resized runs.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Device.ClientResized();
                handler.Resized();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !Device.Headless()) {
                Device.SetActive(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !Device.Headless()) {
                // A headless window has no desktop to lose the focus to; its runs stay reproducible.
                Device.SetActive(false);
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                handler.CloseAsked();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
            // Both resets go to the device; the flag tells it whether the whole render device was
            // reset or only the render targets.
            Device.TexturesLost(false);
            break;
        case SDL_RENDER_DEVICE_RESET:
            Device.TexturesLost(true);
            break;
        case SDL_MOUSEMOTION:
            input.Kind = TInputKind::MouseMove;
            input.X = logicalX(event.motion.x);
            input.Y = logicalY(event.motion.y);
            Pending.push_back(input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Buttons that ButtonOf cannot map queue nothing.
            if (auto button = ButtonOf(event.button.button)) {
                input.Kind = event.type == SDL_MOUSEBUTTONDOWN ? TInputKind::MouseDown : TInputKind::MouseUp;
                input.Button = *button;
                Pending.push_back(input);
            }
            break;
        case SDL_MOUSEWHEEL:
            // A "natural scrolling" desktop reports the wheel turned the other way.
            input.Wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            // A purely horizontal wheel event leaves y at 0 and is not queued.
            if (input.Wheel != 0) {
                input.Kind = TInputKind::MouseWheel;
                Pending.push_back(input);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input.Kind = event.type == SDL_KEYDOWN ? TInputKind::KeyDown : TInputKind::KeyUp;
            // Scancodes name physical key positions, whatever the keyboard layout.
            input.ScanCode = event.key.keysym.scancode;
            Pending.push_back(input);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            // Controller connects and disconnects go to Pads and queue no input.
            Pads->HandleDeviceEvent(event);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            // Controller buttons and axes are converted by PadInputEvent and queued like other
            // input.
            Pending.push_back(*PadInputEvent(event));
            break;
        case SDL_TEXTINPUT:
            input.Kind = TInputKind::Text;
            // SDL's UTF-8 text may hold several characters in one event.
            input.Text = event.text.text;
            Pending.push_back(input);
            break;
        default:
            break;
        }
    }
}
