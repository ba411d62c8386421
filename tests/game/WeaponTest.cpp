#include "tests/game/HudTestLevel.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace lance_test;

// The hero stands at level x 200 facing right; his lance reaches 35 to 85 pixels in front of him.
constexpr float kInReach = 270;
constexpr float kBoxY = 460;

std::string Box(int index, const std::string& name, int spriteType, int collideType, float x,
                const std::string& extra = "")
{
    return "[Box" + std::to_string(index) + "]\nName=" + name +
           "\nImageName=" + (spriteType == 5 ? "crate.level" : "gate.level") +
           "\nSpriteType=" + std::to_string(spriteType) + "\nStaticX=" + std::to_string(static_cast<int>(x)) +
           "\nStaticY=" + std::to_string(static_cast<int>(kBoxY)) +
           "\nCollideType=" + std::to_string(collideType) + "\nBodyWidth=40\nBodyHeight=40\n" + extra;
}

class WeaponTest : public TLevelFixture
{
protected:
    // The level with `boxes`, the hero landed and on foot.
    void StartOnFoot(const std::string& boxes, int count, const std::string& links = "")
    {
        StartStanding(Level(boxes, count, links));
        Hero().SetOnFoot(true);
        ASSERT_TRUE(Hero().LoadPlayerAnimations());
        Hero().FaceRight();
    }

    // A standing attack asked for with the mouse, played to its end.
    void Attack()
    {
        Hero().MouseAction = kIntentAttack;
        Run(1);
        ASSERT_EQ(Hero().State, kPlayerAttack);
        Run(30);
    }

    TBox* BoxNamed(const std::string& name) const { return Find<TBox>(name); }
};

TEST_F(WeaponTest, TheReachGrowsThreeATickFromItsFirstTickAndStopsAt50)
{
    StartOnFoot("", 0);
    Hero().MouseAction = kIntentAttack;
    Run(1);
    EXPECT_EQ(Weapon().Reach, 3);
    std::vector<int32_t> reaches;
    for (int tick = 0; tick < 18; ++tick) {
        Run(1);
        reaches.push_back(Weapon().Reach);
    }
    EXPECT_EQ(reaches[14], 48);
    EXPECT_EQ(reaches[15], 51);
    EXPECT_EQ(reaches[16], 50);
    EXPECT_EQ(reaches[17], 50);
}

TEST_F(WeaponTest, AnEnemyDiesToTheLanceFor15Points)
{
    StartOnFoot(Box(3, "wolf", 5, 4, kInReach), 1);
    Attack();
    EXPECT_EQ(BoxNamed("wolf"), nullptr);
    EXPECT_EQ(Hero().Score, 15);
    EXPECT_EQ(Hero().Energy, 100);
}

TEST_F(WeaponTest, AnEnemyOutOfReachLives)
{
    StartOnFoot(Box(3, "wolf", 5, 4, 400), 1);
    Attack();
    ASSERT_NE(BoxNamed("wolf"), nullptr);
    EXPECT_EQ(Hero().Score, 0);
}

// Two kills within 70 ticks earn 10 points more, once.
TEST_F(WeaponTest, TwoEnemiesAtOnceAreADoubleAttack)
{
    StartOnFoot(Box(3, "wolf", 5, 4, kInReach) + Box(4, "boar", 5, 4, kInReach + 5), 2);
    Attack();
    EXPECT_EQ(BoxNamed("wolf"), nullptr);
    EXPECT_EQ(BoxNamed("boar"), nullptr);
    EXPECT_EQ(Hero().Score, 15 + 15 + 10);
    EXPECT_EQ(Weapon().ComboActive, 0);
    EXPECT_EQ(Weapon().ComboHits, 0);
}

TEST_F(WeaponTest, TheDoubleAttackWindowClosesAfter70Ticks)
{
    StartOnFoot(Box(3, "wolf", 5, 4, kInReach), 1);
    Attack();
    ASSERT_EQ(Weapon().ComboActive, 1);
    Run(70);
    EXPECT_EQ(Weapon().ComboActive, 0);
    EXPECT_EQ(Weapon().ComboHits, 0);
    EXPECT_EQ(Hero().Score, 15);
}

TEST_F(WeaponTest, ABlockerBreaks)
{
    StartOnFoot(Box(3, "gate", 9, 22, kInReach), 1);
    Attack();
    EXPECT_EQ(BoxNamed("gate"), nullptr);
}

// The riderless horse standing in a blocker keeps it whole.
TEST_F(WeaponTest, ABlockerTheHorseStandsInStays)
{
    StartOnFoot(Box(3, "gate", 9, 22, kInReach), 1);
    auto* horse = Find<TVNCameraSprite>("GameplayHorse");
    horse->LevelX = kInReach + 20;
    horse->LevelY = kBoxY;
    horse->Visible = true;
    Attack();
    ASSERT_NE(BoxNamed("gate"), nullptr);
    EXPECT_EQ(BoxNamed("gate")->Active, 1);
}

struct TObstacleCase {
    const char* Name;
    int CollideType;
};

class WeaponObstacleTest : public WeaponTest, public testing::WithParamInterface<TObstacleCase>
{
};

