#pragma once

#include "game/VNPlayerLance.h"
#include "platform/SpriteEx.h"

#include <cstdint>

class TBox;
class TVNMyPlayer;

// The lance's striking zone, "GameplayWeapon": an invisible sprite whose collision quadrangle
// grows out of the hero's front while he attacks on foot, and lies under the horse while he
// jumps riding. What it touches then it strikes: enemies die, blockers and breakable walls
// break, animated obstacles play once, buttons lower their drawbridges. Two enemies within 70
// ticks earn the double-attack bonus.
class TVNMyWeapon final : public TSpriteEx, public IVNLanceStrike
{
public:
    static constexpr const char* kName = "GameplayWeapon";
    static constexpr int32_t kFullReach = 50;
    static constexpr int32_t kReachStep = 3;
    static constexpr int32_t kComboTicks = 70;
    static constexpr int32_t kEnemyPoints = 15;
    static constexpr int32_t kComboPoints = 10;

    explicit TVNMyWeapon(TSprite* parent);

    // The lance as the level scene makes it: transparent, on the empty picture.
    static TVNMyWeapon* Create(TSprite* parent);

    void DoMove(float moveCount) override;
    void DoCollision(TSprite* sprite) override;
    bool ReactsToCollisions() const override { return true; }
    void RestartReach() override { Reach = 0; }
    // Marks the lance dead, once.
    void Release();

    int32_t Reach = 0;
    uint8_t ComboActive = 0;
    int32_t ComboHits = 0;
    int32_t ComboTimer = 0;

private:
    // The hero, while he plays in the level scene.
    TVNMyPlayer* HeroInScene() const;
    // Whether the hero's lance strikes now: an attack, or a riding jump with the horseshoe.
    static bool Striking(const TVNMyPlayer& hero);
    void GrowReach();
    void LayLanceZone(const TVNMyPlayer& hero);
    void LayStompZone(const TVNMyPlayer& hero);
    // The zone in screen pixels; the lance then tests it against every sprite.
    void Strike(float left, float top, float right, float bottom);
    void CountCombo(TVNMyPlayer& hero);
    void KillEnemy(TVNMyPlayer& hero, TBox& enemy);
    void HitObstacle(TVNMyPlayer& hero, TBox& obstacle);
    void BreakBlocker(TVNMyPlayer& hero, TBox& blocker) const;
    void PressButton(TVNMyPlayer& hero, TBox& button) const;
};
