#pragma once

#include <memory>

class b2World;
struct THGEScene;

// A scene rebuilt in Box2D, scaled to metres and seconds so that one Box2D step matches one of
// our ticks: boxes 30 px to the metre, 60 steps a second, gravity giving the same fall per
// step. Sleeping is off; joints collide their bodies as ours do.
class TReferenceWorld final
{
public:
    explicit TReferenceWorld(const THGEScene& scene);
    ~TReferenceWorld();

    void Step();
    int BodyCount() const;
    // Touching pairs, the counterpart of our arbiters.
    int ContactCount() const;

private:
    std::unique_ptr<b2World> World;
};