// Breakable walls and animated obstacles play their animation once and are done with; they stay
// in the level.
TEST_P(WeaponObstacleTest, AnAnimatedObstaclePlaysOnce)
{
    StartOnFoot(Box(3, "gate", 9, GetParam().CollideType, kInReach, "Frames=4\nSpeed=10\n"), 1);
    TBox* gate = BoxNamed("gate");
    ASSERT_FALSE(gate->DoAnimate);
    Attack();
    ASSERT_EQ(BoxNamed("gate"), gate);
    EXPECT_EQ(gate->Active, 0);
    EXPECT_FALSE(gate->AnimLooped);
    EXPECT_EQ(gate->PatternIndex, 3);
    Run(100);
    EXPECT_EQ(gate->PatternIndex, 3);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, WeaponObstacleTest,
                         testing::Values(TObstacleCase{"LanceAnimated", 23}, TObstacleCase{"Breakable", 36}),
                         [](const testing::TestParamInfo<TObstacleCase>& info) { return info.param.Name; });

TEST_F(WeaponTest, AButtonLowersItsDrawbridgeOnce)
{
    const std::string boxes =
        Box(3, "button", 9, 24, kInReach) +
        "[Box4]\nName=bridge\nImageName=crate.level\nSpriteType=2\nStaticX=900\nStaticY=400\n"
        "CollideType=25\nBodyWidth=200\nBodyHeight=20\n";
    StartOnFoot(boxes, 2, "[JointsEx]\nCount=1\n[JointEx0]\nJointType=0\nBox1Name=button\nBox2Name=bridge\n");
    TBox* bridge = BoxNamed("bridge");
    ASSERT_NE(bridge, nullptr);
    ASSERT_GT(bridge->Angle, 1);
    Hero().MouseAction = kIntentAttack;
    for (int tick = 0; tick < 30 && BoxNamed("button")->Active != 0; ++tick)
        Run(1);
    EXPECT_EQ(BoxNamed("button")->Active, 0);
    Run(300);
    EXPECT_FLOAT_EQ(bridge->Angle, 0);
}

// Riding, only the horseshoe makes a jump a stomp.
TEST_F(WeaponTest, ARiderStompsEnemiesOnlyWithTheHorseshoe)
{
    StartStanding(Level(Box(3, "wolf", 5, 4, 600), 1));
    TVNMyPlayer& hero = Hero();
    ASSERT_FALSE(hero.OnFoot());
    hero.State = kPlayerFall;
    Weapon().DoCollision(BoxNamed("wolf"));
    EXPECT_EQ(BoxNamed("wolf")->Active, 1);
    hero.HorseshoeActive = 1;
    Weapon().DoCollision(BoxNamed("wolf"));
    EXPECT_EQ(BoxNamed("wolf")->Active, 0);
    EXPECT_EQ(hero.Score, 15);
}

// The lance's body swings in front of the hero while he attacks and is left to the world after.
TEST_F(WeaponTest, TheBodySwingsInFrontOfTheHeroDuringAnAttack)
{
    StartOnFoot("", 0);
    auto& body = *Find<TVNMyWeaponBody>(TVNMyWeaponBody::kName);
    Hero().MouseAction = kIntentAttack;
    Run(5);
    ASSERT_EQ(Hero().State, kPlayerAttack);
    EXPECT_TRUE(body.Bound);
    EXPECT_EQ(body.SwingTicks, 5);
    EXPECT_FLOAT_EQ(body.Body()->GetPosition().X, std::round(Hero().LevelX) + 40);
    EXPECT_NEAR(std::abs(body.Body()->GetRotation()), 0.5f, 0.2f);
    Run(30);
    EXPECT_FALSE(body.Bound);
}

struct TJumpAttackCase {
    const char* Name;
    bool FacingLeft;
    float SwingSign;
};

void PrintTo(const TJumpAttackCase& c, std::ostream* out)
{
    *out << c.Name;
}

class WeaponJumpAttackTest : public WeaponTest, public testing::WithParamInterface<TJumpAttackCase>
{
};

// Only the standing attacks pick a side to swing to; an attack in the air swings the way the last
// standing one did.
TEST_P(WeaponJumpAttackTest, TheBodySwingsTheWayTheLastStandingAttackDid)
{
    const TJumpAttackCase& c = GetParam();
    StartOnFoot("", 0);
    auto& body = *Find<TVNMyWeaponBody>(TVNMyWeaponBody::kName);
    for (int attack = 0; attack < 10 && body.FirstAttack != 1; ++attack)
        Attack();
    ASSERT_EQ(body.FirstAttack, 1) << "no standing attack played the first animation";
    if (c.FacingLeft)
        Hero().FaceLeft();
    // The intents are set by hand here: no steering turns them into walks toward a click.
    Hero().Steering.reset();
    Hero().MouseAction = kIntentJump;
    Run(3);
    ASSERT_EQ(Hero().State, kPlayerJump);
    Hero().MouseAction = kIntentJumpAttack;
    Run(5);
    ASSERT_EQ(Hero().State, kPlayerAttackJump);
    EXPECT_EQ(body.SwingTicks, 5);
    EXPECT_EQ(body.FirstAttack, 1);
    // Five ticks of swing at a tenth of a radian each; the world step nudges the body a little.
    EXPECT_NEAR(body.Body()->GetRotation(), c.SwingSign * 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(BothWays, WeaponJumpAttackTest,
                         testing::Values(TJumpAttackCase{"FacingRight", false, 1},
                                         TJumpAttackCase{"FacingLeft", true, -1}),
                         [](const testing::TestParamInfo<TJumpAttackCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
