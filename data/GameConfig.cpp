/*
 * Turns the text of config.ini into a TGameConfig and loads that text out of the configuration
 * container. ReadConfig assigns every field, taking a fresh TGameConfig's value wherever a key is
 * missing, so nothing is left over from an earlier read. LoadConfig checks the path, unpacks the
 * container and hands the parsed text to ReadConfig.
 */
#include "data/GameConfig.h"

#include "data/DataErrors.h"
#include "data/HKStreamCol.h"
#include "data/IniText.h"

#include <algorithm>

namespace
{

constexpr const char* kGeneralSection = "GENERAL";
constexpr const char* kSplashes = "SPLASHES";

// Keeps the lowest 8 bits: 300 becomes 44 and -1 becomes 255.
uint8_t LowByte(int32_t value)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFF);
}

// The language names a folder of the message catalogues, so it must stay a plain code
// ("en", "pt_BR", "sr@latin"), never a path.
bool IsLanguageCode(const std::string& language)
{
    // "../x", ".hidden", "a/b" and an empty value all fail, and the caller falls back to the
    // default.
    return !language.empty() && language.front() != '.' && language.find('/') == std::string::npos;
}

} // namespace

void ReadConfig(const TIniText& ini, TGameConfig& config)
{
    const TGameConfig defaults;
    config.Title = ini.ReadString(kGeneralSection, "Title", defaults.Title);
    config.Charset = ini.ReadString(kGeneralSection, "Charset", defaults.Charset);
    config.Language = ini.ReadString(kGeneralSection, "Language", defaults.Language);
    if (!IsLanguageCode(config.Language)) {
        config.Language = defaults.Language;
    }
    config.GmUser = ini.ReadBool(kGeneralSection, "gmUser", defaults.GmUser);
    config.OnlyFPS = ini.ReadBool(kGeneralSection, "OnlyFPS", defaults.OnlyFPS);
    config.ClearR = LowByte(ini.ReadInteger(kGeneralSection, "R", defaults.ClearR));
    config.ClearG = LowByte(ini.ReadInteger(kGeneralSection, "G", defaults.ClearG));
    config.ClearB = LowByte(ini.ReadInteger(kGeneralSection, "B", defaults.ClearB));
    config.MaxFPS = ini.ReadInteger(kGeneralSection, "MaxFPS", defaults.MaxFPS);
    // A Count of 100 becomes 64 and -3 becomes 0, so the loop below reads at most 64 entries.
    config.SplashCount = std::clamp(ini.ReadInteger(kSplashes, "Count", 0), 0, kMaxSplashCount);
    config.DefFullscreen = ini.ReadBool(kGeneralSection, "Fullscreen", defaults.DefFullscreen);
    config.DefVSync = ini.ReadBool(kGeneralSection, "VSync", defaults.DefVSync);
    // Widescreen is not read from the file; it always takes the default.
    config.DefWidescreen = defaults.DefWidescreen;
    config.DefCustomCursors = ini.ReadBool(kGeneralSection, "CustomCursors", defaults.DefCustomCursors);
    config.DefMusicVol = ini.ReadInteger(kGeneralSection, "MusicVol", defaults.DefMusicVol);
    config.DefSoundVol = ini.ReadInteger(kGeneralSection, "SoundVol", defaults.DefSoundVol);

    config.SplashFadeSpeed = ini.ReadInteger(kSplashes, "FadeSpeed", defaults.SplashFadeSpeed);
    // Cleared first so a second read into the same config does not append to the earlier list.
    config.Splashes.clear();
    for (int32_t n = 0; n < config.SplashCount; ++n) {
        // Entry keys carry the index: entry 2 reads "FileName2", "Center2", "Left2" and so on.
        const std::string index = std::to_string(n);
        TSplashEntry splash;
        splash.FileName = ini.ReadString(kSplashes, "FileName" + index, "");
        splash.Center = ini.ReadBool(kSplashes, "Center" + index, false);
        splash.Left = ini.ReadInteger(kSplashes, "Left" + index, 0);
        splash.Top = ini.ReadInteger(kSplashes, "Top" + index, 0);
        splash.Time = ini.ReadInteger(kSplashes, "Time" + index, 0);
        config.Splashes.push_back(std::move(splash));
    }
}

bool LoadConfig(THKStreams& streams, const std::filesystem::path& path, TGameConfig& config)
{
    std::error_code error;
    // The error_code form makes a missing or unreadable path raise this same message rather than a
    // filesystem error.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw EDataError(path.string() + " is not exists!");
    }
    TScopedStreams scoped(streams);
    scoped->LoadFromFile(path);
    std::string text;
    // A container without the stream leaves text empty; ReadConfig still runs on it, so every
    // field falls back to its default.
    const bool found = scoped->GetText(IniStreamNameFor(path), text);
    ReadConfig(TIniText(text), config);
    return found;
}
