/*
 * Sets up the closing story scene with its own walking player picture.
 */
#include "scenes/VNGameStory2.h"

TVNGameStory2::TVNGameStory2(TSprite* parent) : TVNStoryScene(parent, {"donhorse_walk.player", 18}) {}
