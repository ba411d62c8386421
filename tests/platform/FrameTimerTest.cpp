// The frame timer's arithmetic, on a clock the test drives: nothing here reads the wall clock.
#include "platform/FrameTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A clock that starts at 1000 ms. Time moves only when a test adds to Now or when the timer
// sleeps; each sleep is logged and advances Now by its length.
class TTestClock final : public IFrameClock
{
public:
    double NowMs() override { return Now; }
    void SleepMs(double milliseconds) override
    {
        Sleeps.push_back(milliseconds);
        Now += milliseconds;
    }

    double Now = 1000;
    std::vector<double> Sleeps;
};

class FrameTimerTest : public ::testing::Test
{
protected:
    // Clock has no initializer of its own and is declared before Timer, so the pointer set inside
    // Timer's initializer stands. Timer owns the clock, and Clock only watches it. Every test
    // starts with the timer enabled.
    FrameTimerTest() : Timer(std::unique_ptr<IFrameClock>(Clock = new TTestClock)) { Timer.SetEnabled(true); }

    // Start times of `frames` frames, each taking `work` ms after it starts.
    std::vector<double> FrameStarts(int frames, double work = 0)
    {
        std::vector<double> starts;
        for (int i = 0; i < frames; ++i) {
            // Each start is the clock's time right after WaitForFrame grants a frame; then `work`
            // ms pass before the next wait.
            EXPECT_TRUE(Timer.WaitForFrame());
            starts.push_back(Clock->Now);
            Clock->Now += work;
        }
        return starts;
    }

    TTestClock* Clock;
    TFrameTimer Timer;
};

struct TCapCase {
    int Cap;
    double Interval;
};

class FrameTimerCapTest : public FrameTimerTest, public ::testing::WithParamInterface<TCapCase>
{
};

TEST_P(FrameTimerCapTest, FramesStartExactlyOneIntervalApart)
{
    Timer.SetMaxFPS(GetParam().Cap);
    EXPECT_DOUBLE_EQ(Timer.Interval(), GetParam().Interval);
    const std::vector<double> starts = FrameStarts(5, 2.0);
    for (size_t i = 1; i < starts.size(); ++i) {
        // Work of 2 ms is less than every interval, so each wait sleeps the remainder. At a cap of
        // 30 the starts come 33.33 ms apart.
        EXPECT_NEAR(starts[i] - starts[i - 1], GetParam().Interval, 1e-9);
    }
}

// A cap of 0 or below counts as one frame a second.
INSTANTIATE_TEST_SUITE_P(Caps, FrameTimerCapTest,
                         ::testing::Values(TCapCase{30, 1000.0 / 30}, TCapCase{60, 1000.0 / 60},
                                           TCapCase{1, 1000}, TCapCase{0, 1000}, TCapCase{-7, 1000}));

TEST_F(FrameTimerTest, AnEarlyPassSleepsTheRestOnceInsteadOfSpinning)
{
    // A cap of 20 gives 50 ms frames. 10 ms of work leaves 40, which must arrive as a single
    // sleep.
    Timer.SetMaxFPS(20);
    FrameStarts(1);
    Clock->Sleeps.clear();
    Clock->Now += 10;
    FrameStarts(1);
    ASSERT_EQ(Clock->Sleeps.size(), 1u);
    EXPECT_DOUBLE_EQ(Clock->Sleeps[0], 40);
}

TEST_F(FrameTimerTest, ALateFrameStartsAtOnce)
{
    Timer.SetMaxFPS(30);
    // 50 ms of work exceeds the 33.3 ms interval, so no wait sleeps and the starts are spaced by
    // the work alone.
    const std::vector<double> starts = FrameStarts(3, 50);
    EXPECT_TRUE(Clock->Sleeps.empty());
    EXPECT_DOUBLE_EQ(starts[2] - starts[1], 50);
}

TEST_F(FrameTimerTest, WhileDisabledEachPassSleepsFiveMillisecondsAndRunsNoFrame)
{
    Timer.SetEnabled(false);
    // Disabled, WaitForFrame returns false after a single 5 ms sleep each time.
    EXPECT_FALSE(Timer.WaitForFrame());
    EXPECT_FALSE(Timer.WaitForFrame());
    EXPECT_EQ(Clock->Sleeps, (std::vector<double>{5, 5}));
}

struct TRateCase {
    int Cap;
    double Work;
    int Rate;
};

class FrameTimerRateTest : public FrameTimerTest, public ::testing::WithParamInterface<TRateCase>
{
};

TEST_P(FrameTimerRateTest, TheRateCountsFramesOverTheLastSecondSleepIncluded)
{
    Timer.SetMaxFPS(GetParam().Cap);
    EXPECT_EQ(Timer.FrameRate(), 0);
    // The rate is 0 before any frame. 3·rate+1 frames span three seconds, enough to fill the
    // one-second window. A cap of 30 with 100 ms work gives 10. A cap of 50 (20 ms interval) with
    // 40 ms work gives 25. A cap of 0 counts as 1.
    FrameStarts(3 * GetParam().Rate + 1, GetParam().Work);
    EXPECT_EQ(Timer.FrameRate(), GetParam().Rate);
}

// A machine too slow for the cap shows its own rate; the game runs slower, never skipping.
INSTANTIATE_TEST_SUITE_P(Rates, FrameTimerRateTest,
                         ::testing::Values(TRateCase{30, 0, 30}, TRateCase{30, 20, 30},
                                           TRateCase{30, 100, 10}, TRateCase{0, 0, 1},
                                           TRateCase{50, 40, 25}));

TEST_F(FrameTimerTest, AResetForgetsALongLoad)
{
    Timer.SetMaxFPS(25);
    // At 25 fps, 76 frames cover three seconds at 40 ms each.
    FrameStarts(76);
    ASSERT_EQ(Timer.FrameRate(), 25);
    Clock->Now += 5000; // loading
    Timer.Reset();
    Clock->Sleeps.clear();
    const std::vector<double> starts = FrameStarts(51);
    // 51 frames after Reset log 50 sleeps, 40 ms apart. The rate is back at 25, so the 5000 ms gap
    // is forgotten.
    EXPECT_TRUE(Clock->Sleeps.size() == 50u);
    EXPECT_DOUBLE_EQ(starts[1] - starts[0], 40);
    EXPECT_EQ(Timer.FrameRate(), 25);
}

TEST(VirtualClockTest, TimePassesOnlyWhenSlept)
{
    TFrameTimer timer(std::make_unique<TVirtualClock>());
    timer.SetMaxFPS(30);
    timer.SetEnabled(true);
    for (int i = 0; i < 61; ++i) {
        ASSERT_TRUE(timer.WaitForFrame());
    }
    // 61 frames at a cap of 30 give a rate of exactly 30 on the virtual clock.
    EXPECT_EQ(timer.FrameRate(), 30);
}

} // namespace
