/*
 * Sets up the opening story scene with the knight's walking player picture.
 */
#include "scenes/VNGameStory.h"

TVNGameStory::TVNGameStory(TSprite* parent) : TVNStoryScene(parent, {"zovadezud_walk.player", 32}) {}
