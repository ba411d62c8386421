/*
 * Shared helpers for the data tests: a self-removing temporary folder, small file read and write
 * wrappers, and generators of test bytes. Each generator uses std::mt19937 with a seed from the
 * caller, so every run produces the same data and a failure can be repeated. TBitSink builds
 * hand-made codec streams by appending bits most significant first. It then puts the codec's
 * little-endian length header in front of them.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

namespace DataTest
{

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempFolder final
{
public:
    TTempFolder()
    {
        // mkdtemp replaces the trailing XXXXXX in place, so pattern becomes the path of the folder
        // it created.
        std::string pattern = (std::filesystem::temp_directory_path() / "lh-data-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        Root = pattern;
    }
    ~TTempFolder()
    {
        std::error_code ignored;
        // Gives the owner full rights on the root again before removal, in case a test took them
        // away; errors are ignored because a destructor must not throw.
        std::filesystem::permissions(Root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Root, ignored);
    }
    // Copying is forbidden so two objects never remove the same folder.
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return Root; }
    // Lets tests write folder / "name" as they would with a std::filesystem::path.
    std::filesystem::path operator/(std::string_view name) const { return Root / name; }

private:
    std::filesystem::path Root;
};

inline std::vector<uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; binary mode keeps line endings as stored.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // Truncates any existing content; write errors are not reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed, int alphabet = 256)
{
    std::mt19937 random(seed);
    // Values fall in 0..alphabet-1, so a smaller alphabet narrows the byte range.
    std::uniform_int_distribution<int> pick(0, alphabet - 1);
    std::vector<uint8_t> bytes(size);
    for (auto& byte : bytes) {
        byte = static_cast<uint8_t>(pick(random));
    }
    return bytes;
}

inline std::vector<uint8_t> Repeated(const std::vector<uint8_t>& unit, size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // Cycles through unit; for example unit {1, 2} with size 5 gives {1, 2, 1, 2, 1}.
        bytes[i] = unit[i % unit.size()];
    }
    return bytes;
}

// INI text like the game's own level files, `size` bytes of it.
inline std::vector<uint8_t> LevelLikeIni(size_t size, uint32_t seed = 7)
{
    static const char* const kPictures[] = {"grass.level",  "rock_big.level", "coin.level",
                                            "spikes.level", "bridge.level",   "enemy_knight.level"};
    std::mt19937 random(seed);
    std::string text = "[Sky]\r\nImageName=sky_evening.level\r\n\r\n[Camera]\r\nX=0\r\nY=1200\r\n";
    // Appends whole Box sections until the text reaches size; the resize below then cuts the last
    // one, possibly mid-line.
    for (int box = 0; text.size() < size; ++box) {
        text += "\r\n[Box" + std::to_string(box) + "]\r\n";
        text += "ImageName=" + std::string(kPictures[random() % 6]) + "\r\n";
        text += "SpriteType=" + std::to_string(random() % 10) + "\r\n";
        text += "StaticX=" + std::to_string(random() % 6400) + "\r\n";
        text += "StaticY=" + std::to_string(random() % 4800) + "\r\n";
        text += "Z=" + std::to_string(random() % 5) + "\r\nAngle=0.25\r\nCollideType=3\r\n";
        text += "BodyWidth=" + std::to_string(20 + random() % 200) + "\r\nBodyHeight=20\r\n";
    }
    text.resize(size);
    return Bytes(text);
}

// A mix of the kinds of data a container holds: text, runs, structured records and noise.
inline std::vector<uint8_t> MixedData(size_t size, uint32_t seed = 11)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(size);
    std::mt19937 random(seed);
    while (bytes.size() < size) {
        std::vector<uint8_t> piece;
        // Picks one of four piece kinds each round; the seed fixes both the order and the content.
        switch (random() % 4) {
        case 0:
            piece = LevelLikeIni(1000 + random() % 20000, random());
            break;
        case 1:
            // One byte value repeated 100 to 3099 times.
            piece.assign(100 + random() % 3000, static_cast<uint8_t>(random()));
            break;
        case 2:
            for (uint32_t record = 0, count = 50 + random() % 500; record < count; ++record) {
                // Ascending values with small noise, each written as a 4-byte little-endian
                // record; for example, record 2 gives 34 to 37.
                const uint32_t value = record * 17 + (random() % 4);
                for (int shift = 0; shift < 32; shift += 8) {
                    piece.push_back(static_cast<uint8_t>(value >> shift));
                }
            }
            break;
        default:
            piece = RandomBytes(100 + random() % 5000, random());
            break;
        }
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
    // The last piece usually overshoots, so the result is cut to exactly size bytes.
    bytes.resize(size);
    return bytes;
}

// Builds bit streams by hand, most significant bit first, for decoder tests.
class TBitSink final
{
public:
    TBitSink& Put(int bitCount, uint32_t value)
    {
        for (int bit = bitCount - 1; bit >= 0; --bit) {
            // Shifts the next bit of value, highest of the bitCount first, into the partial byte;
            // Put(3, 5) then Put(5, 1) gives bits 101 00001, the byte 0xA1.
            Current = static_cast<uint8_t>(Current << 1 | ((value >> bit) & 1));
            // A full byte moves to Out and the accumulator starts again.
            if (++Filled == 8) {
                Out.push_back(Current);
                Current = 0;
                Filled = 0;
            }
        }
        return *this;
    }

    // The codec's 4-byte length header followed by the bits so far (last byte zero padded).
    std::vector<uint8_t> Stream(uint32_t uncompressedLength) const
    {
        std::vector<uint8_t> stream;
        for (int shift = 0; shift < 32; shift += 8) {
            // The length header is little-endian, unlike the bit order of the body.
            stream.push_back(static_cast<uint8_t>(uncompressedLength >> shift));
        }
        stream.insert(stream.end(), Out.begin(), Out.end());
        if (Filled != 0) {
            // Moves the Filled pending bits to the top of the byte; after Put(3, 5) alone that is
            // 0b101 << 5 = 0xA0.
            stream.push_back(static_cast<uint8_t>(Current << (8 - Filled)));
        }
        return stream;
    }

private:
    std::vector<uint8_t> Out;
    uint8_t Current = 0;
    int Filled = 0;
};

} // namespace DataTest
