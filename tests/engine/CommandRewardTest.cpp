// The end of a stage: the lost life (52) and the reward (55), read from the hero, the stage
// scenes and their statistics panels, and taken into the profile exactly once.
#include "engine/VNGameFrame.h"
#include "engine/VNLevelTables.h"
#include "engine/VNStageLinks.h"
#include "tests/engine/CommandTestServices.h"

namespace
{

using testing::ElementsAre;

// A gameplay frame that also reports itself as a falling-items stage and as a source of takings.
// Every StartTransition it receives is stored as a (mode, next command) pair and then passed on to
// the frame. Tests can read from it which transition the end-of-stage commands chose and how often
// they chose one.
class TStageScene final : public TVNGameFrame, public IVNFallingItemsStage, public IVNStageTakings
{
public:
    TStageScene(TSprite* parent, const std::string& name) : TVNGameFrame(parent) { SetName(name); }

    // The pair is recorded before the base call, so the frame still runs its own transition and
    // the record does not depend on what that call does.
    void StartTransition(uint8_t mode, uint8_t nextCommand) override
    {
        Transitions.push_back({mode, nextCommand});
        TVNGameFrame::StartTransition(mode, nextCommand);
    }
    // The level command sets this when it builds a falling-items stage, and the reward reads it
    // back through FallingItemsOn.
    void SetFallingItems(bool on) override { FallingItems = on; }
    bool FallingItemsOn() const override { return FallingItems; }
    // These are the scene's own takings. The catapult tests fill them directly because that stage
    // has no hero sprite.
    TStageTakings Takings() const override { return Taken; }

    bool FallingItems = false;
    TStageTakings Taken;
    std::vector<std::pair<uint8_t, uint8_t>> Transitions;
};

// Named "GameplayPlayer" so that the end-of-stage commands can find it by name. Its takings are
// what a gameplay stage pays into the profile: score, energy, lives, then add-ons, going by the
// sums the tests below expect.
class THero final : public TSpriteEx, public IVNStageTakings
{
public:
    explicit THero(TSprite* parent) : TSpriteEx(parent) { SetName("GameplayPlayer"); }
    TStageTakings Takings() const override { return Taken; }
    TStageTakings Taken;
};

// A statistics panel whose counting state the test sets by hand. SkipCounting only raises Skip,
// and FinishCounting only raises Finished, so a test can tell which of the two a command called
// and in what tick.
class TPanel final : public TSpriteEx, public IVNStatisticsPanel
{
public:
    TPanel(TSprite* parent, const std::string& name) : TSpriteEx(parent) { SetName(name); }
    bool CountingFinished() const override { return Finished; }
    void SkipCounting() override { Skip = true; }
    void FinishCounting() override { Finished = true; }
    // This is always zero, so the expected points in these tests can be built from the takings
    // alone.
    int32_t FinalTotal() const override { return 0; }
    bool Skip = false;
    bool Finished = false;
};

// Each test starts with one current profile added by SetUp. Stage, Hero and Panel allocate sprites
// with the engine's sprite engine as their parent and return references. The tests never free
// these sprites.
class StageEndTest : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The test sets fields on this profile before it issues a command, then checks the same
        // profile afterwards.
        Profile = &AddProfile();
    }

    // "GamePlay" names the gameplay scene. Tests pass "GameBonus" to get the catapult stage.
    TStageScene& Stage(const std::string& name = "GamePlay")
    {
        return *new TStageScene(Engine->SpriteEngine.get(), name);
    }
    THero& Hero(TStageTakings takings)
    {
        auto* hero = new THero(Engine->SpriteEngine.get());
        hero->Taken = takings;
        return *hero;
    }
    TPanel& Panel(const std::string& name, bool finished)
    {
        auto* panel = new TPanel(Engine->SpriteEngine.get(), name);
        panel->Finished = finished;
        return *panel;
    }

    TProfile* Profile = nullptr;
};

// With no lives left and a hero with empty takings, the lost life takes Lifes from 0 to -1. It
// clears Continue and waits out the stage with game over as the next command.
TEST_F(StageEndTest, TheLastLifeLostLeadsToGameOver)
{
    Profile->Lifes = 0;
    Profile->Continue = true;
    TStageScene& stage = Stage();
    Hero({});
    EXPECT_EQ(Transcript(cmdLoseContinue), "1: play gui_button.wav | save; 2: close GuiLose | music out | "
                                           "close curtains | play curtain_close.wav; 3: done");
    EXPECT_EQ(Profile->Lifes, -1);
    EXPECT_FALSE(Profile->Continue);
    ASSERT_EQ(stage.Transitions.size(), 1u);
    EXPECT_EQ(stage.Transitions[0].first, kTransitionWait);
    EXPECT_EQ(stage.Transitions[0].second, cmdGameOver);
}

