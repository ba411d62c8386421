// physics_demo [--scene pyramid|stack|chain|level] [--size N] [--steps N] [--out FILE.png]
// Steps the scene in the game's world (gravity 0.1 px per tick², 4 iterations) and writes a
// screenshot of where everything ended up.
#include "physics/HGEWorld.h"
#include "platform/Screenshot.h"
#include "tools/physics-demo/PhysicsDemo.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    TDemoOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "physics_demo: %s\n", error.c_str());
        std::fprintf(stderr, "usage: physics_demo [--scene pyramid|stack|chain|level] [--size N] [--steps N] "
                             "[--out FILE.png]\n");
        return 2;
    }
    THGEWorld world({0.0f, 0.1f}, 4);
    if (!BuildDemoScene(options, world)) {
        std::fprintf(stderr, "physics_demo: no scene called \"%s\"\n", options.Scene.c_str());
        return 2;
    }
    for (int step = 0; step < options.Steps; ++step)
        world.Step(1.0f);

    TPixels frame;
    DrawWorld(world, frame, error);
    if (error.empty())
        SavePng(frame, options.Out, error);
    if (!error.empty()) {
        std::fprintf(stderr, "physics_demo: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s after %d steps: %d bodies, %d joints, %d touching pairs -> %s\n", options.Scene.c_str(),
                options.Steps, world.GetBodies().GetCount(), world.GetJoints().GetCount(),
                world.GetArbiters().GetCount(), options.Out.c_str());
    return 0;
}
