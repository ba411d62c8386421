#pragma once

#include <string>

class TVNGameFrame;

// What a stage shows when its level cannot be played (a missing or damaged level file): the
// stage's windows are cleared away, a short message stands in the middle of the screen, and
// after a while, or when the player presses a key to go on, the scene leaves for the world map.
// Nothing of the profile changes. Ordinary and catapult stages show the same.
class TVNGameplayNotice final
{
public:
    static constexpr const char* kMessageId = "GamePlay The level could not be loaded.";
    // How long the message stays when the player presses nothing.
    static constexpr int kReadingTicks = 150;

    TVNGameplayNotice();

    // Closes the ready window and the stage's bar, lifts the fader and lets the game run on:
    // nothing is to wait for a level that is not there. The run's trace notes the failure.
    void ClearStage() const;
    // One tick of the stage's scene showing the message: once the scene has faded in and the
    // message has been read, the stage is left and the scene fades out toward the world map.
    void LeaveWhenRead(TVNGameFrame& scene);
    void Draw(int alpha) const;

    const std::string& Text() const { return Message; }

private:
    // One tick while the message is fully shown: true once it is time to go.
    bool Tick();
    // Closes the curtains and fades the stage music out, as every way off a stage does.
    void LeaveStage() const;

    std::string Message;
    int Ticks = 0;
};
