// The world map: the continent and the road for every stage, the dots filling up to the stage
// ahead, the trophy coins, the continents' texts and the stage number it works out.
#include "scenes/VNGameProgress.h"
#include "tests/scenes/SceneTestGame.h"

#include "engine/VNLanguage.h"
#include "engine/VNLevelTables.h"
#include "gui/VNBasicGUIMemo.h"
#include "platform/FaderSprite.h"
#include "platform/ImageStore.h"

#include <set>
#include <string>
#include <vector>

namespace
{

// Each continent covers two ranges of stages, one on each road. X and Y place the continent
// sprite, Word is the middle of its text keys, and MemoX and MemoY place its text.
struct TContinentRow {
    const char* Picture;
    int FirstRoadFrom;
    int FirstRoadTo;
    int SecondRoadFrom;
    int SecondRoadTo;
    float X;
    float Y;
    const char* Word;
    float MemoX;
    float MemoY;
};

// The map's continents as the designers laid them out, Asia's text clear of South America.
const TContinentRow kContinents[] = {
    {"europe.progress", 1, 7, 92, 98, 450, 167, "europe", 250, 400},
    {"northamerica.progress", 8, 14, 85, 91, 197, 192, "northamerica", 550, 400},
    {"southamerica.progress", 15, 21, 78, 84, 263, 351, "southamerica", 550, 275},
    {"antarctica.progress", 22, 28, 71, 77, 396, 469, "antarctica", 400, 320},
    {"africa.progress", 29, 35, 64, 70, 441, 295, "africa", 250, 275},
    {"asia.progress", 36, 42, 57, 63, 620, 214, "asia", 540, 400},
    {"australia.progress", 43, 49, 50, 56, 718, 354, "australia", 250, 275},
};

// Returns the first row with either range holding the stage. Together the rows cover stages 1 to
// 98 with no gap, so stage 60 falls in Asia's 57–63. Any stage outside them, such as 0 or 99,
// throws.
const TContinentRow& ContinentOf(int stage)
{
    for (const TContinentRow& row : kContinents) {
        if ((stage >= row.FirstRoadFrom && stage <= row.FirstRoadTo) ||
            (stage >= row.SecondRoadFrom && stage <= row.SecondRoadTo)) {
            return row;
        }
    }
    throw std::out_of_range("no continent for stage " + std::to_string(stage));
}

// True for one stage on each road of each continent, 14 stages in all: stage 57 is true and 58 is
// false.
bool FirstStageOfContinent(int stage)
{
    const TContinentRow& row = ContinentOf(stage);
    return stage == row.FirstRoadFrom || stage == row.SecondRoadFrom;
}

class GameProgressTest : public SceneTest
{
protected:
    // Progress is set before Show because the map reads it when it is built.
    TVNGameProgress& ShowMap(int stage)
    {
        Player().Progress = stage;
        return Show<TVNGameProgress>("GameProgress");
    }

    // Releases the map and lets the dead pass free everything it made.
    void Leave(TVNGameProgress& map)
    {
        map.Release();
        Sprites().Dead();
    }

    // Both return null when no sprite has that dot or coin name.
    TFaderSprite* Dot(int dot) const { return Find<TFaderSprite>(TVNGameProgress::DotName(dot)); }
    TFaderSprite* Coin(int coin) const { return Find<TFaderSprite>(TVNGameProgress::CoinName(coin)); }

    // The dots that show the dot picture.
    std::vector<int> FilledDots() const
    {
        std::vector<int> filled;
        for (int dot = 1; dot <= TVNGameProgress::kDotCount; ++dot) {
            const TFaderSprite* sprite = Dot(dot);
            if (sprite != nullptr && sprite->ImageName() == "dot.progress") {
                filled.push_back(dot);
            }
        }
        return filled;
    }

    // Both ends are included, and from greater than to gives an empty list, which is how a case
    // with no filled dots is written.
    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> values;
        for (int value = from; value <= to; ++value) {
            values.push_back(value);
        }
        return values;
    }
};

