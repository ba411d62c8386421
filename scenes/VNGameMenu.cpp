/*
 * Builds the menu backdrop: the menu picture, a title sprite and three butterflies, fading in. The
 * title picture is named after the engine's language, with the English one as fallback, and the
 * name actually loaded is kept in TitlePicture so that a language change and Release free exactly
 * that picture. A fade-out transition fades the butterflies and the title with the frame.
 */
#include "scenes/VNGameMenu.h"

#include "engine/VNEngine.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNMyButterfly.h"
#include "scenes/VNScenePictures.h"

namespace
{

constexpr const char* kMenuPicture = "game_menu.menu";
constexpr int kMenuZ = 1;
constexpr float kTitleY = 140;
constexpr int kTitleZ = 5;
// The title every install has, shown when the player's language has none of its own.
constexpr const char* kEnglishTitle = "game_title_en.image";

std::string TitlePictureOf(const std::string& language)
{
    // For example, language "de" gives "game_title_de.image".
    return "game_title_" + language + ".image";
}

} // namespace

TVNGameMenu::TVNGameMenu(TSprite* parent) : TVNGameFrame(parent)
{
    SetImageName(kMenuPicture);
    Alpha = 0;
    X = 0;
    Y = 0;
    SetZ(kMenuZ);
    AddTitle();
    TSprite* sprites = Engine;
    AddButterflies(kButterflyPrefix, [sprites] { return new TVNMyButterfly(sprites); });
}

std::string TVNGameMenu::LoadTitlePicture()
{
    const std::string picture = TitlePictureOf(::Engine->Language);
    if (LoadScenePicture(picture)) {
        return picture;
    }
    LoadScenePicture(kEnglishTitle);
    return kEnglishTitle;
}

void TVNGameMenu::ShowTitleOfLanguage()
{
    auto* title = Engine->FindSprite(kTitleSprite);
    if (title == nullptr || Alive != 1 || TitlePicture == TitlePictureOf(::Engine->Language)) {
        return;
    }
    // The old picture is released before the new one is loaded, so one title picture is held at a
    // time.
    ReleaseScenePicture(TitlePicture);
    TitlePicture = LoadTitlePicture();
    title->SetImageName(TitlePicture);
}

void TVNGameMenu::AddTitle()
{
    TitlePicture = LoadTitlePicture();
    auto* title = new TFaderSprite(Engine);
    title->SetName(kTitleSprite);
    title->SetDrawType(kDrawTypeRotated);
    // The title starts black and fully transparent, and FadeIn brings it toward 255, 255, 255.
    title->SetColor(0, 0, 0, 0);
    title->SetImageName(TitlePicture);
    // The rotated draw type puts the title's centre at (X, Y), so half the visible width centres
    // it.
    title->X = static_cast<float>(Engine->VisibleWidth) / 2;
    title->Y = kTitleY;
    title->SetZ(kTitleZ);
    title->FadeIn(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
}

void TVNGameMenu::StartTransition(uint8_t mode, uint8_t nextCommand)
{
    TVNGameFrame::StartTransition(mode, nextCommand);
    if (mode != kTransitionFadeOut) {
        return;
    }
    const auto fadeSpeed = static_cast<float>(::Engine->FadeSpeed);
    ForEachButterfly(kButterflyPrefix,
                     [fadeSpeed](TVNButterfly& butterfly) { butterfly.FadeOut(255, 255, 255, fadeSpeed); });
    // The title is faded only if the sprite under its name is a fader sprite.
    if (auto* title = dynamic_cast<TFaderSprite*>(Engine->FindSprite(kTitleSprite))) {
        title->FadeOut(255, 255, 255, fadeSpeed);
    }
}

void TVNGameMenu::Release()
{
    if (Alive != 1) {
        return;
    }
    ForEachButterfly(kButterflyPrefix, [](TVNButterfly& butterfly) { butterfly.Release(); });
    // The title sprite is killed before its picture is released.
    if (TSprite* title = Engine->FindSprite(kTitleSprite)) {
        title->Dead();
    }
    ReleaseScenePicture(TitlePicture);
    TVNGameFrame::Release();
}
