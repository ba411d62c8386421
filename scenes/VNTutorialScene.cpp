/*
 * A tutorial page. The constructor loads the picture and uses it as the frame's own image, adds a
 * transparent sky sprite under BackgroundName and translates the four label ids. DoMove fades the
 * sky with the frame, and DoDraw writes each caption's label over the picture. Release undoes the
 * loading once, while the scene is still live.
 */
#include "scenes/VNTutorialScene.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNScenePictures.h"
#include "scenes/VNSceneText.h"

// Captions is only a std::span view, so the caption array passed in must outlive the scene.
TVNTutorialScene::TVNTutorialScene(TSprite* parent, std::string picture, const char* backgroundName,
                                   const std::array<const char*, 4>& labelIds,
                                   std::span<const TCaption> captions)
    : TVNGameFrame(parent), PictureName(std::move(picture)), BackgroundName(backgroundName),
      Captions(captions)
{
    LoadScenePicture(PictureName);
    SetImageName(PictureName);

    auto* background = new TSpriteEx(Engine);
    background->SetName(BackgroundName);
    background->SetImageName("sky.sky");
    background->SetDrawType(kDrawTypeRotated);
    background->X = 400;
    background->Y = 300;
    background->SetZ(0);
    background->Alpha = 0;
    background->Alive = 1;

    for (size_t i = 0; i < Labels.size(); ++i) {
        Labels[i] = Translate(labelIds[i]);
    }
}

// For the stem "game_tutorial" and game type 1 this gives "game_tutorial1.image". Without profiles
// the type counts as 0.
std::string TVNTutorialScene::PictureOfGameType(const std::string& stem)
{
    const TVNProfiles* profiles = ::Engine->Profiles.get();
    return stem + std::to_string(profiles != nullptr ? profiles->GameType : 0) + ".image";
}

void TVNTutorialScene::DoMove(float moveCount)
{
    TVNGameFrame::DoMove(moveCount);
    if (auto* background = dynamic_cast<TSpriteEx*>(Engine->FindSprite(BackgroundName))) {
        background->SetAlpha(Alpha);
    }
}

void TVNTutorialScene::DoDraw()
{
    TVNGameFrame::DoDraw();
    for (const TCaption& caption : Captions) {
        const TTextAnchor anchor = caption.RightAligned ? TTextAnchor::RightAlign : TTextAnchor::Centre;
        DrawSceneText(::Engine->SmallFont, Labels[static_cast<size_t>(caption.Label)], anchor, caption.X,
                      caption.Y, Alpha);
    }
}

void TVNTutorialScene::Release()
{
    // A scene that is not live skips everything, the base release included, so the picture is
    // released at most once.
    if (Alive != 1) {
        return;
    }
    ReleaseScenePicture(PictureName);
    if (TSprite* background = Engine->FindSprite(BackgroundName)) {
        background->Dead();
    }
    TVNGameFrame::Release();
}
