#pragma once

#include "gui/VNBasicGUI.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TVNBasicGuiFrame;

// Colours of the test pictures, so screenshots show which picture a control draws.
inline constexpr uint32_t kButtonColor = 0xFF806040;
inline constexpr uint32_t kHoverColor = 0xFF40C040;
inline constexpr uint32_t kPressedColor = 0xFF4040C0;
inline constexpr uint32_t kDisabledColor = 0xFF606060;

// A headless game for the GUI's tests: the GUI pictures in their game sizes (plain colours)
// and the game's fonts, no game command running, the mouse reaching the sprites, and a GUI
// manager with the engine's fade speed (4) and window delay (24) that builds the small windows
// each test registers.
class GuiTest : public ::testing::Test
{
protected:
    using TBuild = std::function<void(TVNBasicGUI& gui, TVNBasicGuiFrame& frame)>;

    void SetUp() override;
    void TearDown() override;

    // Registers window `name`; its builder makes the frame and hands it to `build`.
    void AddWindow(const std::string& name, TBuild build);
    TVNBasicGuiFrame* Open(const std::string& name);

    void Run(int ticks);
    // Runs until every control has popped in (one fade at speed 4 is 25 ticks).
    void RunUntilOpen() { Run(kOpenTicks); }
    // The pointer to (x, y) during the next tick.
    void MoveTo(int x, int y);
    // The left button down (then up) during the next tick.
    void Press();
    void Release();
    // Move, press and release over three ticks.
    void Click(int x, int y);
    // The mouse wheel turned `notches` (positive away from the player) during the next tick.
    void Wheel(int notches);

    template <typename T> T* Find(std::string_view name) const
    {
        return dynamic_cast<T*>(Engine->SpriteEngine->FindSprite(name));
    }
    // Top-level sprites made since the set-up (the engine's own, such as the screen border,
    // are not counted).
    int AddedSprites() const { return Engine->SpriteEngine->Count() - StartSprites; }
    std::vector<int> Commands() const;
    // Commands issued after the game's own first one.
    std::vector<int> ClickCommands() const;

    static constexpr int kOpenTicks = 25;

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
    std::unique_ptr<TVNBasicGUI> Gui;

private:
    int StartSprites = 0;

    void Script(const std::string& event);
};
