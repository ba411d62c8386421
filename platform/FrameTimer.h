#pragma once

#include <memory>

// Where the frame timer reads the time and how it waits. The game's logic never reads a clock:
// only the timer does, to pace frames and count frames per second.
class IFrameClock
{
public:
    virtual ~IFrameClock() = default;
    virtual double NowMs() = 0;
    virtual void SleepMs(double milliseconds) = 0;
};

// The machine's high-resolution counter. Sleeping gives the processor back for the whole
// milliseconds and only yields for the last fraction of one.
class TSystemClock final : public IFrameClock
{
public:
    double NowMs() override;
    void SleepMs(double milliseconds) override;
};

// Time that passes only when slept: headless runs go back to back, yet every frame "takes"
// exactly its share of the cap, so the frame rate they show is the configured one.
class TVirtualClock final : public IFrameClock
{
public:
    double NowMs() override { return Now; }
    void SleepMs(double milliseconds) override { Now += milliseconds; }

private:
    double Now = 0;
};

// Paces the frame loop: a frame never starts earlier than 1000 / cap ms after the previous
// one (a cap of 0 or below counts as 1), and an early pass sleeps the rest instead of spinning.
class TFrameTimer final
{
public:
    explicit TFrameTimer(std::unique_ptr<IFrameClock> clock);

    void SetMaxFPS(int cap) { Cap = cap; }
    int MaxFPS() const { return Cap; }
    // Milliseconds between frame starts at the current cap.
    double Interval() const;

    void SetEnabled(bool enabled) { IsEnabled = enabled; }
    bool Enabled() const { return IsEnabled; }

    // One pass of the idle loop: sleeps until the next frame is due and returns true, or,
    // while disabled, sleeps 5 ms and returns false.
    bool WaitForFrame();
    // Frames counted over about the last second, sleep included.
    int FrameRate() const { return Rate; }
    // Forgets the time elapsed so far, so a long load does not count as one slow frame.
    void Reset();
    void Sleep(int milliseconds) { Clock->SleepMs(milliseconds); }

private:
    std::unique_ptr<IFrameClock> Clock;
    int Cap = 30;
    bool IsEnabled = false;
    bool Started = false;
    double LastFrame = 0;
    double CountStart = 0;
    int Counted = 0;
    int Rate = 0;
};
