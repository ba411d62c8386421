#pragma once

#include <cstdint>

class TBox;
class TVNMyPlayer;

// What one contact with a level box does to the hero: pickups, damage, a loose box let go,
// and the solid blocks he lands on, bounces off, hangs from, bumps into and climbs onto.
class TVNPlayerContacts final
{
public:
    TVNPlayerContacts(TVNMyPlayer& hero, TBox& box);

    void React();

private:
    // The box's rectangle in level pixels.
    struct TBlock {
        int32_t Left;
        int32_t Right;
        int32_t Top;
        int32_t Bottom;
    };

    void PickUp();
    void PickUpPoints(int points);
    void PickUpEnergy(int amount);
    void PickUpStone();
    void PickUpSpecialItem(int item);
    void PickUpPoison();
    void PickUpDimming();
    void PickUpHorseshoe();
    void PickUpLife();
    void Spikes();
    void Damage();
    void Shatter();
    void LetLooseBoxGo();
    void Solid();
    void Land();
    void Trampoline();
    void GrabLedge();
    void Wall();
    void ClimbOnto();
    // The level ends when the hero runs out of energy.
    void RunOutOfEnergy();
    void UseUp();
    void StartBlinking();
    void PlayBoxOnce();
    bool Falling() const;

    TVNMyPlayer& Hero;
    TBox& Box;
    TBlock Block;
    // Half the collision shape and the picture's height.
    float HalfWidth;
    float HalfHeight;
    float Height;
};
