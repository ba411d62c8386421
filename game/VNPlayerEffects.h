#pragma once

class TVNMyPlayer;

// One tick of the hero's timed effects: poison, dimming (with the level's tint), the
// horseshoe and the blinking after a hit.
class TVNPlayerEffects final
{
public:
    explicit TVNPlayerEffects(TVNMyPlayer& hero) : Hero(hero) {}

    void Tick();

private:
    void Poison();
    void Dimming();
    void Tint();
    void Horseshoe();
    void HorseshoeSpark();
    void Blinking();

    TVNMyPlayer& Hero;
};
