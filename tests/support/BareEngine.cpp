#include "tests/support/BareEngine.h"

#include "engine/VNEngine.h"
#include "particles/VNParticleSystem.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

#include <gtest/gtest.h>

TBareEngine::TBareEngine()
{
    if (Engine != nullptr) {
        ADD_FAILURE() << "another engine is still running";
        return;
    }
    TEngineOptions options;
    options.Headless = true;
    Engine = std::make_unique<TVNEngine>(options);
    // Particles steer by this table; the engine fills it at start-up, which a bare engine skips.
    FillCosTable();
    Engine->Images = std::make_unique<TImageStore>(nullptr);
    Engine->SpriteEngine = std::make_unique<TSpriteEngine>(nullptr, Engine->Images.get());
    Engine->SpriteEngine->OnError = [this](const std::string& message) { Errors.push_back(message); };
}

TBareEngine::~TBareEngine()
{
    Engine.reset();
}

void TBareEngine::AddPicture(const std::string& name, int width, int height)
{
    Engine->Images->Add(std::make_unique<TImage>(name, width, height, width, height));
}

void TBareEngine::Tick(int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        Engine->BeginTick();
        Engine->SpriteEngine->Move(1);
        Engine->SpriteEngine->Dead();
    }
}

TSpriteEngine& TBareEngine::Sprites() const
{
    return *Engine->SpriteEngine;
}

TSprite* TBareEngine::Find(const std::string& name) const
{
    return Engine->SpriteEngine->FindSprite(name);
}

int TBareEngine::CountNamed(const std::string& name) const
{
    int count = 0;
    for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
        count += Engine->SpriteEngine->Items(i)->Name == name ? 1 : 0;
    }
    return count;
}
