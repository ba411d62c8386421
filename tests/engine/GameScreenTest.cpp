/*
 * Checks the game screen's transitions on a bare engine whose pictures have known sizes, so that
 * positions, scales and alphas can be traced tick by tick. TVNGameScreen makes a border and a
 * full-screen veil at once, and makes the curtain pieces, two drapes and a centre, only when
 * asked, finding them again by fixed names. Curtain calls reuse the pieces still present and make
 * only what is missing, so no name is held by two sprites. The veil's show, hide and pulse
 * requests start from its current alpha, and a particle shower can be added at a chosen Z. Every
 * test ends with the screen released and the bare engine's error list checked.
 */
#include "engine/VNEngine.h"
#include "flow/VNFadeScreen.h"
#include "flow/VNGameCenterCurtain.h"
#include "flow/VNGameCurtain.h"
#include "flow/VNGameScreen.h"
#include "particles/VNParticleSystem.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Width of each drape picture. Drapes slide 10 pixels a tick, so crossing this width takes 40
// ticks.
constexpr int kDrapeWidth = 400;
// Side of the square centre picture.
constexpr int kCentreSize = 420;

// The transitions made on a bare engine over pictures of known sizes.
class GameScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Bare.AddPicture("screen_border.engine", 800, 600);
        Bare.AddPicture("screen_fader.engine", 80, 60);
        Bare.AddPicture("screen_curtainl.engine", kDrapeWidth, 600);
        Bare.AddPicture("screen_curtainr.engine", kDrapeWidth, 600);
        Bare.AddPicture("screen_curtainc.engine", kCentreSize, kCentreSize);
        Bare.AddPicture("dust.particle", 16, 16);
        Bare.AddPicture("firework.particle", 16, 16);
        // Built after the pictures are added, since the screen makes its border and veil from them
        // at once.
        Screen = std::make_unique<TVNGameScreen>(*Engine);
    }

    void TearDown() override
    {
        // The screen is released before the check, so errors raised while tearing down are counted
        // too.
        Screen.reset();
        EXPECT_TRUE(Bare.Errors.empty()) << Bare.Errors.front();
    }

    void Tick(int ticks = 1) { Bare.Tick(ticks); }

    TSprite* Find(const char* name) const { return Bare.Find(name); }
    // dynamic_cast gives null both when no sprite has the name and when the sprite is of another
    // type, so one ASSERT_NE covers both cases.
    TVNGameCurtain* Drape(const char* name) const { return dynamic_cast<TVNGameCurtain*>(Find(name)); }
    TVNGameCenterCurtain* Centre() const
    {
        return dynamic_cast<TVNGameCenterCurtain*>(Find(TVNGameScreen::kCurtainCentre));
    }
    TVNFadeScreen* Fader() const { return dynamic_cast<TVNFadeScreen*>(Find(TVNGameScreen::kFader)); }

    int CountNamed(const std::string& name) const { return Bare.CountNamed(name); }

    // Ticks until the sprite of that name is gone (freed by the dead pass), or 0 within `limit`.
    int TicksUntilGone(const char* name, int limit)
    {
        // Counted from 1, so N means the sprite was gone after the Nth tick from the call.
        for (int tick = 1; tick <= limit; ++tick) {
            Tick();
            if (Find(name) == nullptr) {
                return tick;
            }
        }
        return 0;
    }

    TBareEngine Bare;
    std::unique_ptr<TVNGameScreen> Screen;
};

TEST_F(GameScreenTest, MakesAHiddenBorderAndAVeilOverTheWholeScreen)
{
    auto* border = dynamic_cast<TFaderSprite*>(Find(TVNGameScreen::kBorder));
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->ImageName(), "screen_border.engine");
    // The border sits above the veil, 50 over 49, and starts hidden.
    EXPECT_EQ(border->Z(), 50);
    EXPECT_FALSE(border->Visible);
    EXPECT_EQ(border->Alpha, 0);

    TVNFadeScreen* fader = Fader();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->Z(), 49);
    // The 80×60 pattern is scaled to 840×630, a factor of 10.5 each way, a little larger than the
    // 800×600 screen.
    EXPECT_FLOAT_EQ(fader->ScaleX * fader->PatternWidth(), 840);
    EXPECT_FLOAT_EQ(fader->ScaleY * fader->PatternHeight(), 630);
    Tick();
    // After one tick the veil is still at alpha 0 and invisible, because it is shown only when
    // asked.
    EXPECT_EQ(fader->Alpha, 0);
    EXPECT_FALSE(fader->Visible);
    // No curtain until one is asked for.
    EXPECT_EQ(Find(TVNGameScreen::kCurtainLeft), nullptr);
}

