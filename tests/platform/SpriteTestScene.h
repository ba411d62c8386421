#pragma once

#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "platform/SpriteEx.h"

#include <memory>
#include <string>
#include <vector>

// A sprite engine without a screen: pictures have sizes but no textures, and every error the
// engine reports is collected instead of printed.
struct TSpriteTestScene {
    TSpriteTestScene()
    {
        Engine.OnError = [this](const std::string& message) { Errors.push_back(message); };
    }

    TImage* AddPicture(const std::string& name, int width, int height, int patternWidth, int patternHeight)
    {
        return Images.Add(std::make_unique<TImage>(name, width, height, patternWidth, patternHeight));
    }

    std::vector<std::string> Errors;
    TImageStore Images{nullptr};
    TSpriteEngine Engine{nullptr, &Images};
};

// Writes what happens to it into a shared log instead of drawing: "name" for a draw,
// "name:tick" for a move, "name:enter", "name:down" ... for the mouse.
class TLoggingSprite : public TSpriteEx
{
public:
    TLoggingSprite(TSprite* parent, const std::string& name, std::vector<std::string>& log)
        : TSpriteEx(parent), Log(log)
    {
        SetName(name);
    }

    void DoDraw() override { Log.push_back(Name); }
    void DoMove(float) override { Log.push_back(Name + ":tick"); }
    void DoCollision(TSprite* other) override { Log.push_back(Name + ":hit:" + other->Name); }
    bool ReactsToCollisions() const override { return true; }
    void OnMouseEnter() override { Log.push_back(Name + ":enter"); }
    void OnMouseLeave() override { Log.push_back(Name + ":leave"); }
    void OnMouseMove(int, int) override { Log.push_back(Name + ":move"); }
    void OnMouseDown(int, int) override { Log.push_back(Name + ":down"); }
    void OnMouseUp(int, int) override { Log.push_back(Name + ":up"); }
    void OnMouseDrag(int, int) override { Log.push_back(Name + ":drag"); }

protected:
    std::vector<std::string>& Log;
};
