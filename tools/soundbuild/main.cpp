// The sound tool of the data build:
//   soundbuild effects <recipes> <jingle folder> <fx archive>
//       synthesizes every effect of the recipe book, in its order, into the effects archive
//       (jingle effects are taken from the folder of rendered jingles);
//   soundbuild music <song.mid> <out.ogg> <sound font> loop|once
//       renders a tune through the sound font as a seamless loop or as a one-off jingle;
//   soundbuild pack <archive> <file>...
//       stores the files under their own names in a new archive;
//   soundbuild check <tune.abc>
//       fails when a bar of the tune is too long or too short, or its voices drift apart;
//   soundbuild preview <recipes> <folder>
//       writes each synthesized effect as a WAV file of its own, to listen to while editing.
#include "platform/Archive.h"
#include "tools/soundbuild/AbcBarCheck.h"
#include "tools/soundbuild/EffectRecipe.h"
#include "tools/soundbuild/EffectSynth.h"
#include "tools/soundbuild/MidiFile.h"
#include "tools/soundbuild/MusicRenderer.h"
#include "tools/soundbuild/VorbisEncoder.h"
#include "tools/soundbuild/WavFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

constexpr float kMusicQuality = 0.35f;
constexpr float kJingleQuality = 0.5f;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

void WriteArchive(const TArchiveWriter& writer, const std::string& path)
{
    std::string error;
    if (!writer.Write(path, error))
        throw std::runtime_error("cannot write " + path + ": " + error);
}

int BuildEffects(const std::string& recipePath, const std::filesystem::path& jingleFolder,
                 const std::string& archivePath)
{
    const std::vector<uint8_t> text = ReadFile(recipePath);
    const auto recipes = ParseEffectRecipes(std::string(text.begin(), text.end()), recipePath);
    TArchiveWriter writer;
    for (const auto& recipe : recipes) {
        if (!recipe.Jingle.empty())
            writer.AddRecord(recipe.Name, ReadFile(jingleFolder / (recipe.Jingle + ".ogg")));
        else
            writer.AddRecord(recipe.Name, EncodeWav(SynthesizeEffect(recipe)));
    }
    WriteArchive(writer, archivePath);
    return 0;
}

int CheckTune(const std::string& tunePath)
{
    const std::vector<uint8_t> text = ReadFile(tunePath);
    const auto problems = CheckAbcBars(std::string(text.begin(), text.end()), tunePath);
    for (const auto& problem : problems)
        std::cerr << problem << '\n';
    return problems.empty() ? 0 : 1;
}

int Preview(const std::string& recipePath, const std::filesystem::path& folder)
{
    const std::vector<uint8_t> text = ReadFile(recipePath);
    std::filesystem::create_directories(folder);
    for (const auto& recipe : ParseEffectRecipes(std::string(text.begin(), text.end()), recipePath)) {
        if (recipe.Jingle.empty()) {
            const TSignal signal = SynthesizeEffect(recipe);
            WriteFile(folder / recipe.Name, EncodeWav(signal));
            std::cout << recipe.Name << ": " << signal.Seconds() << " s\n";
        }
    }
    return 0;
}

int RenderMusic(const std::string& midiPath, const std::string& outPath, const std::string& soundFont,
                const std::string& mode)
{
    if (mode != "loop" && mode != "once")
        throw std::runtime_error("the render mode is loop or once, not " + mode);
    const TMidiSong song = ReadMidi(ReadFile(midiPath));
    if (song.Events.empty())
        throw std::runtime_error(midiPath + " has no notes");
    TMusicRenderer renderer(soundFont);
    const bool loop = mode == "loop";
    const TSignal signal = loop ? RenderLoop(renderer, song) : RenderOnce(renderer, song, kMaxEffectSeconds);
    const std::string name = std::filesystem::path(outPath).filename().string();
    WriteFile(outPath, EncodeVorbis(signal, loop ? kMusicQuality : kJingleQuality, name));
    std::cout << name << ": " << signal.Seconds() << " s\n";
    return 0;
}

int Pack(const std::string& archivePath, const std::vector<std::string>& files)
{
    TArchiveWriter writer;
    for (const auto& file : files)
        writer.AddRecord(std::filesystem::path(file).filename().string(), ReadFile(file));
    WriteArchive(writer, archivePath);
    return 0;
}

int Usage()
{
    std::cerr << "usage: soundbuild effects <recipes> <jingle folder> <fx archive>\n"
                 "       soundbuild music <song.mid> <out.ogg> <sound font> loop|once\n"
                 "       soundbuild pack <archive> <file>...\n"
                 "       soundbuild check <tune.abc>\n"
                 "       soundbuild preview <recipes> <folder>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "effects")
            return BuildEffects(args[1], args[2], args[3]);
        if (args.size() == 5 && args[0] == "music")
            return RenderMusic(args[1], args[2], args[3], args[4]);
        if (args.size() >= 3 && args[0] == "pack")
            return Pack(args[1], {args.begin() + 2, args.end()});
        if (args.size() == 2 && args[0] == "check")
            return CheckTune(args[1]);
        if (args.size() == 3 && args[0] == "preview")
            return Preview(args[1], args[2]);
        return Usage();
    } catch (const std::exception& error) {
        std::cerr << "soundbuild: " << error.what() << '\n';
        return 1;
    }
}
