#pragma once

#include <string>
#include <vector>

class TSprite;
class TSpriteEngine;

// The global `Engine` with nothing but a scene graph over pictures of known sizes: no device,
// no textures, so nothing is drawn, and no start-up, so its random numbers follow the
// generator's fixed default sequence. For tests of sprites and screen effects that need the
// engine's scene graph but not a frame:
//
//     TBareEngine bare;
//     bare.AddPicture("crate.level", 40, 30);
//     auto* box = new TBox(&bare.Sprites(), &camera);
//     bare.Tick(3);
//
// It owns `Engine` while it lives (one at a time).
class TBareEngine final
{
public:
    TBareEngine();
    ~TBareEngine();
    TBareEngine(const TBareEngine&) = delete;
    TBareEngine& operator=(const TBareEngine&) = delete;

    // A picture of one pattern of that size, known by name and size only.
    void AddPicture(const std::string& name, int width, int height);
    // Ticks as the frame moves the scene graph: every sprite moves once, then the dead are freed.
    void Tick(int ticks = 1);

    TSpriteEngine& Sprites() const;
    TSprite* Find(const std::string& name) const;
    // How many top-level sprites have that name.
    int CountNamed(const std::string& name) const;

    // What the scene graph reported (a missing picture, ...), in order.
    std::vector<std::string> Errors;
};
