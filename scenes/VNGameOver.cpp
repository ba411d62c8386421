/*
 * Builds the game-over screen. The constructor sets the three texts, loads the scene picture and
 * spawns four plant sprites that fade in from clear, and DoDraw writes the texts over the frame at
 * the frame's Alpha. No pointer to a plant is kept: StartTransition and Release find each one
 * again by its name in kPlants, fading them on a fade-out and killing them on release. Release
 * works only while Alive is 1, and ScoreLineOf only reads the profiles.
 */
#include "scenes/VNGameOver.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNScenePictures.h"
#include "scenes/VNSceneText.h"

namespace
{

// The same name is loaded in the constructor, used as the frame's image and dropped again in
// Release.
constexpr const char* kGameOverPicture = "game_over.image";

// One plant sprite; Name is the key FindSprite looks it up by later, so each entry needs its own.
struct TDecoration {
    const char* Name;
    const char* Picture;
    float X;
    float Y;
    int Z;
    bool Mirrored;
};

// clang-format off
constexpr TDecoration kPlants[] = {
//   name          picture            position   Z  mirrored
    {"GameOver_1", "chwast1.level",   70,  520,  5, false},
    {"GameOver_2", "chwast2.level",   730, 520,  5, true},
    {"GameOver_3", "kwiatek20.level", 70,  550,  6, false},
    {"GameOver_4", "kwiatek19.level", 740, 550,  6, true},
};
// clang-format on

} // namespace

TVNGameOver::TVNGameOver(TSprite* parent) : TVNGameFrame(parent)
{
    BigText = Translate("GameOver GAME OVER");
    SubText = Translate("GameOver Try again!");
    // Without profiles ScoreLine stays empty.
    if (const TVNProfiles* profiles = ::Engine->Profiles.get()) {
        ScoreLine = ScoreLineOf(*profiles);
    }
    LoadScenePicture(kGameOverPicture);
    SetImageName(kGameOverPicture);
    AddDecorations();
}

std::string TVNGameOver::ScoreLineOf(const TVNProfiles& profiles)
{
    const int32_t selected = profiles.ActualProfile;
    // An out-of-range ActualProfile, such as -1, counts as no profile: zero points and no place.
    const bool hasProfile = selected >= 0 && selected < profiles.ProfilesCount();
    const int32_t points = hasProfile ? profiles.Profile(selected).Points : 0;
    const std::string score = Translate("GameOver Score:") + " " + std::to_string(points);
    // The best place whose score these points beat; an equal score keeps its place.
    int place = -1;
    // Walking from the bottom row up leaves place at the highest row scoring below the points.
    // With rows 500, 300, 100 and 300 points, row 2 sets place to 2, rows 1 and 0 do not, so the
    // line shows place 3.
    for (int i = kHighScoreCount - 1; i >= 0; --i) {
        if (profiles.HighScores[static_cast<size_t>(i)].Points < points) {
            place = i;
        }
    }
    // No profile, or points that beat no row, gives the bare score without the bracket.
    if (!hasProfile || place < 0) {
        return score;
    }
    return score + " (" + std::to_string(place + 1) + ". " + profiles.Profile(selected).Name + " " +
           std::to_string(points) + ")";
}

void TVNGameOver::AddDecorations()
{
    const auto fadeSpeed = static_cast<float>(::Engine->FadeSpeed);
    for (const TDecoration& plant : kPlants) {
        // Created under Engine rather than as children of this frame, so the scene reaches them
        // later only by name.
        auto* sprite = new TFaderSprite(Engine);
        sprite->SetName(plant.Name);
        sprite->SetImageName(plant.Picture);
        sprite->SetDrawType(kDrawTypeRotated);
        // Starts with zero colour and alpha, so FadeIn brings it up from nothing at the engine's
        // fade speed.
        sprite->SetColor(0, 0, 0, 0);
        sprite->X = plant.X;
        sprite->Y = plant.Y;
        sprite->SetZ(plant.Z);
        sprite->MirrorX = plant.Mirrored;
        sprite->FadeIn(255, 255, 255, fadeSpeed);
    }
}

void TVNGameOver::StartTransition(uint8_t mode, uint8_t nextCommand)
{
    TVNGameFrame::StartTransition(mode, nextCommand);
    if (mode != kTransitionFadeOut) {
        return;
    }
    for (const TDecoration& decoration : kPlants) {
        // A plant already gone, or one that is not a fader, is skipped.
        if (auto* plant = dynamic_cast<TFaderSprite*>(Engine->FindSprite(decoration.Name))) {
            plant->FadeOut(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
        }
    }
}

void TVNGameOver::DoDraw()
{
    TVNGameFrame::DoDraw();
    DrawSceneText(::Engine->BigFont, BigText, TTextAnchor::Centre, 400, 400, Alpha, true);
    DrawSceneText(::Engine->SmallFont, SubText, TTextAnchor::Centre, 400, 430, Alpha, true);
    DrawSceneText(::Engine->BigFont, ScoreLine, TTextAnchor::TopCentre, 400, 30, Alpha);
}

void TVNGameOver::Release()
{
    // A frame no longer alive has already been released, so plants and picture are freed only
    // once.
    if (Alive != 1) {
        return;
    }
    for (const TDecoration& decoration : kPlants) {
        if (TSprite* plant = Engine->FindSprite(decoration.Name)) {
            plant->Dead();
        }
    }
    ReleaseScenePicture(kGameOverPicture);
    TVNGameFrame::Release();
}
