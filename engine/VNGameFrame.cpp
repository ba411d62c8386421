#include "engine/VNGameFrame.h"

#include "engine/VNEngine.h"

#include <algorithm>

namespace
{

constexpr int kFullAlpha = 255;

} // namespace

TVNGameFrame::TVNGameFrame(TSprite* parent) : TFaderSprite(parent), SceneFadeSpeed(::Engine->FadeSpeed)
{
    ::Engine->SceneChanging = true;
    Alpha = 0;
    SetImageName("nil.engine");
    X = 0;
    Y = 0;
    Alive = 1;
}

void TVNGameFrame::StartTransition(uint8_t mode, uint8_t nextCommand)
{
    TraceCreated();
    NextCommand = nextCommand;
    TransitionDone = false;
    TransitionMode = mode;
    switch (mode) {
    case kTransitionFadeIn:
        FadeIn(255, 255, 255, static_cast<float>(SceneFadeSpeed));
        break;
    case kTransitionFadeOut:
        FadeOut(255, 255, 255, static_cast<float>(SceneFadeSpeed));
        break;
    case kTransitionWait:
        WaitCount = 0;
        // A speed of 0 or below would divide by zero: it waits as long as the slowest fade.
        WaitLength = kFullAlpha / std::max(1, SceneFadeSpeed);
        break;
    default:
        break;
    }
    // Window events are handled between frames by the message loop, never in the middle of
    // a tick, so nothing is pumped here.
}

void TVNGameFrame::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    TraceCreated();
    if (Alive != 1) {
        return;
    }
    const bool leaving = TransitionMode == kTransitionFadeOut || TransitionMode == kTransitionWait;
    if (TransitionDone && leaving) {
        // Fetched before Release, which subclasses may extend.
        const uint8_t next = NextCommand;
        Release();
        ::Engine->IssueCommand(next);
        return;
    }
    if (!TransitionDone && TransitionEnded()) {
        TransitionDone = true;
        if (TransitionMode == kTransitionFadeIn) {
            ::Engine->SceneChanging = false;
        }
    }
}

bool TVNGameFrame::TransitionEnded()
{
    switch (TransitionMode) {
    case kTransitionFadeIn:
        return Alpha == kFullAlpha && FadeDone;
    case kTransitionFadeOut:
        return Alpha == 0 && FadeDone;
    case kTransitionWait:
        ++WaitCount;
        return WaitCount >= WaitLength;
    default:
        return false;
    }
}

void TVNGameFrame::Release()
{
    if (Alive != 1) {
        return;
    }
    TraceCreated();
    Alive = 0;
    Dead();
    ::Engine->TraceEvent("scene", {{"action", "released"}, {"class", ClassName()}, {"name", Name}});
}

void TVNGameFrame::TraceCreated()
{
    if (CreationTraced) {
        return;
    }
    CreationTraced = true;
    ::Engine->TraceEvent("scene", {{"action", "created"}, {"class", ClassName()}, {"name", Name}});
}
