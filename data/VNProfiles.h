#pragma once

#include "data/VNKeyBindings.h"
#include "data/VNWindowSize.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class THKStreams;
class TIniText;
struct TGameConfig;

inline constexpr int kTrophyCount = 8;
// The stage hints are numbered 1 to 8.
inline constexpr int kHintCount = 8;
inline constexpr int kHighScoreCount = 6;
// Most profiles the store keeps; a file claiming more is read up to this many.
inline constexpr int32_t kMaxProfiles = 1000;

// One player profile. The member initialisers are the values a new game starts from.
struct TProfile {
    std::string Name;
    // Keyboard steering instead of the mouse; kept as loaded, never changed by a new game.
    bool UnKey = false;
    int32_t Points = 0;
    int32_t Lifes = 4;
    bool Continue = false;
    // The tutorials still to be shown (each once per player: a new game keeps them as they are).
    bool Tutorial = true;
    bool TutorialBonus = true;
    int32_t Progress = 1;
    int32_t Level = 1;
    // Run-time flag of the gameplay (the hero walks without the horse); never saved.
    bool OnFoot = false;
    int32_t BonusAddons = 0;
    // Indexed 1..8 as the game numbers its trophies; entry 0 is unused.
    std::array<bool, kTrophyCount + 1> Trophy{};
    // The stage hints this player has seen, indexed 1..8 by the hint's number; each shows once
    // per player, and a new game keeps them.
    std::array<bool, kHintCount + 1> HintSeen{};

    // Every tutorial and hint shows again, as for a new player.
    void ShowTutorialsAgain();
    // Whether any tutorial or hint has been shown.
    bool SeenAnyTutorial() const;
};

struct THighScore {
    std::string Name;
    int32_t Points = 0;
};

// What the options start from when the profile file does not say: the configuration's
// defaults.
struct TProfileDefaults {
    bool Fullscreen = true;
    bool VSync = true;
    bool Widescreen = false;
    bool CustomCursors = false;
    int32_t MusicVol = 75;
    int32_t FxVol = 4000;
};
TProfileDefaults ProfileDefaultsFrom(const TGameConfig& config);

// What a save takes from the running game.
struct TProfileSaveInputs {
    // The sound engine's current volumes (saved instead of the fields).
    int32_t MusicVol = 0;
    int32_t FxVol = 0;
    // Stage kind of a level number (0 and 1 are counted as levels in each profile's "Level");
    // when empty, the stored "Level" values are saved as they are.
    std::function<int(int32_t level)> LevelKind;
};

// Everything the game remembers between runs: the player profiles, the per-installation
// display and sound options and the best scores. Kept in a container file holding one INI
// stream named like the file with the extension ".ini" ("profiles.sav" holds "profiles.ini").
class TVNProfiles final
{
public:
    TVNProfiles(THKStreams& streams, std::filesystem::path path, TProfileDefaults defaults);

    // Index of the selected profile; -1 when none is.
    int32_t ActualProfile = -1;
    // Chosen in the menu; part of level and tutorial names. Not saved.
    int32_t GameType = 0;
    bool Fullscreen = false;
    bool VSync = false;
    bool Widescreen = false;
    // There is no Direct3D here: the capable path is always the one in use. Kept because the
    // display commands compare it with the device's.
    bool DirectX9 = false;
    bool CustomCursors = false;
    // Restart marker: set before the game restarts itself to apply display options.
    bool Options = false;
    int32_t MusicVol = 0;
    int32_t FxVol = 0;
    // Index 0 is the best score.
    std::array<THighScore, kHighScoreCount> HighScores;
    // The language the game speaks (a catalogue code such as "pt_BR"), chosen in the options;
    // empty when the file names none (a first run, or a file from before the choice existed).
    std::string Language;
    // The window's size the player chose in the options; empty when the file names none (a
    // first run, or a file from before the choice existed): the game then picks one that suits
    // the desktop.
    std::optional<TWindowSize> WindowSize;
    // The keys the player chose, kept in a section of their own; a file without it (one
    // written before keys could be chosen) gives the default keys.
    TKeyBindings Keys;

    int32_t ProfilesCount() const { return static_cast<int32_t>(List.size()); }
    // Throws std::out_of_range outside 0..ProfilesCount - 1.
    TProfile& Profile(int32_t index) { return List.at(static_cast<size_t>(index)); }
    const TProfile& Profile(int32_t index) const { return List.at(static_cast<size_t>(index)); }
    // The selected profile, or nullptr when ActualProfile is not a profile.
    TProfile* Current();

    // Reads the profile file. Without a file (the first run) the options take their defaults,
    // there are no profiles and the best scores are the default table; false is returned.
    // A file that cannot be read or is damaged is moved aside (see DamagedFileNotice) and the
    // game goes on as on a first run; false again. Values out of range are clamped.
    bool Load();
    // Writes the whole store; the old file is replaced only once the new one is complete.
    // False when anything fails (the old file is then untouched) or when a damaged file
    // could not be moved aside (it is never overwritten).
    bool Save(const TProfileSaveInputs& inputs);

    // Names are compared without regard to case.
    bool ProfileExists(std::string_view name) const;
    // Sets ActualProfile whatever the index; returns the profile, or nullptr outside the list.
    TProfile* SelectProfile(int32_t index);
    // Appends a copy and returns its index.
    int32_t AddProfile(const TProfile& profile);
    // Nothing outside the list. With no profile left, ActualProfile becomes -1.
    void DeleteProfile(int32_t index);
    // Reserves room in steps of 512 profiles; never shrinks.
    void SetCapacity(int32_t count);
    // Starts a new game on the selected profile (every field but Name, UnKey and the tutorials
    // and hints seen); false when no profile is selected.
    bool ResetGame();
    // False, changing nothing, when the name is taken or the store is full. Otherwise adds
    // the profile, selects it and starts its game.
    bool CreateProfile(std::string_view name);

    // Set when Load found the file damaged; the game tells the player once and dismisses it.
    bool DamagedFileNotice() const { return DamagedNotice; }
    // Where the damaged file now is; empty when it could not be moved (saving is then off).
    const std::filesystem::path& DamagedFileCopy() const { return DamagedCopy; }
    void DismissDamagedFileNotice() { DamagedNotice = false; }

private:
    void StartFresh();
    void ReadFrom(const TIniText& ini);
    TIniText BuildImage(const TProfileSaveInputs& inputs) const;
    void SetDamagedFileAside();

    THKStreams& Streams;
    std::filesystem::path Path;
    TProfileDefaults Defaults;
    std::vector<TProfile> List;
    bool DamagedNotice = false;
    bool SavingBlocked = false;
    std::filesystem::path DamagedCopy;
};
