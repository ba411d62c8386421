#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class THKStreams;
class TIniText;

// One start-up splash picture.
struct TSplashEntry {
    std::string FileName;
    bool Center = false;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Time = 0;
};

// The game's fixed settings and the defaults of the options the profile file overrides, as
// read from the configuration file "data/config.dat" (a container holding "config.ini").
// Every field starts at the value a missing key gives.
struct TGameConfig {
    std::string Title = "Game";
    std::string Charset = "EastEurope";
    std::string Language = "en";
    // false switches the developer aids on.
    bool GmUser = true;
    bool OnlyFPS = true;
    int32_t MaxFPS = 30;
    uint8_t ClearR = 0;
    uint8_t ClearG = 0;
    uint8_t ClearB = 0;
    bool DefFullscreen = true;
    bool DefVSync = true;
    // Full screen covers the desktop at its own resolution and never switches the monitor's
    // mode, so nothing would stretch the picture back into shape: it keeps its shape unless the
    // player asks for it to be stretched.
    bool DefWidescreen = true;
    bool DefCustomCursors = false;
    int32_t DefMusicVol = 75;
    int32_t DefSoundVol = 4000;

    // SPLASHES: Count entries ("FileName"/"Center"/"Left"/"Top"/"Time" + n).
    int32_t SplashCount = 0;
    int32_t SplashFadeSpeed = 1;
    std::vector<TSplashEntry> Splashes;
};

// Most splash pictures a configuration may list; a larger "Count" is cut to this.
inline constexpr int32_t kMaxSplashCount = 64;

// Reads the configuration file through the shared container, which it leaves empty. Throws
// EDataError with the message path + " is not exists!" when there is no file, ECorruptFile
// for a corrupt or undecipherable one and EDataError when it cannot be read. Returns false
// (keeping every default) when the container holds no "config.ini".
bool LoadConfig(THKStreams& streams, const std::filesystem::path& path, TGameConfig& config);

// The settings of an already parsed "config.ini" (also what the splash scene re-reads).
void ReadConfig(const TIniText& ini, TGameConfig& config);
