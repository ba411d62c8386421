#pragma once

#include <string>

// The full-screen pictures a scene brings with it: loaded from the images archive when the
// scene is made and dropped from the image store when it goes, so only the scene on show
// holds its picture in memory.

// Loads the picture unless the image store already holds it. False, reported once through the
// engine, when the archive has no such picture; the scene then shows without it.
bool LoadScenePicture(const std::string& name);
// Drops the picture from the image store; showing the scene again loads it again.
void ReleaseScenePicture(const std::string& name);
