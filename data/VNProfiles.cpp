/*
 * Loads and saves the game's remembered state as one INI text kept in a stream container. Load
 * reads the container and hands the text to ReadFrom; a missing or unreadable file falls back to
 * StartFresh, and an unreadable one is first moved aside. ReadFrom always begins with StartFresh,
 * so every key the text lacks keeps its first-run value, and it clamps counts and ranges as it
 * reads. Save builds a fresh image with BuildImage. Profile edits stay in memory until the next
 * Save, and a damaged file that could not be moved aside blocks every Save.
 */
#include "data/VNProfiles.h"

#include "data/AtomicFile.h"
#include "data/GameConfig.h"
#include "data/HKStreamCol.h"
#include "data/IniText.h"
#include "data/TextCase.h"

#include <algorithm>
#include <libintl.h>

namespace
{

constexpr const char* kProfilesSection = "PROFILES";
constexpr const char* kGeneral = "GENERAL";
constexpr const char* kLanguageKey = "Language";
constexpr const char* kWindowSizeKey = "WindowSize";
constexpr const char* kHighScoresSection = "HIGHSCORES GAME1";
constexpr const char* kControlsSection = "CONTROLS";
constexpr std::string_view kProfileSectionPrefix = "Profile_";
constexpr int32_t kCapacityStep = 512;

// The best-score table of a first run: names are message ids, shown translated.
constexpr std::array<const char*, kHighScoreCount> kDefaultHighScoreNames = {
    "HIGHSCORE Game1 Name0", "HIGHSCORE Game1 Name1", "HIGHSCORE Game1 Name2",
    "HIGHSCORE Game1 Name3", "HIGHSCORE Game1 Name4", "HIGHSCORE Game1 Name5",
};
constexpr std::array<int32_t, kHighScoreCount> kDefaultHighScorePoints = {10000, 5000, 1000, 500, 100, 0};

// Stage numbers run 1..98; one past the last means the campaign is finished.
constexpr int32_t kMaxProgress = 99;
// -1 is the game-over state a lost last life leaves behind.
constexpr int32_t kMinLifes = -1;
constexpr int32_t kMaxLifes = 999;

std::string ProfileSection(int32_t index)
{
    return std::string(kProfileSectionPrefix) + std::to_string(index);
}

int32_t ProfileSectionsIn(const TIniText& ini)
{
    // Section names are matched case-insensitively, so "profile_3" counts. Any section with the
    // prefix counts whatever follows it, while ReadProfile reads the sections by index from 0.
    const std::string prefix = LowerAscii(kProfileSectionPrefix);
    const auto names = ini.SectionNames();
    return static_cast<int32_t>(std::count_if(names.begin(), names.end(), [&prefix](const std::string& name) {
        return LowerAscii(name).starts_with(prefix);
    }));
}

TProfile ReadProfile(const TIniText& ini, int32_t index)
{
    const std::string section = ProfileSection(index);
    const TProfile defaults;
    TProfile profile;
    profile.Name = ini.ReadString(section, "Name", "");
    profile.UnKey = ini.ReadBool(section, "UnKey", defaults.UnKey);
    profile.Points = ini.ReadInteger(section, "Points", defaults.Points);
    // Lifes is kept within -1..999 and Progress within 1..99; Points, Level and BonusAddons are
    // taken as written.
    profile.Lifes = std::clamp(ini.ReadInteger(section, "Lifes", defaults.Lifes), kMinLifes, kMaxLifes);
    profile.Continue = ini.ReadBool(section, "Continue", defaults.Continue);
    profile.Tutorial = ini.ReadBool(section, "Tutorial", defaults.Tutorial);
    profile.TutorialBonus = ini.ReadBool(section, "TutorialBonus", defaults.TutorialBonus);
    profile.Progress = std::clamp(ini.ReadInteger(section, "Progress", defaults.Progress), 1, kMaxProgress);
    profile.Level = ini.ReadInteger(section, "Level", defaults.Level);
    profile.BonusAddons = ini.ReadInteger(section, "BonusAddons", defaults.BonusAddons);
    for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
        // Keys run Trophy1..Trophy8; slot 0 of the array is never read or written.
        profile.Trophy[trophy] = ini.ReadBool(section, "Trophy" + std::to_string(trophy), false);
    }
    // A file from before the hints were kept has seen none.
    for (int hint = 1; hint <= kHintCount; ++hint) {
        profile.HintSeen[hint] = ini.ReadBool(section, "HintSeen" + std::to_string(hint), false);
    }
    return profile;
}

