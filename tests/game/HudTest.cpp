#include "game/VNStatistics.h"
#include "tests/game/HudTestLevel.h"

namespace
{

using namespace lance_test;

class HudTest : public TLevelFixture
{
protected:
    const TSpriteEx& Piece(const char* name) const { return *Find<TSpriteEx>(name); }
    float GaugeScale(const char* name) const { return Piece(name).ScaleY; }
};

TEST_F(HudTest, MakesItsPicturesAtTheirPlacesBeneathAndAboveTheGauges)
{
    Start();
    const THud& hud = Hud();
    EXPECT_EQ(hud.Z(), 54);
    EXPECT_EQ(hud.ItemsDuration, 2000);
    EXPECT_EQ(Piece(THud::kEnergyDownName).Z(), 51);
    EXPECT_EQ(Piece(THud::kEnergyName).Z(), 52);
    EXPECT_EQ(Piece(THud::kRoadName).Z(), 52);
    EXPECT_EQ(Piece(THud::kHorseshoeName).Z(), 52);
    EXPECT_EQ(Piece(THud::kEnergyUpName).Z(), 53);
    EXPECT_FLOAT_EQ(Piece(THud::kRoadName).X, 790 - 24);
    EXPECT_FLOAT_EQ(Piece(THud::kEnergyName).X, 10);
}

// The score on display starts at the profile's points and counts one a frame toward them plus
// the level's score.
TEST_F(HudTest, TheScoreCountsUpOneAFrame)
{
    Profile().Points = 500;
    Start();
    EXPECT_EQ(Hud().ShownScore, 500);
    Hero().Score = 100;
    for (int frame = 0; frame < 99; ++frame)
        Hud().DoDraw();
    EXPECT_EQ(Hud().ShownScore, 599);
    Hud().DoDraw();
    Hud().DoDraw();
    EXPECT_EQ(Hud().ShownScore, 600);
}

// Once the won level's panel is up, the HUD catches up with the total the panel ends on (the
// energy and ride bonus included) within a few frames, so the last score it shows is the
// panel's and the world map's.
TEST_F(HudTest, AtTheEndTheScoreCatchesUpWithThePanelsTotal)
{
    Profile().Points = 500;
    Start();
    Hero().Score = 300;
    Hero().Energy = 60;
    const TStatistics& panel = *TStatistics::Open(Engine->SpriteEngine.get(), Hero(), true);
    const int32_t total = panel.FinalTotal();
    EXPECT_EQ(total, 500 + 300 + 60 + (Hero().OnFoot() ? 0 : TStatistics::kRideBonus));
    for (int frame = 0; frame < 30; ++frame)
        Hud().DoDraw();
    EXPECT_EQ(Hud().ShownScore, total);
}

// The gauge stands on y 588 and grows upward; energy counts one a tick, and energy below
// nothing shows an empty gauge, never one drawn upside down.
TEST_F(HudTest, TheEnergyGaugeFollowsTheEnergyOneATickAndNeverTurnsOver)
{
    StartStanding();
    Run(100);
    ASSERT_EQ(Hud().ShownEnergy, 100);
    EXPECT_FLOAT_EQ(GaugeScale(THud::kEnergyName), 1);
    EXPECT_FLOAT_EQ(Piece(THud::kEnergyName).Y, 588 - 514);
    Hero().Energy = 60;
    Run(20);
    EXPECT_EQ(Hud().ShownEnergy, 80);
    Run(20);
    EXPECT_EQ(Hud().ShownEnergy, 60);
    EXPECT_FLOAT_EQ(GaugeScale(THud::kEnergyName), 0.6f);
    EXPECT_FLOAT_EQ(Piece(THud::kEnergyName).Y, 588 - 514 * 0.6f);
    EXPECT_FLOAT_EQ(THud::EnergyShown(-20), 0);
    EXPECT_FLOAT_EQ(THud::EnergyShown(100), 1);
}

struct TRoadCase {
    const char* Name;
    float X;
    float Y;
    int32_t Length;
    float Shown;
};

class HudRoadTest : public testing::TestWithParam<TRoadCase>
{
};

TEST_P(HudRoadTest, TheRoadGaugeShowsHowMuchOfTheWayToTheExitIsDone)
{
    const TRoadCase& road = GetParam();
    EXPECT_FLOAT_EQ(THud::RoadShown(road.X, road.Y, TLevelPoint{1000, 400}, road.Length), road.Shown);
}

INSTANTIATE_TEST_SUITE_P(Road, HudRoadTest,
                         testing::Values(TRoadCase{"AtTheStart", 200, 400, 800, 0},
                                         TRoadCase{"HalfWay", 600, 400, 800, 0.5f},
                                         TRoadCase{"AtTheExit", 1000, 400, 800, 1},
                                         TRoadCase{"BehindTheStartShowsNothing", 0, 400, 800, 0},
                                         TRoadCase{"ByStraightLine", 1000, 0, 800, 0.5f},
                                         TRoadCase{"NoLengthShowsItDone", 0, 0, 0, 1}),
                         [](const testing::TestParamInfo<TRoadCase>& info) { return info.param.Name; });

// The fixture level: start (200, 400), exit (1400, 440).
TEST_F(HudTest, TheRoadGaugeStandsForTheHeroOnHisLevel)
{
    StartStanding();
    const auto& scene = *Find<TVNGameplay>(TVNGameplay::kName);
    ASSERT_GT(scene.LevelLength, 0);
    const float expected = THud::RoadShown(Hero().LevelX, Hero().LevelY, scene.ExitPoint, scene.LevelLength);
    EXPECT_NEAR(GaugeScale(THud::kRoadName), expected, 1e-5);
    EXPECT_LT(GaugeScale(THud::kRoadName), 0.05f);
    EXPECT_FLOAT_EQ(Piece(THud::kRoadName).Y, 588 - 514 * GaugeScale(THud::kRoadName));
}

// The horseshoe shows while it lasts and the hero rides; the countdown shows whenever it lasts.
TEST_F(HudTest, TheHorseshoeShowsOnlyForARider)
{
    StartStanding();
    TVNMyPlayer& hero = Hero();
    ASSERT_FALSE(hero.OnFoot());
    Run(1);
    EXPECT_FALSE(Piece(THud::kHorseshoeName).Visible);
    hero.HorseshoeActive = 1;
    hero.HorseshoeTimer = 0;
    Run(1);
    EXPECT_TRUE(Piece(THud::kHorseshoeName).Visible);
    hero.SetOnFoot(true);
    Run(1);
    EXPECT_FALSE(Piece(THud::kHorseshoeName).Visible);
    hero.SetOnFoot(false);
    hero.HorseshoeTimer = 1000;
    Run(2);
    EXPECT_EQ(hero.HorseshoeActive, 0);
    EXPECT_FALSE(Piece(THud::kHorseshoeName).Visible);
}

// A falling-items stage is a clock: 2000 unpaused ticks win it, even with full energy, and the
// clock stops with the level.
TEST_F(HudTest, TheFallingItemsClockWinsTheStageAfter2000UnpausedTicks)
{
    StartStanding();
    TVNMyPlayer& hero = Hero();
    hero.FallingItems = true;
    Engine->Paused = true;
    Run(50);
    EXPECT_EQ(Hud().ItemsTicks, 0);
    Engine->Paused = false;
    Run(1999);
    EXPECT_EQ(Hud().ItemsTicks, 1999);
    EXPECT_NE(hero.State, kPlayerWin);
    EXPECT_NEAR(GaugeScale(THud::kRoadName), 1999 / 2000.0f, 1e-6);
    Run(1);
    EXPECT_EQ(hero.State, kPlayerWin);
    EXPECT_EQ(hero.Energy, 100);
    Run(100);
    EXPECT_EQ(Hud().ItemsTicks, 2000);
    EXPECT_FLOAT_EQ(GaugeScale(THud::kRoadName), 1);
    EXPECT_EQ(Engine->Command, 83);
}

TEST_F(HudTest, TheClockDoesNotRunOnceTheHeroHasDied)
{
    StartStanding();
    Hero().FallingItems = true;
    Run(10);
    Hero().Die();
    Run(10);
    EXPECT_EQ(Hud().ItemsTicks, 10);
}

TEST_F(HudTest, ReleaseTakesItsPicturesAlong)
{
    Start();
    Hud().Release();
    Hud().Release();
    Run(1);
    for (const char* name : {THud::kName, THud::kEnergyDownName, THud::kEnergyName, THud::kRoadName,
                             THud::kHorseshoeName, THud::kEnergyUpName})
        EXPECT_EQ(Find(name), nullptr) << name;
}

} // namespace
