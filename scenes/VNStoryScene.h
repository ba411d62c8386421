#pragma once

#include "engine/VNGameFrame.h"

#include <array>
#include <string>

// A story page's tableau: the sky, the hero walking on the spot beside a catapult with two
// turning wheels, and the title at the top. The whole tableau fades with the page. The story
// text and its Next button are a window the game commands build over it.
class TVNStoryScene : public TVNGameFrame
{
public:
    // The hero's walk: its picture and the patterns of one stride.
    struct TWalk {
        const char* Picture;
        int Patterns;
    };

    TVNStoryScene(TSprite* parent, TWalk walk);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void Release() override;

    std::string StoryTitle;

    static constexpr std::array<const char*, 5> kTableau = {"game_storyback", "game_player", "game_catapult",
                                                            "game_catapultwheelleft",
                                                            "game_catapultwheelright"};

private:
    void AddTableau(TWalk walk);
};
