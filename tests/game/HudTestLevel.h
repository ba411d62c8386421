#pragma once

// A small level played on a bare engine, with the hero's HUD, lance, lance body and mouse
// steering put beside him the way the level scene does: for the HUD, statistics, lance and
// mouse steering tests.

#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNCameraSprite.h"
#include "game/VNGameplay.h"
#include "game/VNHud.h"
#include "game/VNMouseSteering.h"
#include "game/VNMyPlayer.h"
#include "game/VNMyWeapon.h"
#include "game/VNMyWeaponBody.h"
#include "physics/HGEWorld.h"
#include "platform/ImageStore.h"
#include "platform/Keyboard.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace lance_test
{

// The hero's picture: ten patterns of 100 × 120, so H is 120 and Wp 100.
inline constexpr int kHeroWidth = 100;
inline constexpr int kHeroHeight = 120;
// Ground from x 0 to 1600 with its top at y 480; the hero stands on it at y 430.
inline constexpr float kGroundTop = 480;
inline constexpr float kStandingY = kGroundTop - kHeroHeight / 2.0f + 10;

// Every animation of both sets: ten frames at half a frame a tick, so an attack lasts 20 ticks.
inline std::string PlayerSet(const std::string& picture)
{
    std::string text;
    for (const char* section :
         {"Player_Stand",      "Player_Crouch",      "Player_Jump",         "Player_Walk",
          "Player_Die",        "Player_Win",         "Player_Fall",         "Player_LookUp",
          "Player_LongStand",  "Player_WalkToStand", "Player_Crouchwalk",   "Player_Climb",
          "Player_JumpToHang", "Player_Hang",        "Player_Hangwalk",     "Player_Attack1",
          "Player_Attack2",    "Player_AttackHang",  "Player_AttackCrouch", "Player_AttackJump"})
        text += std::string("[") + section + "]\nImageName=" + picture + "\nFrames=10\nSpeed=5\n";
    return text;
}

// A ground block, the start marker at (200, 400) and the exit at (1400, 440), then `boxes`
// (numbered from 3, their count given by `extra`).
inline std::string Level(const std::string& boxes = "", int extra = 0, const std::string& links = "")
{
    return "[Sky]\nImageName=sky.sky\n[Background]\nImageName=nil.level\n[Box]\nCount=" +
           std::to_string(3 + extra) +
           "\n[Box0]\nName=ground\nImageName=crate.level\nSpriteType=2\nStaticX=800\nStaticY=500\n"
           "CollideType=0\nBodyWidth=1600\nBodyHeight=40\n"
           "[Box1]\nName=start\nImageName=crate.level\nSpriteType=4\nStaticX=200\nStaticY=400\n"
           "[Box2]\nName=exit\nImageName=crate.level\nSpriteType=8\nStaticX=1400\nStaticY=440\nCollideType="
           "20\n" +
           boxes + links;
}

class TLevelFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"nil.engine", "nil.level", "sky.sky", "dust.particle", "hitenemy.particle",
                                 "points.particle", "buttons.particle", "edit.particle", "firework.particle"})
            Bare.AddPicture(name, 8, 8);
        Bare.AddPicture("crate.level", 40, 40);
        Bare.AddPicture("horse.player", 120, 100);
        Bare.AddStrip("foot.player", kHeroWidth, kHeroHeight, 10);
        Bare.AddStrip("ride.player", kHeroWidth, kHeroHeight, 10);
        Bare.AddStrip("gate.level", 40, 80, 4);
        Bare.AddPicture("hud_down.hud", 800, 600);
        Bare.AddPicture("hud_up.hud", 800, 600);
        Bare.AddPicture("hud_energy.hud", 20, 514);
        Bare.AddPicture("hud_road.hud", 24, 514);
        Bare.AddPicture("horseshoe.level", 50, 50);
        EXPECT_TRUE(Bare.AddProfiles(Folder.File("profiles.sav")).CreateProfile("Ada"));
        // An ordinary stage the hero rides into.
        Profile().Progress = 8;
        Profile().Level = 7;
        std::filesystem::create_directories(Folder.File("data/maps"));
        WriteContainer("data/player.plm", "player.ini", PlayerSet("ride.player"));
        WriteContainer("data/player2.plm", "player.ini", PlayerSet("foot.player"));
        Cursor = std::make_unique<TVNCursor>(*Engine);
        ::MouseX = 400;
        ::MouseY = 300;
    }

    void TearDown() override
    {
        ::MouseX = 0;
        ::MouseY = 0;
    }

    TProfile& Profile() const { return *Engine->Profiles->Current(); }

    void WriteContainer(const std::string& file, const std::string& stream, const std::string& text) const
    {
        THKStreams writer;
        writer.AddText(stream, text);
        writer.SaveToFile(Folder.File(file));
    }

    // The level scene on `level`, faded in and unpaused; the scene makes the HUD, the lance and
    // its body, and the hero steers by this fixture's pointer.
    void Start(const std::string& level = Level())
    {
        WriteContainer("data/maps/level0-" + std::to_string(Profile().Progress) + ".vnc", "map.ini", level);
        auto* scene = new TVNGameplay(Engine->SpriteEngine.get());
        scene->StartTransition(kTransitionFadeIn, 0);
        PlaceOnScreen();
        Hero().Steering = std::make_unique<TVNMouseSteering>(Cursor.get());
    }

    // Until their first tick the hero and the markers stand at the sprites' default screen
    // place, where the first contact test would find them all together: put them where the
    // camera shows them.
    void PlaceOnScreen() const
    {
        const TVNCamera& camera = *Engine->Camera;
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            if (auto* box = dynamic_cast<TBox*>(Engine->SpriteEngine->Items(i))) {
                box->SetX(box->StaticX - camera.X);
                box->SetY(box->StaticY - camera.Y);
            }
        }
        Hero().SetX(Hero().LevelX - camera.X);
        Hero().SetY(Hero().LevelY - camera.Y);
    }

    // Started, then run until the hero has landed on the ground and stands.
    void StartStanding(const std::string& level = Level())
    {
        Start(level);
        for (int tick = 0; tick < 400 && !(Hero().Grounded() && Hero().State == kPlayerStand); ++tick)
            Run(1);
        ASSERT_TRUE(Hero().Grounded());
        ASSERT_EQ(Hero().State, kPlayerStand);
    }

    void Run(int ticks) { Bare.Tick(ticks); }

    template <typename T = TSprite> T* Find(const std::string& name) const
    {
        return dynamic_cast<T*>(Engine->SpriteEngine->FindSprite(name));
    }

    TVNMyPlayer& Hero() const { return *Find<TVNMyPlayer>(TVNMyPlayer::kSpriteName); }
    THud& Hud() const { return *Find<THud>(THud::kName); }
    TVNMyWeapon& Weapon() const { return *Find<TVNMyWeapon>(TVNMyWeapon::kName); }
    TVNMouseSteering& Steering() const { return static_cast<TVNMouseSteering&>(*Hero().Steering); }

    // The pointer at a level point, on the screen as the camera stands now.
    void PointAt(float levelX, float levelY) const
    {
        ::MouseX = static_cast<int>(levelX - Engine->Camera->X);
        ::MouseY = static_cast<int>(levelY - Engine->Camera->Y);
    }

    // A left click at a level point.
    void ClickAt(float levelX, float levelY) const
    {
        PointAt(levelX, levelY);
        Steering().Click(Hero());
    }

    TTempDir Folder;
    TBareEngine Bare{Folder.Path()};
    std::unique_ptr<TVNCursor> Cursor;
};

} // namespace lance_test