TEST_F(GameProgressTest, EveryStageShowsItsContinentAndItsRoad)
{
    // Every stage is shown on its own map, and Leave runs before the next one so that the next
    // Show starts with no sprites left over.
    for (int stage = 1; stage <= LastLevel; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        TVNGameProgress& map = ShowMap(stage);
        const TContinentRow& expected = ContinentOf(stage);
        EXPECT_EQ(map.ContinentImage, expected.Picture);
        const auto* continent = Find<TFaderSprite>(TVNGameProgress::kContinentSprite);
        ASSERT_NE(continent, nullptr);
        EXPECT_EQ(continent->ImageName(), expected.Picture);
        EXPECT_EQ(continent->X, expected.X);
        EXPECT_EQ(continent->Y, expected.Y);
        EXPECT_EQ(continent->Z(), 2);
        const auto* road = Find<TFaderSprite>(TVNGameProgress::kPathSprite);
        ASSERT_NE(road, nullptr);
        // Stages before 50 are on the first road, which starts at dot 0; from stage 50 the second
        // road starts at dot 43.
        EXPECT_EQ(road->ImageName(), stage < 50 ? "path.progress" : "path2.progress");
        EXPECT_EQ(map.ReachedDot, stage < 50 ? 0 : 43);
        Leave(map);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameProgressTest, TheStageNumberCountsOnlyStagesWithADotSoNinetyEightStagesHaveEightyFiveDots)
{
    std::set<int> dots;
    for (int stage = 1; stage <= LastLevel; ++stage) {
        // Level is first set to 999, so a correct Level shows that the map has written it.
        Player().Level = 999;
        TVNGameProgress& map = ShowMap(stage);
        const int level = Player().Level;
        EXPECT_EQ(level, CountPlayableLevels(stage));
        EXPECT_EQ(map.Heading, Translate("GameProgress Level") + " " + std::to_string(level));
        // Every stage that is not a falling-items stage has to claim a dot number no other stage
        // has; a falling-items stage takes the number of the stage before it instead.
        if (LevelKind(stage) != kLevelFallingItems) {
            EXPECT_TRUE(dots.insert(level).second) << "stage " << stage << " shares dot " << level;
        } else {
            // A falling-items stage stands on the dot of the stage before it.
            EXPECT_EQ(level, CountPlayableLevels(stage - 1));
        }
        Leave(map);
    }
    // If the campaign has 98 stages, 85 distinct dots leave 13 falling-items stages.
    ASSERT_EQ(dots.size(), 85u);
    EXPECT_EQ(*dots.begin(), 1);
    EXPECT_EQ(*dots.rbegin(), 85);
    Player().Progress = 50;
    ShowMap(50);
    // Stage 50 opens the second road at dot 43, the same start the fill cases use.
    EXPECT_EQ(Player().Level, 43);
}

struct TFillCase {
    int Stage;
    int FirstFilled;
    int LastFilled; // below FirstFilled: none
};

// A case is named after its stage, for example "Stage7".
std::string FillCaseName(const testing::TestParamInfo<TFillCase>& info)
{
    return "Stage" + std::to_string(info.param.Stage);
}

class GameProgressFillTest : public GameProgressTest, public testing::WithParamInterface<TFillCase>
{
};

TEST_P(GameProgressFillTest, FillsTheDotsOfTheRoadUpToTheStageAhead)
{
    const TFillCase& fill = GetParam();
    TVNGameProgress& map = ShowMap(fill.Stage);
    const int level = Player().Level;
    // The dot the road starts from: 0 on the first road and 43 on the second.
    const int start = fill.Stage < 50 ? 0 : 43;
    // A dot every ten ticks, then ten more for the last to fade in.
    Run(10 * (level - start) + 20);
    // Stage 8 has level 7, so Run(90) brings the road to dot 7. On stage 50 the level and the
    // start are both 43, and Run(20) leaves it at 43.
    EXPECT_EQ(map.ReachedDot, std::max(level, start));
    EXPECT_EQ(FilledDots(), Range(fill.FirstFilled, fill.LastFilled));
    if (fill.LastFilled >= fill.FirstFilled) {
        EXPECT_EQ(Dot(fill.LastFilled)->Alpha, 255);
    }
    // The dot at the player's level is the stage ahead; it keeps the empty picture while the dots
    // before it fill.
    const TFaderSprite* ahead = Dot(level);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->ImageName(), "nil.engine") << "the stage ahead never gets a dot";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stages, GameProgressFillTest, testing::Values(
    TFillCase{1, 1, 0},    // the first stage: nothing travelled yet
    TFillCase{3, 1, 2},
    TFillCase{7, 1, 5},    // falling items: the dot of stage 6 is the one ahead
    TFillCase{8, 1, 6},
    TFillCase{49, 1, 41},  // the last stage of the first road
    TFillCase{50, 43, 42}, // the second road starts with nothing travelled on it
    TFillCase{52, 43, 44},
    TFillCase{98, 43, 84}  // the last stage
), FillCaseName);
// clang-format on