// The hero's third takings field is lives gained. That gives 0 + 2 - 1 = 1, so the game goes on
// and the transition leads to the level command again.
TEST_F(StageEndTest, ALostLifeWithLivesLeftRestartsTheStage)
{
    Profile->Lifes = 0;
    Profile->Continue = true;
    TStageScene& stage = Stage();
    Hero({0, 0, 2, 0});
    Transcript(cmdLoseContinue);
    EXPECT_EQ(Profile->Lifes, 1);
    EXPECT_TRUE(Profile->Continue);
    ASSERT_EQ(stage.Transitions.size(), 1u);
    EXPECT_EQ(stage.Transitions[0].second, cmdLevel);
}

// Each sum is profile plus takings: points 1000 + 250 score + 80 energy + 100 ride bonus, lives 2
// + 1, add-ons 3 + 4. Progress and level each go up by one.
TEST_F(StageEndTest, AGameplayStageTurnsTheHerosTakingsIntoTheProfile)
{
    Profile->Points = 1000;
    Profile->Lifes = 2;
    Profile->BonusAddons = 3;
    Profile->Progress = 5;
    Profile->Level = 5;
    TStageScene& stage = Stage();
    Hero({250, 80, 1, 4});
    Panel("GameplayStatistics", true);
    EXPECT_EQ(Transcript(cmdWinContinue),
              "1: play gui_button.wav | save; 2: close curtains | play curtain_close.wav | "
              "close GuiWin | music out; 3: done");
    // Score and energy, and 100 for ending on horseback.
    EXPECT_EQ(Profile->Points, 1000 + 250 + 80 + 100);
    EXPECT_EQ(Profile->Lifes, 3);
    EXPECT_EQ(Profile->BonusAddons, 7);
    EXPECT_EQ(Profile->Progress, 6);
    EXPECT_EQ(Profile->Level, 6);
    ASSERT_EQ(stage.Transitions.size(), 1u);
    EXPECT_EQ(stage.Transitions[0].first, kTransitionWait);
    EXPECT_EQ(stage.Transitions[0].second, cmdProgressMap);
}

// On foot the points are only 40 + 10 = 50, with no 100 ride bonus. Progress still goes from 7 to
// 8, but the level stays at 6.
TEST_F(StageEndTest, OnFootAndFallingItemsEarnNoRideBonusAndNoLevel)
{
    Profile->Progress = 7;
    Profile->Level = 6;
    Profile->OnFoot = true;
    TStageScene& stage = Stage();
    stage.FallingItems = true;
    Hero({40, 10, 0, 0});
    Transcript(cmdWinContinue);
    EXPECT_EQ(Profile->Points, 50);
    EXPECT_EQ(Profile->Progress, 8);
    EXPECT_EQ(Profile->Level, 6);
}

// With no hero and no panel, winning the last level still counts progress, but the next command is
// the game end instead of the progress map.
TEST_F(StageEndTest, TheLastStageWonLeadsToTheGameEnd)
{
    Profile->Progress = LastLevel;
    TStageScene& stage = Stage();
    Transcript(cmdWinContinue);
    EXPECT_EQ(Profile->Progress, LastLevel + 1);
    ASSERT_EQ(stage.Transitions.size(), 1u);
    EXPECT_EQ(stage.Transitions[0].second, cmdGameEnd);
}

// The first press while the panel counts only finishes the count; the next hands out the reward.
TEST_F(StageEndTest, TheFirstPressWhileCountingOnlyFinishesTheCount)
{
    Profile->Progress = 3;
    TStageScene& stage = Stage();
    Hero({500, 100, 0, 0});
    TPanel& panel = Panel("GameplayStatistics", false);

    // The panel is still counting, so the first press asks it to skip and nothing else happens in
    // that tick.
    Engine->IssueCommand(cmdWinContinue);
    EXPECT_TRUE(Tick().empty());
    EXPECT_TRUE(panel.Skip);
    EXPECT_FALSE(panel.Finished);
    // The second tick finishes the count and ends the command, and it pays nothing out.
    EXPECT_THAT(Tick(), ElementsAre("done"));
    EXPECT_TRUE(panel.Finished);
    EXPECT_EQ(Profile->Progress, 3);
    EXPECT_EQ(Profile->Points, 0);
    EXPECT_TRUE(stage.Transitions.empty());

    // The second press pays 500 + 100 + 100 ride bonus = 700, and Progress goes from 3 to 4.
    Transcript(cmdWinContinue);
    EXPECT_EQ(Profile->Progress, 4);
    EXPECT_EQ(Profile->Points, 700);
    EXPECT_EQ(stage.Transitions.size(), 1u);
}