// A damaged or half-written block of keys gives the default keys, never a mixture.
TKeyBindings ReadKeys(const TIniText& ini)
{
    // Starts from the default table, which SetFromTexts changes only when all six texts parse and
    // nothing clashes, so one missing or bad action key leaves the defaults for all six.
    TKeyBindings keys;
    if (!ini.HasSection(kControlsSection)) {
        return keys;
    }
    std::array<std::string, kKeyActionCount> texts;
    for (TKeyAction action : kKeyActions) {
        texts[static_cast<size_t>(action)] = ini.ReadString(kControlsSection, TKeyBindings::Name(action), "");
    }
    keys.SetFromTexts(texts);
    return keys;
}

void WriteKeys(TIniText& ini, const TKeyBindings& keys)
{
    for (TKeyAction action : kKeyActions) {
        ini.WriteString(kControlsSection, TKeyBindings::Name(action), keys.Text(action));
    }
}

void WriteProfile(TIniText& ini, int32_t index, const TProfile& profile, int32_t level)
{
    const std::string section = ProfileSection(index);
    ini.WriteString(section, "Name", profile.Name);
    ini.WriteBool(section, "UnKey", profile.UnKey);
    ini.WriteInteger(section, "Points", profile.Points);
    ini.WriteInteger(section, "Lifes", profile.Lifes);
    ini.WriteBool(section, "Continue", profile.Continue);
    ini.WriteBool(section, "Tutorial", profile.Tutorial);
    ini.WriteBool(section, "TutorialBonus", profile.TutorialBonus);
    ini.WriteInteger(section, "Progress", profile.Progress);
    // The level passed in is written, not profile.Level, because BuildImage may have recounted it.
    ini.WriteInteger(section, "Level", level);
    ini.WriteInteger(section, "BonusAddons", profile.BonusAddons);
    for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
        ini.WriteBool(section, "Trophy" + std::to_string(trophy), profile.Trophy[trophy]);
    }
    for (int hint = 1; hint <= kHintCount; ++hint) {
        ini.WriteBool(section, "HintSeen" + std::to_string(hint), profile.HintSeen[hint]);
    }
}

} // namespace

void TProfile::ShowTutorialsAgain()
{
    Tutorial = true;
    TutorialBonus = true;
    HintSeen = {};
}

bool TProfile::SeenAnyTutorial() const
{
    // Tutorial and TutorialBonus mark what is still to be shown, so a false one means it has
    // already appeared.
    return !Tutorial || !TutorialBonus || std::ranges::any_of(HintSeen, [](bool seen) { return seen; });
}

TProfileDefaults ProfileDefaultsFrom(const TGameConfig& config)
{
    TProfileDefaults defaults;
    defaults.Fullscreen = config.DefFullscreen;
    defaults.VSync = config.DefVSync;
    defaults.Widescreen = config.DefWidescreen;
    defaults.CustomCursors = config.DefCustomCursors;
    defaults.MusicVol = config.DefMusicVol;
    defaults.FxVol = config.DefSoundVol;
    return defaults;
}

TVNProfiles::TVNProfiles(THKStreams& streams, std::filesystem::path path, TProfileDefaults defaults)
    : Streams(streams), Path(std::move(path)), Defaults(defaults)
{
}

TProfile* TVNProfiles::Current()
{
    // Any index outside the list, including the -1 of no selection, gives nullptr.
    return ActualProfile >= 0 && ActualProfile < ProfilesCount() ? &List[ActualProfile] : nullptr;
}

void TVNProfiles::StartFresh()
{
    Fullscreen = Defaults.Fullscreen;
    VSync = Defaults.VSync;
    Widescreen = Defaults.Widescreen;
    CustomCursors = Defaults.CustomCursors;
    MusicVol = Defaults.MusicVol;
    FxVol = Defaults.FxVol;
    // DirectX9 is set true here and is neither read by ReadFrom nor written by BuildImage.
    DirectX9 = true;
    Keys.Reset();
    ActualProfile = -1;
    List.clear();
    for (int k = 0; k < kHighScoreCount; ++k) {
        // The default names go through gettext now, so the table holds them in the language in
        // force at this call; ReadFrom keeps them only where the file has no name.
        HighScores[k] = {gettext(kDefaultHighScoreNames[k]), kDefaultHighScorePoints[k]};
    }
    Language.clear();
    WindowSize.reset();
}

