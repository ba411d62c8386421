#pragma once

#include "engine/VNGameCommands.h"
#include "flow/VNSceneFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class IVNCommandServices;
class TVNEngine;
struct TProfile;

// The step counter stops here; every step of the script lies below it.
inline constexpr int kLastCommandStep = 200;

class TVNCommandSequencer;

// One thing a command does at one of its steps.
using TCommandAction = std::function<void(TVNCommandSequencer&)>;

// The actions of one step, in the order they run.
struct TCommandStep {
    int Step;
    std::vector<TCommandAction> Actions;
};

// A command as a short script over consecutive ticks.
struct TCommandScript {
    uint8_t Number;
    std::string_view Name;
    std::vector<TCommandStep> Steps;
    // Run on every tick while the command is not done, before the step's actions.
    std::vector<TCommandAction> EveryTick = {};
};

// The script of every command, in number order.
const std::vector<TCommandScript>& CommandScripts();
// The script of a command, or nullptr for a number the game does not use.
const TCommandScript* FindCommandScript(uint8_t number);

// Which end-of-stage the reward command is handling: chosen at its first step, so that its
// later steps follow the same branch even when the panel finishes in between.
enum class TStageRoute : uint8_t {
    None,           // no stage scene: the command does nothing and never finishes
    GameplayCount,  // the gameplay panel is still counting: only finish it
    GameplayReward, // hand out the ordinary stage's reward
    CatapultCount,  // the catapult panel is still counting
    CatapultReward, // hand out the catapult stage's reward
};

// Runs the current game command of the engine (its Command, CommandStep and CommandDone), one
// step per tick, through the script table.
class TVNCommandSequencer final
{
public:
    // Acts through the engine's own services and scenes.
    explicit TVNCommandSequencer(TVNEngine& engine);
    // Acts through `services` (tests hand in a recorder).
    TVNCommandSequencer(TVNEngine& engine, std::unique_ptr<IVNCommandServices> services);
    ~TVNCommandSequencer();
    TVNCommandSequencer(const TVNCommandSequencer&) = delete;
    TVNCommandSequencer& operator=(const TVNCommandSequencer&) = delete;

    // One tick: advances CommandStep (up to 200) and, unless the command is done, runs its
    // every-tick actions and then the actions of the step reached.
    void Tick();

    TVNEngine& Game() const { return Engine; }
    IVNCommandServices& Services() const { return *CommandServices; }
    TVNSceneFactory& Scenes() { return SceneFactory; }
    // The selected profile, or nullptr when there is none.
    TProfile* CurrentProfile() const;

    // Marks the current command done, unless an action of this step has already issued
    // another one (which must then run from its first step).
    void FinishCommand();

    // The branch of the reward command (55), chosen at its first step.
    TStageRoute Route = TStageRoute::None;
    // The current stage's result has been taken into the profile (by the reward or by the
    // lost life). A second press on the same button must not take it again; a new stage
    // clears it.
    bool StageSettled = false;

private:
    TVNEngine& Engine;
    std::unique_ptr<IVNCommandServices> CommandServices;
    TVNSceneFactory SceneFactory;
};