TEST_F(GameScreenTest, ReleasesTheBorderAndTheVeilWhenItGoes)
{
    Screen.reset();
    // Release only marks the sprites dead; this tick lets the dead pass free them.
    Tick();
    EXPECT_EQ(Find(TVNGameScreen::kBorder), nullptr);
    EXPECT_EQ(Find(TVNGameScreen::kFader), nullptr);
}

TEST_F(GameScreenTest, ClosingSlidesNewDrapesInFromBothEdgesAndStopsThemThere)
{
    Screen->CloseCurtains();
    TVNGameCurtain* left = Drape(TVNGameScreen::kCurtainLeft);
    TVNGameCurtain* right = Drape(TVNGameScreen::kCurtainRight);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The drapes start just off the screen: the left at -400 ends flush at 0, and the right at 800
    // ends at 400.
    EXPECT_FLOAT_EQ(left->X, -kDrapeWidth);
    EXPECT_FLOAT_EQ(right->X, 800);
    EXPECT_EQ(left->Z(), 200);
    EXPECT_EQ(Centre()->Z(), 201);

    // Thirty-nine ticks at 10 pixels give -400 + 390 = -10 and 800 - 390 = 410; the 40th tick
    // reaches 0 and 400.
    Tick(39);
    EXPECT_FLOAT_EQ(left->X, -10);
    EXPECT_FLOAT_EQ(right->X, 410);
    Tick();
    EXPECT_FLOAT_EQ(left->X, 0);
    EXPECT_FLOAT_EQ(right->X, 800 - kDrapeWidth);
    // Thirty more ticks show that the drapes stop at their ends rather than overshoot.
    Tick(30);
    EXPECT_FLOAT_EQ(left->X, 0);
    EXPECT_FLOAT_EQ(right->X, 800 - kDrapeWidth);
    // Faded in at speed 4 on the way.
    EXPECT_EQ(left->Alpha, 255);
    EXPECT_EQ(right->Alpha, 255);
}

