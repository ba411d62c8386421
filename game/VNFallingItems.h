#pragma once

#include "game/VNLevelFile.h"

#include <cstdint>
#include <string>

class TBox;
class TSpriteEngine;
class TVNCamera;

// The falling-items variant of a stage: coins, carrots, stones and rocks wait above the level
// and drop onto it one at a time, while dust trickles in from the top corners. Each item falls
// at most once: an item that misses the hero stays in the level as a physics box, a collected
// one is gone.
class TVNFallingItems final
{
public:
    static constexpr int kCount = 41;

    // The stage's rain sets how often an item starts and how many of them are rocks.
    TVNFallingItems(TSpriteEngine& sprites, TVNCamera* camera, const TLevelRain& rain = {})
        : Sprites(sprites), Camera(camera), Rain(rain)
    {
    }

    static std::string ItemName(int n);
    // The kind of item n (0 .. 40), and the kind a draw of Random(40) asks for.
    int32_t ItemCollideType(int n) const;

    // Makes the items above the level, unless they exist already. Without a physics world they
    // have no bodies and never fall.
    void Create(bool showOutlines, float fadeSpeed);
    // One tick of play: dust now and then, and now and then one item starts falling.
    void Tick();
    // Starts the first waiting item of the kind wanted; false when none of that kind waits.
    bool StartItem(int32_t collideType);
    // Every item still there fades out to white.
    void FadeOut(float speed);
    // Every item still there is unbound and released.
    void Release();

    // Item n until it is released, or nullptr.
    TBox* Item(int n) const;

private:
    void Dust() const;

    TSpriteEngine& Sprites;
    TVNCamera* Camera;
    TLevelRain Rain;
};
