#pragma once

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

class TVNGameFrame;

// A command number the game does not use: a scene that leaves with it hands over to nothing.
inline constexpr uint8_t kNoCommand = 3;

// The game on its own data with one profile, "Ada", selected and every picture the scenes
// draw already loaded (as the loading screen leaves them), but no game command running: a
// test makes the scene it looks at and drives it tick by tick.
class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TSpriteEngine& Sprites() const { return *Engine->SpriteEngine; }
    TVNProfiles& Profiles() const { return *Engine->Profiles; }
    TProfile& Player() const { return *Engine->Profiles->Current(); }

    // A scene of class T named `name`, fading in as the game commands start it.
    template <typename T> T& Show(const std::string& name)
    {
        auto* scene = new T(&Sprites());
        scene->SetName(name);
        StartFadeIn(*scene);
        return *scene;
    }
    template <typename T> T* Find(std::string_view name) const
    {
        return dynamic_cast<T*>(Sprites().FindSprite(name));
    }
    bool Exists(std::string_view name) const { return Sprites().FindSprite(name) != nullptr; }
    bool PictureLoaded(std::string_view name) const;

    // Whole frames through the game's loop: draw, mouse, move, the dead pass.
    void Run(int ticks) { Game->Run(ticks); }
    // Only the sprites' moves and the dead pass, for long runs where nothing is looked at.
    void MoveOnly(int ticks);
    // A left click at (x, y) on the next frame.
    void ClickNext(int x, int y);
    void MoveMouseNext(int x, int y);

    // Top-level particle bursts of that picture alive now; with `fresh`, only those thrown in
    // the last tick (sprites made during a move are first moved on the next tick).
    int Bursts(std::string_view picture, bool fresh = false) const;
    // Top-level single particles of that picture alive now; with `fresh`, only the new ones.
    int Sparks(std::string_view picture, bool fresh = false) const;
    // Errors the game has reported so far.
    int Errors() const { return static_cast<int>(Game->TraceOf("error").size()); }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;

private:
    void StartFadeIn(TVNGameFrame& scene);
    void LoadScenePictures();
};