bool TVNProfiles::Load()
{
    // A game killed in the middle of a save left its unfinished new file beside ours.
    RemoveAbandonedNewFiles(Path);
    std::error_code error;
    // exists with an error code gives false when the check itself fails, so that case is also
    // taken as a first run.
    if (!std::filesystem::exists(Path, error)) {
        StartFresh();
        return false;
    }
    // A file without the profile stream is as damaged as one that does not decipher: saving
    // over it would lose whatever it holds.
    std::string text;
    bool readable = false;
    try {
        // Any std::exception from loading or reading the stream counts the same as a missing
        // stream.
        TScopedStreams scoped(Streams);
        scoped->LoadFromFile(Path);
        readable = scoped->GetText(IniStreamNameFor(Path), text);
    } catch (const std::exception&) {
        readable = false;
    }
    if (!readable) {
        SetDamagedFileAside();
        // StartFresh leaves DamagedNotice, DamagedCopy and SavingBlocked as they were just set.
        StartFresh();
        return false;
    }
    ReadFrom(TIniText(text));
    return true;
}

void TVNProfiles::SetDamagedFileAside()
{
    DamagedNotice = true;
    // Tries Path with ".damaged-1" upward and renames into the first free name: with -1 and -2
    // taken, the file becomes ".damaged-3". A name whose existence cannot be checked is passed
    // over.
    for (int n = 1; n <= kMaxProfiles; ++n) {
        std::filesystem::path copy = Path;
        copy += ".damaged-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(copy, error) || error) {
            continue;
        }
        std::filesystem::rename(Path, copy, error);
        if (!error) {
            DamagedCopy = std::move(copy);
            return;
        }
        // A failed rename ends the search at once instead of trying the next name.
        break;
    }
    // Reached on a failed rename or when all 1000 names are taken; DamagedCopy then stays empty.
    SavingBlocked = true;
}

void TVNProfiles::ReadFrom(const TIniText& ini)
{
    StartFresh();
    // The claimed count and the selection are read first but are trusted only after the sections
    // are counted below.
    const int32_t claimedCount = ini.ReadInteger(kProfilesSection, "ProfilesCount", 0);
    ActualProfile = ini.ReadInteger(kProfilesSection, "ActualProfile", -1);
    Fullscreen = ini.ReadBool(kGeneral, "Fullscreen", Defaults.Fullscreen);
    VSync = ini.ReadBool(kGeneral, "VSync", Defaults.VSync);
    Widescreen = ini.ReadBool(kGeneral, "Widescreen", Defaults.Widescreen);
    CustomCursors = ini.ReadBool(kGeneral, "CustomCursors", Defaults.CustomCursors);
    MusicVol = ini.ReadInteger(kGeneral, "MusicVol", Defaults.MusicVol);
    FxVol = ini.ReadInteger(kGeneral, "FxVol", Defaults.FxVol);
    Options = ini.ReadBool(kGeneral, "Options", false);
    for (int k = 0; k < kHighScoreCount; ++k) {
        const std::string index = std::to_string(k);
        // The fallback is the translated default entry that StartFresh just put there.
        HighScores[k].Name = ini.ReadString(kHighScoresSection, "Name" + index, HighScores[k].Name);
        HighScores[k].Points = ini.ReadInteger(kHighScoresSection, "Points" + index, HighScores[k].Points);
    }
    Keys = ReadKeys(ini);

    // The count is the smallest of the claim, the Profile_ sections present and 1000: a claim of 5
    // with three sections reads Profile_0..Profile_2, and a negative claim reads none.
    const int32_t count = std::clamp(claimedCount, 0, std::min(ProfileSectionsIn(ini), kMaxProfiles));
    SetCapacity(count);
    for (int32_t n = 0; n < count; ++n) {
        List.push_back(ReadProfile(ini, n));
    }
    // With count 3 a stored 7 becomes 2; with no profiles the range is -1..-1, so the selection
    // becomes -1.
    ActualProfile = std::clamp(ActualProfile, -1, count - 1);

    // Older files have no language: the game then speaks the configured one.
    Language = ini.ReadString(kGeneral, kLanguageKey, "");
    // Nor a window size, nor one this game knows: the game chooses it.
    WindowSize = WindowSizeNamed(ini.ReadString(kGeneral, kWindowSizeKey, ""));
}

