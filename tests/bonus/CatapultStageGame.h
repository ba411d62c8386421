#pragma once

#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <memory>
#include <string>

class TVNGameBonus;
class TVNCatapult;
class TVNBall;
class TBonusStatistics;
struct TProfile;

namespace VNGameBonus
{
class TBox;
class THud;
} // namespace VNGameBonus

// The whole game over the dummy drivers with the game's own pictures, sounds and texts, one
// fixture catapult stage in its maps folder and a profile standing on that stage. Enter() goes
// into the stage (command 80) and waits for it to show behind its ready window; Start() also
// presses the ready button (47).
class TCatapultStageGame final
{
public:
    // How the stage's level file is laid down: a container holding MapIni, no file at all, or
    // MapIni's bytes as they stand (a damaged container).
    enum class TLevelOnDisk : uint8_t { Container, Missing, Raw };

    struct TSetup {
        std::string MapIni;
        int32_t Progress = 4;
        int32_t BonusAddons = 3;
        int32_t Points = 1000;
        int32_t Lifes = 4;
        uint32_t Seed = 1;
        // The stage's own pictures (catapult, stone, boxes, sky, HUD), as the loading screen
        // puts them into the store before any stage; without them every sprite of the stage is
        // drawn as nothing.
        bool StagePictures = false;
        TLevelOnDisk LevelFile = TLevelOnDisk::Container;
    };

    explicit TCatapultStageGame(const TSetup& setup);
    ~TCatapultStageGame();

    // Enters the stage; false (with the test failed) when it never shows.
    bool Enter();
    // Enters the stage and unpauses it.
    bool Start();

    THeadlessGame& Game() { return *Headless; }
    TVNEngine& Engine() { return Headless->Game(); }
    TProfile& Profile();
    void Run(int ticks) { Headless->Run(ticks); }
    int Tick() const { return Headless->Tick(); }
    // Presses the left button at (x, y) on the next tick and lets go `ticks` ticks later.
    void Hold(int x, int y, int ticks);
    void Click(int x, int y) { Hold(x, y, 1); }
    void HoldKey(const std::string& key, int ticks);
    // Throws the ball from where the catapult stands: a press on its middle.
    void Fire();
    // Runs until the ball is back on the catapult (or the stage ends); false after `limit` ticks.
    bool RunUntilShotEnds(int limit = 600);

    TVNGameBonus* Scene() const;
    TVNCatapult* Catapult() const;
    TVNBall* Ball() const;
    VNGameBonus::THud* Hud() const;
    TBonusStatistics* Statistics() const;
    VNGameBonus::TBox* Box(const std::string& name) const;

private:
    void LinkGameData() const;
    void WriteLevel(const std::string& mapIni) const;
    void LoadStagePictures();

    TTempDir Folder;
    TSetup Setup;
    std::unique_ptr<THeadlessGame> Headless;
};
