#pragma once

// Everything the game needs of its rigid-box physics: the world, its bodies and joints.
#include "physics/HGEBody.h"
#include "physics/HGEJoint.h"
#include "physics/HGEWorld.h"
