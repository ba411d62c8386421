/*
 * Paces the frame loop against an interchangeable clock and measures the frame rate achieved over
 * windows of about one second.
 */
#include "platform/FrameTimer.h"

#include <SDL.h>

#include <cmath>

namespace
{

constexpr int kDisabledSleepMs = 5;
constexpr double kRateWindowMs = 1000.0;

} // namespace

double TSystemClock::NowMs()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void TSystemClock::SleepMs(double milliseconds)
{
    // Whole milliseconds are truncated, and anything under one becomes a zero delay, which only
    // yields.
    SDL_Delay(milliseconds >= 1.0 ? static_cast<Uint32>(milliseconds) : 0);
}

TFrameTimer::TFrameTimer(std::unique_ptr<IFrameClock> clock) : Clock(std::move(clock)) {}

double TFrameTimer::Interval() const
{
    return 1000.0 / (Cap > 0 ? Cap : 1);
}

bool TFrameTimer::WaitForFrame()
{
    if (!IsEnabled) {
        Clock->SleepMs(kDisabledSleepMs);
        return false;
    }
    double now = Clock->NowMs();
    if (!Started) {
        // The first frame after a start or a reset comes at once and opens the counting window.
        Started = true;
        LastFrame = now;
        CountStart = now;
        Counted = 0;
        return true;
    }
    // Checks again after each sleep, since a sleep may end early: with 12.4 ms left it sleeps 12,
    // then yields with zero delays until the frame is due.
    for (double early = LastFrame + Interval() - now; early > 0; early = LastFrame + Interval() - now) {
        Clock->SleepMs(early);
        now = Clock->NowMs();
    }
    // The next frame counts from the actual time, so lateness is not made up by shorter later
    // frames.
    LastFrame = now;
    ++Counted;
    const double elapsed = now - CountStart;
    if (elapsed >= kRateWindowMs) {
        Rate = static_cast<int>(std::lround(Counted * 1000.0 / elapsed));
        Counted = 0;
        CountStart = now;
    }
    return true;
}

void TFrameTimer::Reset()
{
    Started = false;
}