TEST_F(GameProgressTest, TheRoadMovesOnOneDotEveryTenTicks)
{
    // Stage 52 starts from dot 43 with level 45, so the road has two dots to move through.
    TVNGameProgress& map = ShowMap(52);
    Run(9);
    EXPECT_EQ(map.ReachedDot, 43);
    // The dot the road stands on keeps starting its fade-in, a glimmer until the road moves on.
    EXPECT_EQ(FilledDots(), Range(43, 43));
    // 26 is about a tenth of 255.
    EXPECT_LE(Dot(43)->Alpha, 26);
    Run(1);
    EXPECT_EQ(map.ReachedDot, 44);
    EXPECT_EQ(FilledDots(), Range(43, 44));
    Run(10);
    EXPECT_EQ(map.ReachedDot, 45);
    EXPECT_EQ(Dot(43)->Alpha, 255) << "ten ticks after the road has moved past it";
    // The road stops at dot 45, the level, so a hundred more ticks add no dot.
    Run(100);
    EXPECT_EQ(map.ReachedDot, 45);
    EXPECT_EQ(FilledDots(), Range(43, 44));
}

TEST_F(GameProgressTest, ShowsEachWonTrophyAsItsCoinWithOneBurst)
{
    // Trophy is indexed by the coin number, so trophies 2 and 5 show as coins 2 and 5.
    Player().Trophy[2] = true;
    Player().Trophy[5] = true;
    ShowMap(20);
    Run(1);
    for (int coin = 1; coin <= TVNGameProgress::kCoinCount; ++coin) {
        const TFaderSprite* sprite = Coin(coin);
        ASSERT_NE(sprite, nullptr);
        const bool won = coin == 2 || coin == 5;
        EXPECT_EQ(sprite->ImageName(), won ? "coin" + std::to_string(coin) + ".trophy" : "nil.engine")
            << "coin " << coin;
        // Alive is 1 only for a coin that is shown.
        EXPECT_EQ(sprite->Alive, won ? 1 : 0);
        EXPECT_EQ(sprite->Y, 65);
    }
    // The coins stand 70 apart (63 to 273) in two groups of four, with 250 between coin 4 and coin
    // 5 (273 to 523).
    EXPECT_EQ(Coin(1)->X, 63);
    EXPECT_EQ(Coin(4)->X, 273);
    EXPECT_EQ(Coin(5)->X, 523);
    EXPECT_EQ(Coin(8)->X, 733);
    // Without fresh, every live burst counts, so this is one burst for each of the two won
    // trophies.
    EXPECT_EQ(Bursts("points.particle"), 2);

    // A trophy won while the map is shown bursts once; those shown do not burst again.
    Player().Trophy[7] = true;
    Run(1);
    EXPECT_EQ(Coin(7)->ImageName(), "coin7.trophy");
    EXPECT_EQ(Bursts("points.particle", true), 1);
    Run(1);
    EXPECT_EQ(Bursts("points.particle", true), 0);
}

TEST_F(GameProgressTest, AContinentsTextShowsOnlyOnItsFirstStageOnEitherRoad)
{
    ASSERT_NE(Engine->GUI, nullptr);
    int texts = 0;
    for (int stage = 1; stage <= LastLevel; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        TVNGameProgress& map = ShowMap(stage);
        const auto* memo = Find<TVNMemo>(TVNGameProgress::kMemoSprite);
        ASSERT_NE(memo, nullptr);
        if (!FirstStageOfContinent(stage)) {
            EXPECT_EQ(memo->LineCount(), 0);
            Leave(map);
            continue;
        }
        ++texts;
        const TContinentRow& continent = ContinentOf(stage);
        // A first stage's text has ten lines, from key "GameProgress <word> 1" to "GameProgress
        // <word> 10".
        ASSERT_EQ(memo->LineCount(), 10);
        EXPECT_EQ(memo->Line(0)->Text, Translate("GameProgress " + std::string(continent.Word) + " 1"));
        EXPECT_EQ(memo->Line(9)->Text, Translate("GameProgress " + std::string(continent.Word) + " 10"));
        EXPECT_NE(memo->Line(0)->Text, "GameProgress " + std::string(continent.Word) + " 1")
            << "the catalogue has the continent's text";
        EXPECT_EQ(memo->Line(0)->Font, Engine->SmallFont);
        EXPECT_EQ(memo->X, continent.MemoX);
        EXPECT_EQ(memo->Y, continent.MemoY);
        EXPECT_EQ(memo->Z(), 6);
        Leave(map);
    }
    // Fourteen texts: one for each of the 7 continents on each of the 2 roads.
    EXPECT_EQ(texts, 14);
}