TEST_F(GameScreenTest, TheCentreGrowsInFromOneAndAHalfAndSettlesOnce)
{
    Screen->CloseCurtains();
    TVNGameCenterCurtain* centre = Centre();
    ASSERT_NE(centre, nullptr);
    EXPECT_FLOAT_EQ(centre->X, 400);
    EXPECT_FLOAT_EQ(centre->Y, 300);
    EXPECT_EQ(centre->DrawType, kDrawTypeRotated);
    EXPECT_FLOAT_EQ(centre->ScaleX, 1.5f);
    EXPECT_TRUE(centre->Active);
    EXPECT_EQ(centre->Text, "Loading...");

    // Scale drops 0.01 a tick: 1.5 - 10×0.01 = 1.4, and it reaches 1.0 after 50 ticks and stays
    // there.
    Tick(10);
    EXPECT_NEAR(centre->ScaleX, 1.4f, 1e-4);
    // The sound plays only once the centre settles, so not yet at 1.4.
    EXPECT_FALSE(centre->SoundPlayed);
    Tick(60);
    EXPECT_FLOAT_EQ(centre->ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(centre->ScaleY, 1.0f);
    EXPECT_TRUE(centre->SoundPlayed);
    EXPECT_EQ(centre->Alpha, 255); // speed 2: 50 ticks
}

TEST_F(GameScreenTest, PlacingClosedPutsTheDrapesOverTheScreenAtOnce)
{
    Screen->PlaceCurtainsClosed();
    TVNGameCurtain* left = Drape(TVNGameScreen::kCurtainLeft);
    TVNGameCurtain* right = Drape(TVNGameScreen::kCurtainRight);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Placing closed has no slide: the drapes are at their end positions before any tick.
    EXPECT_FLOAT_EQ(left->X, 0);
    EXPECT_FLOAT_EQ(right->X, 800 - kDrapeWidth);
    Tick(50); // the scenes' fade speed, 2
    EXPECT_EQ(left->Alpha, 255);
    EXPECT_EQ(Centre()->Alpha, 255);
    EXPECT_FLOAT_EQ(Centre()->ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(left->X, 0);
    EXPECT_FALSE(Centre()->Active); // no "Loading..." under a curtain that was never drawn shut
}

// Which drape to open, and where placing the curtain closed puts it.
struct TDrapeCase {
    const char* Name;
    float StartX;
};

void PrintTo(const TDrapeCase& c, std::ostream* out)
{
    *out << c.Name;
}

class GameScreenDrapeOpening : public GameScreenTest, public testing::WithParamInterface<TDrapeCase>
{
};

// 400 pixels at 10 a tick: off the screen, and released, on the 40th tick.
TEST_P(GameScreenDrapeOpening, IsReleasedOnTheFortiethTick)
{
    Screen->PlaceCurtainsClosed();
    TVNGameCurtain* drape = Drape(GetParam().Name);
    ASSERT_NE(drape, nullptr);
    EXPECT_FLOAT_EQ(drape->X, GetParam().StartX);
    // Opening runs from X 0 to -400, or from 400 to 800: 400 pixels either way.
    Screen->OpenCurtains();
    EXPECT_TRUE(drape->Opening);
    EXPECT_EQ(TicksUntilGone(GetParam().Name, 100), 40);
}

INSTANTIATE_TEST_SUITE_P(BothSides, GameScreenDrapeOpening,
                         testing::Values(TDrapeCase{TVNGameScreen::kCurtainLeft, 0},
                                         TDrapeCase{TVNGameScreen::kCurtainRight, 800 - kDrapeWidth}));

TEST_F(GameScreenTest, OpeningShrinksTheCentreAwayAsItFadesOut)
{
    Screen->PlaceCurtainsClosed();
    // Sixty ticks, so the placed curtain has finished fading in before it opens.
    Tick(60);
    Screen->OpenCurtains();
    TVNGameCenterCurtain* centre = Centre();
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->Hiding);
    Tick();
    // Shrinking runs at the same 0.01 a tick as growing, starting from 1.0.
    EXPECT_NEAR(centre->ScaleX, 0.99f, 1e-4);
    // Fading out at speed 4, it is transparent, and released, on its 25th tick.
    EXPECT_EQ(TicksUntilGone(TVNGameScreen::kCurtainCentre, 100), 24);
}

TEST_F(GameScreenTest, OpeningWithNoCurtainFirstPlacesOneClosed)
{
    // With no curtain present, opening first places one closed, so the drape starts at X 0 and
    // needs the full 40 ticks.
    Screen->OpenCurtains();
    ASSERT_NE(Drape(TVNGameScreen::kCurtainLeft), nullptr);
    EXPECT_FLOAT_EQ(Drape(TVNGameScreen::kCurtainLeft)->X, 0);
    EXPECT_TRUE(Drape(TVNGameScreen::kCurtainLeft)->Opening);
    EXPECT_TRUE(Centre()->Hiding);
    EXPECT_EQ(TicksUntilGone(TVNGameScreen::kCurtainLeft, 100), 40);
}

// The centre is gone after 25 ticks, the drapes after 40: in between only the drapes are acted on.
TEST_F(GameScreenTest, OpeningAHalfOpenCurtainActsOnThePiecesLeft)
{
    Screen->PlaceCurtainsClosed();
    Screen->OpenCurtains();
    // After 30 ticks the centre has gone (25 ticks), but the left drape is still there at -300.
    Tick(30);
    ASSERT_EQ(Centre(), nullptr);
    ASSERT_NE(Drape(TVNGameScreen::kCurtainLeft), nullptr);

    Screen->OpenCurtains();
    EXPECT_EQ(Centre(), nullptr); // placing closed makes nothing while pieces remain
    // The drape keeps its place: from -300 there are 100 pixels left, which is 10 ticks at 10 a
    // tick.
    EXPECT_FLOAT_EQ(Drape(TVNGameScreen::kCurtainLeft)->X, -300);
    EXPECT_EQ(TicksUntilGone(TVNGameScreen::kCurtainLeft, 100), 10);
}

TEST_F(GameScreenTest, ClosingAClosedCurtainRestartsTheFadeButNotTheSlide)
{
    Screen->CloseCurtains();
    Tick(70);
    TVNGameCurtain* left = Drape(TVNGameScreen::kCurtainLeft);
    Screen->CloseCurtains();
    // The same sprite is kept, not replaced by a new one.
    EXPECT_EQ(Drape(TVNGameScreen::kCurtainLeft), left);
    Tick();
    // Already at 0, the drape does not slide in again.
    EXPECT_FLOAT_EQ(left->X, 0);
    // Its alpha is below 255 after one tick, because the fade started over.
    EXPECT_LT(left->Alpha, 255);
    // The centre restarts its grow from 1.5, and one tick takes it 0.01 smaller.
    EXPECT_FLOAT_EQ(Centre()->ScaleX, 1.49f);
}

// Closing while the drapes of an opening are still on their way out brings those same drapes
// back; only the missing centre is made again, so no name is held by two pieces.
TEST_F(GameScreenTest, ClosingDuringAnOpeningMakesOnlyTheMissingPieces)
{
    Screen->PlaceCurtainsClosed();
    Screen->OpenCurtains();
    // After 30 ticks of opening, the left drape is at -300 and the centre has been freed.
    Tick(30);
    TVNGameCurtain* left = Drape(TVNGameScreen::kCurtainLeft);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(Centre(), nullptr);

    // Closing reuses both drapes and makes only a new centre.
    Screen->CloseCurtains();
    for (const char* name :
         {TVNGameScreen::kCurtainLeft, TVNGameScreen::kCurtainRight, TVNGameScreen::kCurtainCentre}) {
        // A second piece made under a name already held would give a count of 2.
        EXPECT_EQ(CountNamed(name), 1) << name;
    }
    EXPECT_EQ(Drape(TVNGameScreen::kCurtainLeft), left);
    Tick(30);
    // Thirty ticks at 10 a tick bring the left drape back from -300 to 0.
    EXPECT_FLOAT_EQ(left->X, 0);
    EXPECT_FLOAT_EQ(Drape(TVNGameScreen::kCurtainRight)->X, 800 - kDrapeWidth);
}

TEST_F(GameScreenTest, APulseShowsTheVeilForItsTicksThenFadesItOut)
{
    // A pulse fades the veil in, holds it until 60 ticks have passed since the call, then fades it
    // out.
    Screen->PulseFader(60);
    TVNFadeScreen* fader = Fader();
    Tick(24);
    EXPECT_LT(fader->Alpha, 255);
    Tick();
    EXPECT_EQ(fader->Alpha, 255); // twice the fade speed: 4 a tick
    EXPECT_TRUE(fader->Visible);
    // After 25 + 35 = 60 ticks the hold ends with the veil still full and Pulsing cleared.
    Tick(35);
    EXPECT_EQ(fader->Alpha, 255);
    EXPECT_FALSE(fader->Pulsing);
    Tick();
    // Fading out drops 10 a tick: 245 after the first tick and 15 after 23 more; the next tick
    // clamps it to 0 and hides the veil.
    EXPECT_EQ(fader->Alpha, 245);
    Tick(23);
    EXPECT_GT(fader->Alpha, 0);
    Tick();
    EXPECT_EQ(fader->Alpha, 0);
    EXPECT_FALSE(fader->Visible);
}

TEST_F(GameScreenTest, ShowingTheVeilDuringAPulseKeepsItUp)
{
    Screen->PulseFader(10);
    Tick(5);
    // Showing during the pulse cancels its end, so the veil is still full 100 ticks later.
    Screen->ShowFader();
    Tick(100);
    EXPECT_EQ(Fader()->Alpha, 255);
    Screen->HideFader();
    Tick(25);
    EXPECT_EQ(Fader()->Alpha, 0);
}

TEST_F(GameScreenTest, APulseCutShortByHidingLetsTheVeilBeShownAgain)
{
    Screen->PulseFader(60);
    Tick(30);
    // Hiding cuts the pulse short, and the later Show must not be undone by the pulse's old end.
    Screen->HideFader();
    Tick(5);
    Screen->ShowFader();
    Tick(30);
    EXPECT_EQ(Fader()->Alpha, 255);
}

TEST_F(GameScreenTest, APulseOfNoLengthStillEnds)
{
    // With no length the pulse still finishes: within 60 ticks the veil is back at 0 and Pulsing
    // is cleared.
    Screen->PulseFader(0);
    Tick(60);
    EXPECT_EQ(Fader()->Alpha, 0);
    EXPECT_FALSE(Fader()->Pulsing);
}

// Asking for the state the veil is already in never flashes it the other way first.
TEST_F(GameScreenTest, TheVeilFadesFromWhereItIs)
{
    Tick();
    // Hiding a veil that is already at 0 keeps it at 0 on every tick.
    Screen->HideFader();
    for (int tick = 0; tick < 30; ++tick) {
        Tick();
        ASSERT_EQ(Fader()->Alpha, 0) << "tick " << tick;
    }
    Screen->ShowFader();
    Tick(10);
    const int halfWay = Fader()->Alpha;
    // Ten ticks of showing give 102; the second Show then continues to 112 instead of starting
    // again from 0.
    EXPECT_EQ(halfWay, 102);
    Screen->ShowFader();
    Tick();
    EXPECT_EQ(Fader()->Alpha, 112);
    Tick(30);
    // Showing a veil that is already full holds it at 255.
    Screen->ShowFader();
    for (int tick = 0; tick < 30; ++tick) {
        Tick();
        ASSERT_EQ(Fader()->Alpha, 255) << "tick " << tick;
    }
    // A pulse on a full veil holds at 255, and once its 5 ticks have passed it falls by 10 to 245.
    Screen->PulseFader(5);
    Tick();
    EXPECT_EQ(Fader()->Alpha, 255);
    Tick(5);
    EXPECT_EQ(Fader()->Alpha, 245);
}

// The expected shower for each mode: particles added per tick, their picture, how long they hold,
// and their fade step.
struct TShowerCase {
    int Mode;
    int PerTick;
    const char* Picture;
    int HoldTicks;
    int FadeStep;
};

void PrintTo(const TShowerCase& c, std::ostream* out)
{
    *out << "mode " << c.Mode;
}

class GameScreenShower : public GameScreenTest, public testing::WithParamInterface<TShowerCase>
{
protected:
    // Keeps only the particles among the sprite engine's items, leaving out the border and the
    // veil.
    std::vector<TVNParticleSimple*> ShowerParticles() const
    {
        std::vector<TVNParticleSimple*> particles;
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            if (auto* particle = dynamic_cast<TVNParticleSimple*>(Engine->SpriteEngine->Items(i))) {
                particles.push_back(particle);
            }
        }
        return particles;
    }
};

