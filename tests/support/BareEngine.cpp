/*
 * Builds the global Engine in headless mode for tests, with a stand-alone image store and sprite
 * engine, a camera, a physics world and a keyboard, but with none of the game's start-up. Helpers
 * register pictures by size, attach a profile store, run game ticks, and look up sprites by name.
 * Scene-graph errors collect in Errors through the sprite engine's OnError callback. Only one
 * instance can own Engine at a time, and the destructor releases it.
 */
#include "tests/support/BareEngine.h"

#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "game/VNCamera.h"
#include "particles/VNParticleSystem.h"
#include "physics/HGEWorld.h"
#include "platform/ImageStore.h"
#include "platform/Keyboard.h"
#include "platform/SpriteEngine.h"

#include <gtest/gtest.h>

TBareEngine::TBareEngine(const std::string& dataDir)
{
    // Returns without building, so the running engine is left as it is.
    if (Engine != nullptr) {
        ADD_FAILURE() << "another engine is still running";
        return;
    }
    TEngineOptions options;
    options.Headless = true;
    options.DataDir = dataDir;
    Engine = std::make_unique<TVNEngine>(options);
    // Particles steer by this table; the game fills it at start-up, which a bare engine skips.
    FillCosTable();
    // Passing no device means pictures are known only by name and size.
    Engine->Images = std::make_unique<TImageStore>(nullptr);
    Engine->SpriteEngine = std::make_unique<TSpriteEngine>(nullptr, Engine->Images.get());
    // The lambda captures this, so Errors must outlive the sprite engine. The destructor resets
    // Engine while Errors still exists.
    Engine->SpriteEngine->OnError = [this](const std::string& message) { Errors.push_back(message); };
    auto camera = std::make_shared<TVNCamera>();
    // A level of 8 × 8 screens, so camera positions across that area stay in range.
    camera->SetLevelWidth(8 * TVNCamera::kScreenWidth);
    camera->SetLevelHeight(8 * TVNCamera::kScreenHeight);
    Engine->Camera = std::move(camera);
    Engine->World = std::make_shared<THGEWorld>(THGEVector{0, 0.1f}, 4);
    Engine->Keyboard = std::make_unique<TKeyboard>();
    // No scene is on its way in until a test makes one.
    Engine->SceneChanging = false;
}

TBareEngine::~TBareEngine()
{
    // Destroys the engine and every service attached to it, so a later TBareEngine can be built.
    Engine.reset();
}

void TBareEngine::AddPicture(const std::string& name, int width, int height)
{
    // The pattern size equals the whole picture, giving a single frame.
    Engine->Images->Add(std::make_unique<TImage>(name, width, height, width, height));
}

void TBareEngine::AddStrip(const std::string& name, int patternWidth, int height, int frames)
{
    // Frames lie side by side: three frames of 32 pixels make a picture 96 wide.
    Engine->Images->Add(std::make_unique<TImage>(name, patternWidth * frames, height, patternWidth, height));
}

TVNProfiles& TBareEngine::AddProfiles(const std::string& file)
{
    // Streams is made first because the profile store is built on it. Calling this again replaces
    // both.
    Engine->Streams = std::make_unique<THKStreams>();
    Engine->Profiles = std::make_unique<TVNProfiles>(*Engine->Streams, file, TProfileDefaults{});
    return *Engine->Profiles;
}

void TBareEngine::Tick(int ticks)
{
    // The same two steps per tick as the game uses, in the same order. A count of zero or less
    // does nothing.
    for (int i = 0; i < ticks; ++i) {
        Engine->BeginTick();
        Engine->AdvanceTick();
    }
}

TSpriteEngine& TBareEngine::Sprites() const
{
    return *Engine->SpriteEngine;
}

TVNCamera& TBareEngine::Camera() const
{
    return *Engine->Camera;
}

TSprite* TBareEngine::Find(const std::string& name) const
{
    return Engine->SpriteEngine->FindSprite(name);
}

int TBareEngine::CountNamed(const std::string& name) const
{
    int count = 0;
    // Looks only at the sprite engine's direct items and counts exact name matches.
    for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
        count += Engine->SpriteEngine->Items(i)->Name == name ? 1 : 0;
    }
    return count;
}
