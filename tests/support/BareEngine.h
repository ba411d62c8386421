#pragma once

#include <string>
#include <vector>

class TSprite;
class TSpriteEngine;
class TVNCamera;
class TVNProfiles;

// The global `Engine` with the services a stage or a scene uses but no device and no start-up:
// a scene graph over pictures of known sizes (nothing is drawn, no textures), the camera over a
// world of 8 × 8 screens, the physics world as the game makes it, and the keyboard. Profiles
// and a data folder when a test asks for them. Its ticks are the game's own ticks without the
// drawing, so a change to the order of a frame shows here too:
//
//     TBareEngine bare;
//     bare.AddPicture("crate.level", 40, 30);
//     auto* box = new TBox(&bare.Sprites(), &bare.Camera());
//     bare.Tick(3);
//
// Its random numbers follow the generator's fixed default sequence. It owns `Engine` while it
// lives (one at a time).
class TBareEngine final
{
public:
    // `dataDir`: the folder whose data/ sub-folder level and player files are read from.
    explicit TBareEngine(const std::string& dataDir = {});
    ~TBareEngine();
    TBareEngine(const TBareEngine&) = delete;
    TBareEngine& operator=(const TBareEngine&) = delete;

    // A picture of one pattern of that size, known by name and size only.
    void AddPicture(const std::string& name, int width, int height);
    // A picture of `frames` patterns of `patternWidth` × `height` side by side.
    void AddStrip(const std::string& name, int patternWidth, int height, int frames);
    // An empty profile store saving to `file`; the engine's Streams and Profiles.
    TVNProfiles& AddProfiles(const std::string& file);

    // Ticks as the game does, without drawing (TVNEngine::AdvanceTick).
    void Tick(int ticks = 1);

    TSpriteEngine& Sprites() const;
    TVNCamera& Camera() const;
    TSprite* Find(const std::string& name) const;
    // How many top-level sprites have that name.
    int CountNamed(const std::string& name) const;

    // What the scene graph reported (a missing picture, ...), in order.
    std::vector<std::string> Errors;
};
