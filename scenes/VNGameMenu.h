#pragma once

#include "engine/VNGameFrame.h"

#include <string>

// The backdrop of the main menu: the menu picture, the game's title in the player's language
// and three butterflies wandering over it. The menu windows are built over it by the game
// commands.
class TVNGameMenu final : public TVNGameFrame
{
public:
    explicit TVNGameMenu(TSprite* parent);

    void StartTransition(uint8_t mode, uint8_t nextCommand) override;
    void Release() override;
    // The title picture of the language now in use, in place of the one shown (the player
    // has chosen another language in the options).
    void ShowTitleOfLanguage();

    static constexpr const char* kTitleSprite = "Game_Title";
    static constexpr const char* kButterflyPrefix = "GameMenu_Butterfly";

private:
    void AddTitle();
    // Loads the title of the language in use, or the English one; returns its name.
    static std::string LoadTitlePicture();

    // The title picture loaded for this visit of the menu.
    std::string TitlePicture;
};