TEST_P(GameScreenShower, AddsItsParticlesEveryTickAtTheGivenZUntilStopped)
{
    const TShowerCase& shower = GetParam();
    // Z 202 puts the particles above the curtain pieces, which are at 200 and 201.
    Screen->SetFaderEffect(shower.Mode, 202);
    Tick();
    std::vector<TVNParticleSimple*> particles = ShowerParticles();
    ASSERT_EQ(static_cast<int>(particles.size()), shower.PerTick);
    for (const TVNParticleSimple* particle : particles) {
        EXPECT_EQ(particle->Z(), 202);
        EXPECT_EQ(particle->PictureName, shower.Picture);
        EXPECT_EQ(particle->HoldTicks, shower.HoldTicks);
        EXPECT_EQ(particle->FadeStep, shower.FadeStep);
        EXPECT_GE(particle->Direction, 192); // all rise
        EXPECT_LE(particle->Direction, 254);
    }
    Tick(2);
    // None has expired after 3 ticks, so the counts add up to 3 × PerTick.
    EXPECT_EQ(static_cast<int>(ShowerParticles().size()), 3 * shower.PerTick);

    Screen->StopFaderEffect();
    const size_t before = ShowerParticles().size();
    Tick();
    // Once stopped, the shower adds no particles; the existing ones may only expire.
    EXPECT_LE(ShowerParticles().size(), before);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameScreenShower,
                         testing::Values(TShowerCase{1, 2, "dust.particle", 30, 5},
                                         TShowerCase{2, 2, "firework.particle", 20, 5},
                                         TShowerCase{3, 4, "dust.particle", 20, 1}));

TEST_F(GameScreenTest, AShowerKeepsFallingWhileTheVeilIsHidden)
{
    Screen->SetFaderEffect(kFaderEffectRisingDust, 202);
    Tick(3);
    EXPECT_EQ(Fader()->Alpha, 0);
    // The border and the veil plus 2 particles for each of the 3 ticks; the veil stays at 0
    // because only the effect was started.
    EXPECT_EQ(Engine->SpriteEngine->Count(), 2 + 6);
}

TEST_F(GameScreenTest, EveryOperationLeavesOutAMissingVeil)
{
    // The veil is released from outside the screen, and one tick frees it.
    Fader()->Release();
    Tick();
    ASSERT_EQ(Fader(), nullptr);
    // Each call on the missing veil must make nothing, including the shower, which leaves the
    // border as the only sprite.
    Screen->ShowFader();
    Screen->HideFader();
    Screen->PulseFader(60);
    Screen->SetFaderEffect(1, 202);
    Screen->StopFaderEffect();
    Tick(3);
    EXPECT_EQ(Engine->SpriteEngine->Count(), 1); // the border alone
}

} // namespace
