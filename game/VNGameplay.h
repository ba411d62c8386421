#pragma once

#include "engine/VNGameFrame.h"
#include "engine/VNStageLinks.h"
#include "game/VNLevel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TVNFallingItems;
class TVNGameplayNotice;
class TVNMyPlayer;
struct TLevelFile;

// A level position in whole pixels.
struct TLevelPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

// The scene of one level of the main game, "GamePlay". It makes the hero, his horse and the
// parallax background, reads the level and builds its boxes, scrolls the background with the
// camera, drops the items of a falling-items stage, and frees all it made, physics included,
// when it leaves. The hero decides how the level ends.
//
// A level file that cannot be read does not stop the game: the scene tells the player so and
// goes back to the world map, leaving the profile as it was.
class TVNGameplay final : public TVNGameFrame, public IVNFallingItemsStage
{
public:
    static constexpr const char* kName = "GamePlay";
    static constexpr const char* kBackgroundName = "GameplayBackground";
    static constexpr const char* kHorseName = "GameplayHorse";
    static constexpr const char* kStatisticsName = "GameplayStatistics";
    // The lance, its body and the HUD, made by their own units.
    static constexpr const char* kWeaponName = "GameplayWeapon";
    static constexpr const char* kWeaponBodyName = "GameplayWeaponBody";
    static constexpr const char* kHudName = "GameplayHud";

    explicit TVNGameplay(TSprite* parent);
    ~TVNGameplay() override;

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void StartTransition(uint8_t mode, uint8_t nextCommand) override;
    void Release() override;

    // Switching on makes the 41 falling items, once.
    void SetFallingItems(bool on) override;
    bool FallingItemsOn() const override { return FallingItems; }

    // Index of the last top-level sprite of that exact name, or -1.
    int FindBoxIndex(const std::string& name) const;
    void AddBoxName(const std::string& name);
    // The i-th box name read from the level; nullptr outside 0 .. BoxCount() - 1.
    const std::string* BoxName(int index) const;
    int32_t BoxCount() const { return LevelBoxes.Count(); }
    const TBoxNameList& BoxNames() const { return LevelBoxes; }

    // Why the level could not be played, in the player's words; empty when it loaded.
    std::string LoadError() const;

    // Rounded distance from the start marker to the exit, and where the exit is.
    int32_t LevelLength = 0;
    TLevelPoint ExitPoint;

private:
    // The level of the current profile, or nothing (reported) when it cannot be read.
    std::optional<TLevelFile> ReadLevel() const;
    void FailToLoad();
    TVNMyPlayer* CreateHero();
    void CreateHorse();
    void CreateBackground();
    void ShowSky(const std::string& picture);
    void LoadBackground(const std::string& picture);
    void BuildBoxes(const TLevelFile& level, TVNMyPlayer& hero);
    void ScrollBackground();
    void FadeOutPlayPieces(bool wholeLevel);
    void ReleasePlayPieces();
    // The pointer's hint says what a click would make the hero do, while he can be steered.
    void ShowPointerHint(bool show);

    bool FallingItems = false;
    TBoxNameList LevelBoxes;
    std::unique_ptr<TVNFallingItems> Items;
    TLevelRain Rain; // how the falling-items variant rains, from the level
    std::unique_ptr<TVNGameplayNotice> Notice;
    // The background picture this scene put into the image store, taken out again at release.
    std::string LoadedBackground;
};
