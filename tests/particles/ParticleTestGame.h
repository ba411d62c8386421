#pragma once

#include "platform/Screenshot.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

// A headless game holding the game's own particle pictures, the pictures the effects borrow
// from the levels, and the game's fonts; no game command runs, so nothing but what a test
// makes lives in the scene graph.
class ParticleTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TSpriteEngine& Sprites() const { return *Engine->SpriteEngine; }
    // Every sprite of the graph, children included.
    int SpriteCount() const { return Sprites().AllCount(); }
    // Children of an effect (through the sprite, as emitters have a Count setting of their own).
    static int ChildCount(const TSprite& sprite) { return sprite.Count(); }
    // Runs whole frames: draw, move, the dead pass.
    void Run(int ticks) { Game->Run(ticks); }
    // Runs until the graph holds no more than `count` sprites; the number of ticks that took,
    // or 0 when `limit` ticks were not enough.
    int RunUntilCount(int count, int limit);
    // Runs until no top-level sprite has that name; the ticks that took, 0 past `limit`.
    int RunUntilGone(std::string_view name, int limit);
    template <typename T> T* Find(std::string_view name) const
    {
        return dynamic_cast<T*>(Sprites().FindSprite(name));
    }
    // Saves the last frame under the build's test-screenshots folder.
    void Save(const TPixels& frame, const std::string& name) const;

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
    // Sprites alive once the game has started (the graph is empty unless start-up made some).
    int Baseline = 0;
};

// Pixels of `frame` within the rectangle that are not the clear colour.
int LitPixels(const TPixels& frame, int left, int top, int right, int bottom);
