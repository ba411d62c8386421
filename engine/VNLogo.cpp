/*
 * Loads the logo picture if the store lacks it, then centres it on the visible area and fades it
 * in. DoMove counts ticks while Counting is set and, after kHoldTicks, starts the fade-out that
 * leads to the loading screen. Release drops the picture.
 */
#include "engine/VNLogo.h"

#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

TVNLogo::TVNLogo(TSprite* parent) : TVNGameFrame(parent)
{
    TImageStore* images = Engine->Images;
    // A failed load is only reported; the scene is still built.
    if (images->Find(kPicture) == nullptr && (::Engine->ImagesArchive == nullptr ||
                                              !images->LoadFromArchive(*::Engine->ImagesArchive, kPicture))) {
        ::Engine->ReportError(std::string(kPicture) + ": the logo picture cannot be loaded");
    }
    Alpha = 0;
    SetImageName(kPicture);
    SetDrawType(kDrawTypeRotated);
    // Centred on the logical screen, which the sprite engine sees whole.
    X = static_cast<float>(Engine->VisibleWidth) / 2;
    Y = static_cast<float>(Engine->VisibleHeight) / 2;
    SetZ(1);
    FadeIn(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
}

void TVNLogo::DoMove(float moveCount)
{
    TVNGameFrame::DoMove(moveCount);
    if (Counting == 0) {
        return;
    }
    ++LogoTicks;
    // The check is strict, so the fade-out starts on tick 201.
    if (LogoTicks > kHoldTicks) {
        // Clearing Counting starts the transition only once.
        Counting = 0;
        StartTransition(kTransitionFadeOut, cmdLoading);
    }
}

void TVNLogo::Release()
{
    // Removes the picture only while the scene is still alive.
    if (Alive == 1) {
        Engine->Images->Remove(kPicture);
    }
    TVNGameFrame::Release();
}
