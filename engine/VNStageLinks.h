#pragma once

#include <cstdint>

// What the game commands read from, and tell, the stage scenes and their panels. Each
// interface is implemented by the sprite of the name given, which the commands find by name
// like every other sprite; a sprite that is missing, or does not implement its interface, is
// skipped.

// What a stage has earned for the profile.
struct TStageTakings {
    int32_t Score = 0;
    // Energy left (ordinary stages); 0 on catapult stages.
    int32_t Energy = 0;
    // Lives picked up (ordinary stages) or won (catapult stages).
    int32_t Lives = 0;
    // Stones collected (ordinary stages) or the catapult scene's add-on count.
    int32_t Stones = 0;
};

// The hero "GameplayPlayer" and the catapult scene "GameBonus".
class IVNStageTakings
{
public:
    virtual ~IVNStageTakings() = default;
    virtual TStageTakings Takings() const = 0;
};

// The end-of-stage panels "GameplayStatistics" and "GameBonusStatistics": the reward command
// waits for the count to finish, and a press while it runs only finishes it.
class IVNStatisticsPanel
{
public:
    virtual ~IVNStatisticsPanel() = default;
    // The panel's finished flag.
    virtual bool CountingFinished() const = 0;
    // Sets its skip flag: the final numbers show at once.
    virtual void SkipCounting() = 0;
    // Sets its finished flag.
    virtual void FinishCounting() = 0;
    // The profile's points once the reward has been taken: the number the panel's total ends
    // on, which the stage's HUD catches up with while the panel is up.
    virtual int32_t FinalTotal() const = 0;
};

// The gameplay scene "GamePlay": falling-items stages switch their items on after creation.
class IVNFallingItemsStage
{
public:
    virtual ~IVNFallingItemsStage() = default;
    virtual void SetFallingItems(bool on) = 0;
    virtual bool FallingItemsOn() const = 0;
};

// The world map "GameProgress": a falling-items stage is announced as a bonus stage.
class IVNWorldMap
{
public:
    virtual ~IVNWorldMap() = default;
    virtual void SetBonus(bool bonus) = 0;
};
