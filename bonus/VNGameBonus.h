#pragma once

#include "engine/VNEngine.h"
#include "engine/VNGameFrame.h"
#include "engine/VNStageLinks.h"
#include "game/VNLevel.h"
#include "platform/SpriteEngine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TVNCatapult;
class TVNBall;
class TBonusStatistics;
class TVNGameplayNotice;
struct TLevelBox;
struct TLevelFile;
struct TProfile;

namespace VNGameBonus
{
class TBox;
class THud;
} // namespace VNGameBonus

// The catapult stage: the player moves the catapult, sets the power and throws the stones he
// brought from the levels at a field of boxes, pockets, enemies, items and blockers. The stage
// always ends as won, when the stones are used up or every target is gone. A stage whose level
// cannot be read has nothing to throw at: it tells the player so and goes back to the map.
class TVNGameBonus final : public TVNGameFrame, public IVNStageTakings
{
public:
    static constexpr const char* kName = "GameBonus";
    static constexpr const char* kHudName = "GameBonusHud";
    static constexpr const char* kBackgroundName = "GameBonusBackground";
    static constexpr const char* kStatisticsName = "GameBonusStatistics";

    explicit TVNGameBonus(TSprite* parent);
    ~TVNGameBonus() override;

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void StartTransition(uint8_t mode, uint8_t nextCommand) override;
    void Release() override;
    TStageTakings Takings() const override;

    int FindBoxIndex(const std::string& name) const;
    void AddBoxName(const std::string& name);
    // The i-th box name read from the level; nullptr outside the list.
    const std::string* BoxName(int index) const;
    // The stage's box of that name that still exists, or nullptr.
    VNGameBonus::TBox* Box(const std::string& name) const;
    int32_t BoxCount() const { return BoxNames.Count(); }

    // Stones the player may still throw: the stage's balance and those he brought.
    int32_t StonesLeft() const;
    // Every box the stage made that still exists fades out.
    void FadeOutBoxes();
    // Why the level could not be played, in the player's words; empty when it loaded.
    std::string LoadError() const;

    int32_t Score = 0;
    int32_t LivesWon = 0;
    int32_t StoneBalance = 0;

private:
    // The stage's level, or nothing (reported) when it cannot be read.
    std::optional<TLevelFile> ReadLevel() const;
    void FailToLoad();
    void CreatePlayPieces();
    void BuildLevel(const TLevelFile& level);
    void BuildSky(const std::string& picture);
    void BuildBackground(const std::string& picture);
    void MakeBox(const TLevelBox& data);
    void BuildJointsAndLinks(const TLevelFile& level);
    void FadeOutPlayPieces();
    // The top-level sprite at `index` as a stage box; nullptr for -1 or another sprite.
    VNGameBonus::TBox* BoxAt(int index) const;

    TBoxNameList BoxNames;
    std::unique_ptr<TVNGameplayNotice> Notice;
    // The background picture this stage put into the image store, removed again at release.
    std::string LoadedBackground;
};

// The profile being played, or nullptr when the game has none selected.
TProfile* CurrentBonusProfile();
// A top-level sprite of the running game by name, as the class asked for; nullptr when it is
// missing or of another class.
template <typename TSpriteClass> TSpriteClass* FindBonusSprite(std::string_view name)
{
    if (::Engine == nullptr || ::Engine->SpriteEngine == nullptr)
        return nullptr;
    return dynamic_cast<TSpriteClass*>(::Engine->SpriteEngine->FindSprite(name));
}
