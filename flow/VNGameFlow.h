#pragma once

#include "engine/VNEngine.h"
#include "engine/VNGameFlow.h"
#include "flow/VNCommands.h"

#include <memory>

// The whole game over the engine: makes the services of the layers above it, runs the game
// commands and routes the keys to the GUI's windows and the presses to the hero.
class TVNGameFlow final : public IVNGameFlow
{
public:
    // Acts through the engine's own services and scenes.
    explicit TVNGameFlow(TVNEngine& engine);
    // The commands act through `services` (tests hand in a recorder).
    TVNGameFlow(TVNEngine& engine, std::unique_ptr<IVNCommandServices> services);

    void StartUp() override;
    void CommandTick() override { Sequencer.Tick(); }
    IVNCommandServices& Services() override { return Sequencer.Services(); }
    void KeyDown(int virtualKey, TShiftState shift) override;
    void KeyPress(char32_t character) override;
    bool MenuKey(TMenuKey key) override;
    bool PadKey(TMenuKey key) override;
    void AnyPress() override;
    bool TakeKey(int keyCode) override;
    void Click() override;
    void DisplayModeSwitched() override;

    TVNCommandSequencer& Commands() { return Sequencer; }

private:
    TVNEngine& Game;
    TVNCommandSequencer Sequencer;
};

// An engine with the whole game above it, ready for its start-up, as the program runs it.
std::unique_ptr<TVNEngine> CreateGameEngine(TEngineOptions options);