TEST_F(GameProgressTest, AStageOutsideTheCampaignShowsNoContinentAndReportsNothing)
{
    // All four stages are outside the continent table, which is why ContinentOf is not called
    // here: it would throw.
    for (const int stage : {0, -3, 99, 250}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        TVNGameProgress& map = ShowMap(stage);
        EXPECT_TRUE(map.ContinentImage.empty());
        EXPECT_FALSE(Exists(TVNGameProgress::kContinentSprite));
        if (const auto* memo = Find<TVNMemo>(TVNGameProgress::kMemoSprite)) {
            EXPECT_EQ(memo->LineCount(), 0);
        }
        // The map runs for 120 ticks with no continent, so that Errors at the end also covers its
        // moves.
        Run(120);
        Leave(map);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameProgressTest, TheFirstStageMarksItsDotWithFireworksEveryFiftyTwoTicksOnceTheRoadIsThere)
{
    // Counted in the map's own moves; in the game the map first moves on the frame after the
    // one that made it, so these are its frames 54, 106 and 158.
    ShowMap(1);
    std::vector<int> marks;
    for (int tick = 1; tick <= 160; ++tick) {
        Run(1);
        if (Bursts("progress.particle", true) > 0) {
            marks.push_back(tick);
        }
    }
    // The marks are 52 ticks apart.
    EXPECT_EQ(marks, (std::vector<int>{53, 105, 157}));
    EXPECT_TRUE(FilledDots().empty());
}

TEST_F(GameProgressTest, ABonusStageIsAnnouncedWithoutFireworksButTheRoadStillSparkles)
{
    TVNGameProgress& map = ShowMap(14);
    // With the bonus set, the heading changes and the fireworks on the dot ahead stop.
    map.SetBonus(true);
    EXPECT_EQ(map.Heading, Translate("GameProgress Bonus"));
    int marks = 0;
    int sparkles = 0;
    for (int tick = 1; tick <= 240; ++tick) {
        Run(1);
        marks += Bursts("progress.particle", true);
        sparkles += Sparks("progress2.particle", true);
    }
    EXPECT_EQ(marks, 0);
    // Once the map is fully shown, the twelve dots up to the stage ahead sparkle every 52 ticks.
    EXPECT_GE(sparkles, 2 * 12);
    // Each round sparkles all twelve dots on the same tick, and fresh counts them only on that
    // tick, so the total is a whole number of rounds.
    EXPECT_EQ(sparkles % 12, 0);
    map.SetBonus(false);
    // Turning the bonus off brings back the level heading; stage 14 is level 12.
    EXPECT_EQ(map.Heading, Translate("GameProgress Level") + " 12");
}

TEST_F(GameProgressTest, LeavingFadesEverythingOutThenRemovesItAndIssuesTheNextCommand)
{
    Player().Trophy[1] = true;
    TVNGameProgress& map = ShowMap(36);
    // 160 ticks is the time this test gives the map to finish fading in, checked by the ASSERT on
    // its alpha.
    Run(160);
    ASSERT_EQ(map.Alpha, 255);
    Game->SaveScreenshot("scenes-world-map.png");
    map.StartTransition(kTransitionFadeOut, kNoCommand);
    Run(1);
    for (const std::string& name :
         {std::string(TVNGameProgress::kContinentSprite), std::string(TVNGameProgress::kPathSprite),
          TVNGameProgress::DotName(3), TVNGameProgress::CoinName(1),
          std::string(TVNGameProgress::kMemoSprite)}) {
        const auto* sprite = Find<TFaderSprite>(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->TargetColor.A, 0) << name << " fades out with the map";
    }
    EXPECT_EQ(Coin(2)->TargetColor.A, 255) << "a coin not shown is left alone";

    Run(200);
    // Dots 1 and 85 and coins 1 and 8 are the ends of their ranges, so both ends are checked as
    // removed.
    for (const std::string& name :
         {std::string("GameProgress"), std::string(TVNGameProgress::kContinentSprite),
          std::string(TVNGameProgress::kPathSprite), TVNGameProgress::DotName(1),
          TVNGameProgress::DotName(85), TVNGameProgress::CoinName(1), TVNGameProgress::CoinName(8),
          std::string(TVNGameProgress::kMemoSprite)}) {
        EXPECT_FALSE(Exists(name)) << name;
    }
    EXPECT_FALSE(PictureLoaded("game_progress.image"));
    EXPECT_EQ(Game->Commands().back(), kNoCommand);
}

} // namespace
