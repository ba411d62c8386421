// Writes the LZH fuzz seeds: compressed streams of the kinds of data containers hold, and
// cut-off copies of them.
#include "data/LZHCodec.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

void WriteSeed(const std::filesystem::path& folder, const std::string& name,
               const std::vector<uint8_t>& bytes)
{
    // trunc makes a second run replace earlier seeds rather than add to them.
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

// CRLF level text with a [Box] Count and one [BoxN] section per box; SpriteType cycles 0 to 9 and
// the positions wrap, so box 100 gets StaticX 3700 and StaticY 9100 % 4800 = 4300.
std::vector<uint8_t> LevelText(int boxes)
{
    std::string text = "[Sky]\r\nImageName=sky.level\r\n[Box]\r\nCount=" + std::to_string(boxes) + "\r\n";
    for (int box = 0; box < boxes; ++box) {
        text += "[Box" + std::to_string(box) +
                "]\r\nImageName=grass.level\r\nSpriteType=" + std::to_string(box % 10) +
                "\r\nStaticX=" + std::to_string(box * 37 % 6400) +
                "\r\nStaticY=" + std::to_string(box * 91 % 4800) + "\r\n";
    }
    return Text(text);
}

// A linear congruential generator from a fixed seed, so the seed is the same on every run.
std::vector<uint8_t> Binary(size_t size)
{
    std::vector<uint8_t> bytes(size);
    uint32_t state = 12345;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // Every third byte is the generator's top byte and the rest are i / 7 cut to a byte,
        // mixing noise with runs of equal values; for example, bytes 7 to 13 hold 1 except byte 9,
        // which takes the generator.
        bytes[i] = static_cast<uint8_t>(i % 3 == 0 ? state >> 24 : i / 7);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong argument count exits with 2 and prints nothing.
    if (argc != 2) {
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> inputs = {
        {"one-byte", Text("A")},
        {"short-text", Text("[GENERAL]\r\nTitle=Lanceheart\r\n")},
        {"level", LevelText(40)},
        {"level-large", LevelText(400)},
        {"zeros", std::vector<uint8_t>(20000, 0)},
        {"binary", Binary(9000)},
    };
    for (const auto& [name, input] : inputs) {
        const std::vector<uint8_t> packed = LZHCompress(input);
        WriteSeed(folder, name + ".lzh", packed);
        // The cut copy keeps the first half of the packed bytes, rounded down, so the decoder
        // meets a stream that ends early.
        WriteSeed(folder, name + "-cut.lzh",
                  std::vector<uint8_t>(packed.begin(), packed.begin() + packed.size() / 2));
    }
    return 0;
}