// A press while the panel counts takes the branch it chose at its first step to the end, even
// when the count finishes by itself in between.
TEST_F(StageEndTest, TheBranchChosenAtTheFirstStepHolds)
{
    Stage();
    TPanel& panel = Panel("GameplayStatistics", false);
    Engine->IssueCommand(cmdWinContinue);
    Tick();
    // The count ends on its own between the two steps, yet the press keeps to the finish-the-count
    // branch. Progress stays at its starting value of 1.
    panel.Finished = true;
    EXPECT_THAT(Tick(), ElementsAre("done"));
    EXPECT_EQ(Profile->Progress, 1);
}

// Mend: a second click on the win button before its window has gone does not pay twice.
TEST_F(StageEndTest, ASecondClickBeforeTheWindowClosesChangesNothing)
{
    Profile->Progress = 3;
    Stage();
    Hero({500, 100, 1, 2});
    Panel("GameplayStatistics", true);
    Engine->IssueCommand(cmdWinContinue);
    Tick();
    // This is the profile as the first press left it, taken after step 1 has paid out.
    const TProfile rewarded = *Profile;
    // Clicked again between step 1 and the window closing.
    Engine->IssueCommand(cmdWinContinue);
    // The repeated press still plays the button and saves, but it pays nothing.
    EXPECT_THAT(Tick(), ElementsAre("play gui_button.wav", "save"));
    Tick();
    // A third press and a full run also leave the points, lives and add-ons as they were, and
    // Progress stays at 4.
    Engine->IssueCommand(cmdWinContinue);
    Transcript(cmdWinContinue);
    EXPECT_EQ(Profile->Points, rewarded.Points);
    EXPECT_EQ(Profile->Lifes, rewarded.Lifes);
    EXPECT_EQ(Profile->BonusAddons, rewarded.BonusAddons);
    EXPECT_EQ(Profile->Progress, 4);
}

// Mend: the same for the lost life.
TEST_F(StageEndTest, ASecondClickOnTheLostLifeCostsNothingMore)
{
    // Two presses on the lost life cost one life only, taking Lifes from 3 to 2.
    Profile->Lifes = 3;
    Stage();
    Engine->IssueCommand(cmdLoseContinue);
    Tick();
    Engine->IssueCommand(cmdLoseContinue);
    Transcript(cmdLoseContinue);
    EXPECT_EQ(Profile->Lifes, 2);
}

// The next stage is a new result: command 79 creates it and clears the mark.
TEST_F(StageEndTest, TheNextStageIsRewardedAgain)
{
    Profile->Progress = 3;
    // The level command can only create a new stage scene if a gameplay factory is registered for
    // it.
    Sequencer->Scenes().Add(TSceneKind::Gameplay, "TStageScene",
                            [](TSprite* parent) { return new TStageScene(parent, ""); });
    Stage();
    Transcript(cmdWinContinue);
    ASSERT_EQ(Profile->Progress, 4);
    // The old stage is killed and the sprite engine clears its dead, so the FindSprite after the
    // level command can only find the new stage.
    Engine->SpriteEngine->FindSprite("GamePlay")->Dead();
    Engine->SpriteEngine->Dead();

    Transcript(cmdLevel);
    ASSERT_NE(Engine->SpriteEngine->FindSprite("GamePlay"), nullptr);
    // The new stage is paid out again, and Progress goes from 4 to 5.
    Transcript(cmdWinContinue);
    EXPECT_EQ(Profile->Progress, 5);
}

