#pragma once

#include "engine/VNGameFrame.h"

#include <array>
#include <span>
#include <string>

// A page of controls: a picture of them over the sky, with translated captions placed on the
// picture. The OK button and the don't-show-again box are a window the game commands build
// over it.
class TVNTutorialScene : public TVNGameFrame
{
public:
    // Where a caption stands: centred on (X, Y), or against the right edge at height Y.
    struct TCaption {
        int Label; // 0 … 3, into the scene's labels
        bool RightAligned;
        float X;
        float Y;
    };

    // `picture` is loaded for the scene's life; `captions` are drawn over it (none: the
    // picture carries its own).
    TVNTutorialScene(TSprite* parent, std::string picture, const char* backgroundName,
                     const std::array<const char*, 4>& labelIds, std::span<const TCaption> captions);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void Release() override;

    // The picture chosen at creation, released with the scene.
    const std::string& Picture() const { return PictureName; }
    // The captions drawn over it.
    size_t CaptionCount() const { return Captions.size(); }

    std::array<std::string, 4> Labels;

protected:
    // "game_tutorial", "game_keytutorial" … + the menu's game type + ".image".
    static std::string PictureOfGameType(const std::string& stem);

private:
    std::string PictureName;
    std::string BackgroundName;
    std::span<const TCaption> Captions;
};
