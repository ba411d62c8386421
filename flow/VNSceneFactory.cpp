/*
 * Maps each scene kind to a class name and a constructor. The constructor loads the built-in table
 * through Add, and Create looks a kind up and builds its scene under the given parent. A kind with
 * no entry gets nullptr and is reported once, by its readable name. Lookups scan Table from the
 * start.
 */
#include "flow/VNSceneFactory.h"

#include "bonus/VNGameBonus.h"
#include "engine/VNLoading.h"
#include "engine/VNLogo.h"
#include "engine/VNSplash.h"
#include "game/VNGameplay.h"
#include "scenes/VNGameEnd.h"
#include "scenes/VNGameMenu.h"
#include "scenes/VNGameOver.h"
#include "scenes/VNGameProgress.h"
#include "scenes/VNGameStory.h"
#include "scenes/VNGameStory2.h"
#include "scenes/VNGameTutorial.h"
#include "scenes/VNGameTutorialBonus.h"

namespace
{

// Each scene class gets its own instantiation, a plain function pointer that fits TSceneLine.
template <typename TScene> TSprite* Construct(TSprite* parent)
{
    return new TScene(parent);
}

struct TSceneLine {
    TSceneKind Kind;
    const char* ClassName;
    TSprite* (*Construct)(TSprite* parent);
};

// Every scene the game has, one line each.
const TSceneLine kGameScenes[] = {
    {TSceneKind::Splash, "TVNSplash", Construct<TVNSplash>},
    {TSceneKind::Logo, "TVNLogo", Construct<TVNLogo>},
    {TSceneKind::Loading, "TVNLoading", Construct<TVNLoading>},
    {TSceneKind::Gameplay, "TVNGameplay", Construct<TVNGameplay>},
    {TSceneKind::GameBonus, "TVNGameBonus", Construct<TVNGameBonus>},
    {TSceneKind::GameMenu, "TVNGameMenu", Construct<TVNGameMenu>},
    {TSceneKind::GameStory, "TVNGameStory", Construct<TVNGameStory>},
    {TSceneKind::GameStory2, "TVNGameStory2", Construct<TVNGameStory2>},
    {TSceneKind::GameTutorial, "TVNGameTutorial", Construct<TVNGameTutorial>},
    {TSceneKind::GameTutorialBonus, "TVNGameTutorialBonus", Construct<TVNGameTutorialBonus>},
    {TSceneKind::GameProgress, "TVNGameProgress", Construct<TVNGameProgress>},
    {TSceneKind::GameOver, "TVNGameOver", Construct<TVNGameOver>},
    {TSceneKind::GameEnd, "TVNGameEnd", Construct<TVNGameEnd>},
};

// Readable kind names, used only in Create's report; for example, GameBonus gives "the catapult
// stage scene is not part of the game yet: skipped".
const char* KindName(TSceneKind kind)
{
    switch (kind) {
    case TSceneKind::Splash:
        return "splash";
    case TSceneKind::Logo:
        return "logo";
    case TSceneKind::Loading:
        return "loading";
    case TSceneKind::GameMenu:
        return "main menu";
    case TSceneKind::GameStory:
        return "opening story";
    case TSceneKind::GameStory2:
        return "closing story";
    case TSceneKind::GameTutorial:
        return "tutorial";
    case TSceneKind::GameTutorialBonus:
        return "catapult tutorial";
    case TSceneKind::GameProgress:
        return "world map";
    case TSceneKind::Gameplay:
        return "gameplay";
    case TSceneKind::GameBonus:
        return "catapult stage";
    case TSceneKind::GameOver:
        return "game over";
    case TSceneKind::GameEnd:
        return "game end";
    }
    // Reached only for a value outside the listed kinds, since each listed case returns.
    return "unknown";
}

} // namespace

TVNSceneFactory::TVNSceneFactory()
{
    // The lines go through Add in table order, so a kind listed twice would keep its last line.
    for (const TSceneLine& line : kGameScenes) {
        Add(line.Kind, line.ClassName, line.Construct);
    }
}

void TVNSceneFactory::Add(TSceneKind kind, std::string className, TConstructor construct)
{
    // A re-added kind is replaced in place, keeping its position with the new class name and
    // constructor, so each kind is in Table at most once.
    for (TEntry& entry : Table) {
        if (entry.Kind == kind) {
            entry.ClassName = std::move(className);
            entry.Construct = std::move(construct);
            return;
        }
    }
    Table.push_back({kind, std::move(className), std::move(construct)});
}

bool TVNSceneFactory::Has(TSceneKind kind) const
{
    return Find(kind) != nullptr;
}

std::string TVNSceneFactory::ClassName(TSceneKind kind) const
{
    const TEntry* entry = Find(kind);
    // An empty string for a kind with no entry.
    return entry != nullptr ? entry->ClassName : std::string();
}

TSprite* TVNSceneFactory::Create(TSceneKind kind, TSprite* parent, const TReport& report)
{
    const TEntry* entry = Find(kind);
    if (entry != nullptr) {
        // Each call makes a new scene under parent; the factory keeps no pointer to it.
        return entry->Construct(parent);
    }
    // The kind goes into Reported even when report is empty, so a later call with a report stays
    // silent for it too; each kind is reported at most once per factory.
    if (Reported.insert(kind).second && report) {
        report(std::string("the ") + KindName(kind) + " scene is not part of the game yet: skipped");
    }
    return nullptr;
}

const TVNSceneFactory::TEntry* TVNSceneFactory::Find(TSceneKind kind) const
{
    // The first match is the only one, since Add keeps kinds unique.
    for (const TEntry& entry : Table) {
        if (entry.Kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}