TIniText TVNProfiles::BuildImage(const TProfileSaveInputs& inputs) const
{
    TIniText ini;
    ini.WriteInteger(kProfilesSection, "ProfilesCount", ProfilesCount());
    ini.WriteInteger(kProfilesSection, "ActualProfile", ActualProfile);
    ini.WriteBool(kGeneral, "Fullscreen", Fullscreen);
    ini.WriteBool(kGeneral, "VSync", VSync);
    ini.WriteBool(kGeneral, "Widescreen", Widescreen);
    ini.WriteBool(kGeneral, "CustomCursors", CustomCursors);
    ini.WriteBool(kGeneral, "Options", Options);
    // The volumes come from the inputs, so the MusicVol and FxVol fields are not what gets saved.
    ini.WriteInteger(kGeneral, "MusicVol", inputs.MusicVol);
    ini.WriteInteger(kGeneral, "FxVol", inputs.FxVol);
    for (int k = 0; k < kHighScoreCount; ++k) {
        ini.WriteString(kHighScoresSection, "Name" + std::to_string(k), HighScores[k].Name);
    }
    for (int k = 0; k < kHighScoreCount; ++k) {
        ini.WriteInteger(kHighScoresSection, "Points" + std::to_string(k), HighScores[k].Points);
    }
    WriteKeys(ini, Keys);
    for (int32_t n = 0; n < ProfilesCount(); ++n) {
        const TProfile& profile = List[n];
        int32_t level = profile.Level;
        // When LevelKind is set, Level is recounted as the number of stages 1..Progress whose kind
        // is 0 or 1: Progress 3 with kinds 0, 2, 1 gives 2.
        if (inputs.LevelKind) {
            level = 0;
            for (int32_t stage = 1; stage <= profile.Progress; ++stage) {
                const int kind = inputs.LevelKind(stage);
                level += kind == 0 || kind == 1 ? 1 : 0;
            }
        }
        WriteProfile(ini, n, profile, level);
    }

    // Language and WindowSize are left out when unset, so reading the file back again gives an
    // empty language and no window size.
    if (!Language.empty()) {
        ini.WriteString(kGeneral, kLanguageKey, Language);
    }
    if (WindowSize) {
        ini.WriteString(kGeneral, kWindowSizeKey, WindowSizeName(*WindowSize));
    }
    return ini;
}

bool TVNProfiles::Save(const TProfileSaveInputs& inputs)
{
    // Set by SetDamagedFileAside when the damaged file stayed in place.
    if (SavingBlocked) {
        return false;
    }
    // Building the text and writing the container share one try, so any std::exception from either
    // returns false.
    try {
        const std::string text = BuildImage(inputs).ToText();
        TScopedStreams scoped(Streams);
        scoped->AddText(IniStreamNameFor(Path), text);
        scoped->SaveToFile(Path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TVNProfiles::ProfileExists(std::string_view name) const
{
    // Both sides go through FoldNameCase, so "Éva" matches an existing "éva".
    const std::string folded = FoldNameCase(name);
    return std::any_of(List.begin(), List.end(),
                       [&folded](const TProfile& profile) { return FoldNameCase(profile.Name) == folded; });
}

TProfile* TVNProfiles::SelectProfile(int32_t index)
{
    ActualProfile = index;
    return Current();
}

int32_t TVNProfiles::AddProfile(const TProfile& profile)
{
    // Reserving first keeps the list's storage in multiples of 512 before the push.
    SetCapacity(ProfilesCount() + 1);
    List.push_back(profile);
    return ProfilesCount() - 1;
}

void TVNProfiles::DeleteProfile(int32_t index)
{
    if (index < 0 || index >= ProfilesCount()) {
        return;
    }
    List.erase(List.begin() + index);
    // Otherwise ActualProfile keeps its number; when that now lies past the end, Current gives
    // nullptr.
    if (List.empty()) {
        ActualProfile = -1;
    }
}

void TVNProfiles::SetCapacity(int32_t count)
{
    if (count > 0) {
        // Rounds up to a multiple of 512: 1 reserves 512 and 513 reserves 1024; zero or less
        // reserves nothing.
        const size_t steps = (static_cast<size_t>(count) + kCapacityStep - 1) / kCapacityStep;
        List.reserve(steps * kCapacityStep);
    }
}

bool TVNProfiles::ResetGame()
{
    TProfile* profile = Current();
    if (profile == nullptr) {
        return false;
    }
    // A default-constructed profile carries the new-game values. Only Name (moved out), UnKey, the
    // two tutorial flags and HintSeen are carried over, so Points, Lifes, Progress, Level,
    // BonusAddons, Continue and Trophy all restart.
    TProfile fresh;
    fresh.Name = std::move(profile->Name);
    fresh.UnKey = profile->UnKey;
    fresh.Tutorial = profile->Tutorial;
    fresh.TutorialBonus = profile->TutorialBonus;
    fresh.HintSeen = profile->HintSeen;
    *profile = std::move(fresh);
    return true;
}

bool TVNProfiles::CreateProfile(std::string_view name)
{
    if (ProfileExists(name) || ProfilesCount() >= kMaxProfiles) {
        return false;
    }
    // The new profile is at the end of the list and has just been selected, so Current is non-null
    // here.
    SelectProfile(AddProfile(TProfile{}));
    TProfile* profile = Current();
    profile->Name = std::string(name);
    // UnKey is set false before ResetGame, which keeps UnKey as it finds it.
    profile->UnKey = false;
    ResetGame();
    return true;
}
