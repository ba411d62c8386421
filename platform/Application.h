#pragma once

#include "platform/InputEvent.h"

#include <memory>
#include <string>
#include <vector>

class TDevice;
class TGamepads;
class TFrameTimer;
class TInputRecorder;
class TInputScript;

// What the message loop drives: the game's window handlers and its frame.
class IApplicationHandler
{
public:
    virtual ~IApplicationHandler() = default;
    virtual void HandleInput(const TInputEvent& event) = 0;
    // The window was resized (the panel is centred again).
    virtual void Resized() = 0;
    // Closing the window was asked for (title bar, window manager).
    virtual void CloseAsked() = 0;
    virtual bool Terminated() const = 0;
    // Starts the next tick and returns its number (1 for the first).
    virtual int BeginTick() = 0;
    // The frame handler: draws and advances one tick.
    virtual void Frame() = 0;
};

struct TScreenshotRequest {
    int Tick = 0;
    std::string Path;
};

struct TRunOptions {
    // Ticks to run before the loop ends by itself; 0 runs until the window closes.
    int MaxTicks = 0;
    const TInputScript* Script = nullptr;
    TInputRecorder* Recorder = nullptr;
    std::vector<TScreenshotRequest> Screenshots;
};

// The message loop: window events between frames and one frame whenever the frame timer
// says one is due. Input that arrives between frames is applied at the start of the next
// tick, together with the script's events for that tick, so a recorded run replays exactly.
class TApplication final
{
public:
    TApplication(TDevice& device, TFrameTimer& timer);
    ~TApplication();

    // Runs until the handler is terminated or the tick limit is reached; false (and `error`)
    // when a screenshot could not be written.
    bool Run(IApplicationHandler& handler, const TRunOptions& options, std::string& error);
    // Takes the window's pending events: input is queued, window changes are handled now.
    void ProcessMessages(IApplicationHandler& handler);

private:
    bool TakeScreenshots(int tick, const TRunOptions& options, std::string& error);

    TDevice& Device;
    TFrameTimer& Timer;
    std::vector<TInputEvent> Pending;
    std::unique_ptr<TGamepads> Pads;
};
