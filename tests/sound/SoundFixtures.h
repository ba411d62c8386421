#pragma once

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Tests never play through the machine's sound card: they take SDL's dummy driver unless
// the environment (or the test itself) names another.
struct TDummyAudio {
    TDummyAudio() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

// A quiet 8-bit mono WAV file image. Long enough by default that a sound started by a test is
// still playing when the test looks, however slowly the test runs.
inline std::vector<uint8_t> QuietWav(double seconds = 20.0)
{
    constexpr uint32_t kRate = 8000;
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::vector<uint8_t> wav;
    const auto put32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto put16 = [&wav](uint16_t v) {
        wav.push_back(static_cast<uint8_t>(v));
        wav.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto tag = [&wav](const char* fourcc) { wav.insert(wav.end(), fourcc, fourcc + 4); };
    tag("RIFF");
    put32(36 + frames);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    put32(kRate); // bytes per second
    put16(1);     // block align
    put16(8);     // bits
    tag("data");
    put32(frames);
    wav.insert(wav.end(), frames, 128); // 8-bit silence
    return wav;
}

// A folder of its own for each test, removed afterwards.
class TTempFolder
{
public:
    TTempFolder()
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "lanceheart-sound-" + std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests have slashes
        Path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TTempFolder() { std::filesystem::remove_all(Path); }
    std::string File(const std::string& name) const { return (Path / name).string(); }

private:
    std::filesystem::path Path;
};

using TRecordList = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

inline std::string WriteArchive(const TTempFolder& folder, const std::string& fileName,
                                const TRecordList& records)
{
    TArchiveWriter writer;
    for (const auto& [name, bytes] : records)
        writer.AddRecord(name, bytes);
    const std::string path = folder.File(fileName);
    std::string error;
    EXPECT_TRUE(writer.Write(path, error)) << error;
    return path;
}
