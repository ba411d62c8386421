#pragma once

#include "platform/FaderSprite.h"

#include <cstdint>

enum TTransitionMode : uint8_t {
    kTransitionFadeIn = 0,  // fade in from transparent white; never issues a command
    kTransitionFadeOut = 1, // fade out, then release the scene and issue the next command
    kTransitionWait = 2,    // wait 255 / fade speed ticks, then the same
};

// The base of every full-screen scene (menu, stories, tutorials, gameplay, bonus stage, world
// map, game over, game end, logo). A scene is created fading in, which locks the player's
// input (the engine's SceneChanging) until it is fully shown; it leaves by a fade-out or a
// wait, after which it releases itself and issues its next game command on the following tick.
class TVNGameFrame : public TFaderSprite
{
public:
    explicit TVNGameFrame(TSprite* parent);

    void DoMove(float moveCount) override;
    // Marks the scene dead once. Scenes extend it to release everything they made.
    virtual void Release();
    virtual void StartTransition(uint8_t mode, uint8_t nextCommand);

    int WaitCount = 0;
    int WaitLength = 0;
    int SceneFadeSpeed;
    uint8_t TransitionMode = kTransitionFadeIn;
    uint8_t NextCommand = 0;
    bool TransitionDone = false;

private:
    // Whether the transition has reached its end this tick.
    bool TransitionEnded();
    // The trace names the scene once its class and name are known: at its first transition or
    // its first tick, whichever comes first.
    void TraceCreated();
    bool CreationTraced = false;
};