TEST_F(StageEndTest, AFallingItemsStageIsCreatedWithItsItemsOn)
{
    // At progress 21 the level command plays Bonus.ogg and creates its stage with falling items
    // on, as the transcript and FallingItems show.
    Profile->Progress = 21;
    TStageScene* created = nullptr;
    // The factory keeps the scene it creates so the test can inspect it after the command.
    Sequencer->Scenes().Add(TSceneKind::Gameplay, "TStageScene", [&created](TSprite* parent) {
        created = new TStageScene(parent, "");
        return created;
    });
    EXPECT_EQ(Transcript(cmdLevel),
              "1: music Bonus.ogg | open GuiGameplay | disable GuiGameplay | "
              "open GuiGameplayReady | darken; 4: open curtains | play curtain_open.wav; "
              "5: done");
    ASSERT_NE(created, nullptr);
    // The level command names the scene "GamePlay" even though the factory left the name empty.
    EXPECT_EQ(created->Name, "GamePlay");
    EXPECT_TRUE(created->FallingItems);
    ASSERT_EQ(created->Transitions.size(), 1u);
    EXPECT_EQ(created->Transitions[0].first, kTransitionFadeIn);
}

// Catapult sums: points 100 + 300 score + 10 a stone for 3 taken plus the profile's 4 add-ons =
// 470. Lives go 1 + 2 = 3, and the add-ons are used up to 0.
TEST_F(StageEndTest, ACatapultStageWinsItsScoreAndTenPointsAStone)
{
    Profile->Points = 100;
    Profile->Lifes = 1;
    Profile->BonusAddons = 4;
    Profile->Progress = 2;
    Profile->Level = 2;
    TStageScene& stage = Stage("GameBonus");
    stage.Taken = {300, 0, 2, 3};
    Panel("GameBonusStatistics", true);
    Transcript(cmdWinContinue);
    EXPECT_EQ(Profile->Points, 100 + 300 + 10 * (3 + 4));
    EXPECT_EQ(Profile->Lifes, 3);
    EXPECT_EQ(Profile->BonusAddons, 0);
    EXPECT_EQ(Profile->Progress, 3);
    EXPECT_EQ(Profile->Level, 3);
    ASSERT_EQ(stage.Transitions.size(), 1u);
    EXPECT_EQ(stage.Transitions[0].second, cmdProgressMap);
}

// The catapult panel is skipped and finished within one run, which requests nothing until "done"
// at step 2. It pays out no progress.
TEST_F(StageEndTest, ACatapultPanelStillCountingIsFinishedFirst)
{
    Stage("GameBonus");
    TPanel& panel = Panel("GameBonusStatistics", false);
    EXPECT_EQ(Transcript(cmdWinContinue), "2: done");
    EXPECT_TRUE(panel.Skip);
    EXPECT_TRUE(panel.Finished);
    EXPECT_EQ(Profile->Progress, 1);
}

// With no stage to read, 50 ticks pass with no requests, the command is never marked done and
// progress stays at 1.
TEST_F(StageEndTest, WithoutAStageTheRewardNeverFinishes)
{
    EXPECT_EQ(Transcript(cmdWinContinue, 50), "");
    EXPECT_FALSE(Engine->CommandDone);
    EXPECT_EQ(Profile->Progress, 1);
}

// A catapult stage alone receives the main-menu transition. When both kinds exist, only the
// gameplay scene receives it.
TEST_F(StageEndTest, LeavingAStageForTheMenuPrefersTheGameplayScene)
{
    TStageScene& bonus = Stage("GameBonus");
    Transcript(cmdBackToMainMenuYes);
    ASSERT_EQ(bonus.Transitions.size(), 1u);
    EXPECT_EQ(bonus.Transitions[0].second, cmdMainMenu);

    TStageScene& stage = Stage("GamePlay");
    TStageScene& other = Stage("GameBonus");
    Transcript(cmdBackToMainMenuYes);
    EXPECT_EQ(stage.Transitions.size(), 1u);
    EXPECT_TRUE(other.Transitions.empty());
}

// A lost game's score is in the best scores before the game over resets the profile, once.
TEST_F(CommandTest, GameOverRecordsTheScoreBeforeTheProfileStartsAgain)
{
    // Game over copies the score into the best scores once, with the profile's name, and only then
    // resets Points to 0. The second entry must not hold the same score.
    AddProfile().Points = 1000000;
    Transcript(cmdGameOver);
    EXPECT_EQ(Profiles->Current()->Points, 0);
    EXPECT_EQ(Profiles->HighScores[0].Points, 1000000);
    EXPECT_EQ(Profiles->HighScores[0].Name, Profiles->Current()->Name);
    EXPECT_NE(Profiles->HighScores[1].Points, 1000000);
}

} // namespace
