#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

class TSprite;

// The full-screen scenes the game commands create.
enum class TSceneKind {
    Splash,
    Logo,
    Loading,
    GameMenu,
    GameStory,
    GameStory2,
    GameTutorial,
    GameTutorialBonus,
    GameProgress,
    Gameplay,
    GameBonus,
    GameOver,
    GameEnd,
};

// Creates scenes by kind from a table of constructors, so the commands never depend on the
// classes of the scenes they start. A kind whose scene the game does not have is skipped, and
// said so once.
class TVNSceneFactory final
{
public:
    using TConstructor = std::function<TSprite*(TSprite* parent)>;
    using TReport = std::function<void(const std::string&)>;

    // The game's scenes.
    TVNSceneFactory();

    // Adds the constructor of a kind, or replaces it (tests build scenes of their own).
    void Add(TSceneKind kind, std::string className, TConstructor construct);
    bool Has(TSceneKind kind) const;
    // The scene's class name, for reports; empty when the kind has no constructor.
    std::string ClassName(TSceneKind kind) const;

    // A new scene of that kind in `parent` (owned by it, like every sprite), or nullptr when
    // the kind has no constructor; `report` hears of that the first time for each kind.
    TSprite* Create(TSceneKind kind, TSprite* parent, const TReport& report);

private:
    struct TEntry {
        TSceneKind Kind;
        std::string ClassName;
        TConstructor Construct;
    };

    const TEntry* Find(TSceneKind kind) const;

    std::vector<TEntry> Table;
    std::set<TSceneKind> Reported;
};
