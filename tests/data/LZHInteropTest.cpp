// Our -lh5- streams against two independent LHA implementations: liblhasa decodes what we
// encode, and we decode what jlha's encoder writes.
#include "data/LZHCodec.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>
#include <lhasa.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

using namespace DataTest;

namespace
{

// Name is also the file-name stem inside the jlha archive and labels failures in both tests.
struct TInteropInput {
    const char* Name;
    std::function<std::vector<uint8_t>()> Make;
    // jlha keeps inputs it cannot shrink stored (-lh0-) instead of compressed.
    bool MayBeStored = false;
};

// Builds 300 spaces followed by 5000 bytes of INI-like text, putting a long run of spaces at the
// very start of the stream.
std::vector<uint8_t> LeadingSpaces()
{
    std::vector<uint8_t> text(300, ' ');
    const std::vector<uint8_t> ini = LevelLikeIni(5000);
    text.insert(text.end(), ini.begin(), ini.end());
    return text;
}

// Sizes around 8192 and 16384, long repeats, noise and text; the three inputs marked true may come
// back from jlha under another method.
const TInteropInput kInputs[] = {
    {"Empty", [] { return std::vector<uint8_t>{}; }, true},
    {"OneByte", [] { return Bytes("Z"); }, true},
    {"Size8191", [] { return LevelLikeIni(8191); }},
    {"Size8192", [] { return LevelLikeIni(8192); }},
    {"Size8193", [] { return LevelLikeIni(8193); }},
    {"Size16384", [] { return MixedData(16384, 2); }},
    {"Size16385", [] { return MixedData(16385, 3); }},
    {"Repeats256", [] { return Repeated(RandomBytes(256, 4), 70000); }},
    {"RandomBytes", [] { return RandomBytes(40000, 5); }, true},
    {"RandomLetters", [] { return RandomBytes(40000, 6, 16); }},
    {"IniText", [] { return LevelLikeIni(50000, 8); }},
    {"LeadingSpaces", LeadingSpaces},
    {"MixedMiB", [] { return MixedData(1 << 20, 9); }},
};

struct TSource {
    std::span<const uint8_t> Bytes;
};

// The read callback for lhasa: copies up to length bytes from the span and advances the span past
// them. It returns 0 once the span is used up, which the decoder takes as end of input.
size_t ReadSource(void* buffer, size_t length, void* userData)
{
    auto* source = static_cast<TSource*>(userData);
    const size_t count = std::min(length, source->Bytes.size());
    std::memcpy(buffer, source->Bytes.data(), count);
    source->Bytes = source->Bytes.subspan(count);
    return count;
}

// Decodes a raw -lh5- bit stream of known output size with lhasa, reading until length bytes are
// out or a read yields 0. The result is cut to what was produced, so a short decode shows up as a
// mismatch.
std::vector<uint8_t> DecodeWithLhasa(std::span<const uint8_t> rawStream, size_t length)
{
    // A writable array because lha_decoder_for_name takes a non-const char pointer.
    char method[] = "-lh5-";
    TSource source{rawStream};
    LHADecoder* decoder = lha_decoder_new(lha_decoder_for_name(method), ReadSource, &source, length);
    std::vector<uint8_t> out(length);
    size_t done = 0;
    while (done < length) {
        const size_t read = lha_decoder_read(decoder, out.data() + done, length - done);
        if (read == 0) {
            break;
        }
        done += read;
    }
    lha_decoder_free(decoder);
    out.resize(done);
    return out;
}

TEST(LZHInterop, LhasaDecodesOurStreams)
{
    for (const TInteropInput& input : kInputs) {
        const std::vector<uint8_t> bytes = input.Make();
        const std::vector<uint8_t> packed = LZHCompress(bytes);
        // The bit stream is everything after our 4-byte length header.
        EXPECT_EQ(DecodeWithLhasa(std::span(packed).subspan(4), bytes.size()), bytes) << input.Name;
    }
}

// Reads size bytes at offset as a little-endian value; at() makes a read past the end throw
// std::out_of_range.
uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t offset, int size)
{
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

struct TArchiveMember {
    std::string Name;
    std::string Method;
    std::vector<uint8_t> Data;
    uint32_t OriginalSize = 0;
};

// Members of an LHA archive with level-2 headers: the first two bytes of each header are its
// size (and so the offset of its data); the file name is extended header 0x01.
std::vector<TArchiveMember> ReadLevel2Archive(const std::vector<uint8_t>& archive)
{
    std::vector<TArchiveMember> members;
    size_t offset = 0;
    // A header size of 0 ends the archive, and the loop also stops when fewer than two bytes
    // remain.
    while (offset + 2 <= archive.size() && LittleEndian(archive, offset, 2) != 0) {
        const uint32_t headerSize = LittleEndian(archive, offset, 2);
        TArchiveMember member;
        // Bytes 2 to 6 hold the five-character method such as -lh5-, bytes 7 to 10 the compressed
        // size, and bytes 11 to 14 the original size.
        member.Method.assign(archive.begin() + offset + 2, archive.begin() + offset + 7);
        const uint32_t compressedSize = LittleEndian(archive, offset + 7, 4);
        member.OriginalSize = LittleEndian(archive, offset + 11, 4);
        EXPECT_EQ(archive.at(offset + 20), 2) << "header level";
        // Extended headers start at 26, with the first one's size at 24. Each extended header ends
        // in the two-byte size of the next, and a size of 0 ends the chain.
        size_t extension = offset + 26;
        for (uint32_t size = LittleEndian(archive, offset + 24, 2); size != 0;) {
            if (archive.at(extension) == 0x01) {
                // The name is the bytes after the type byte, up to the trailing two-byte next-size
                // field.
                member.Name.assign(archive.begin() + extension + 1, archive.begin() + extension + size - 2);
            }
            const uint32_t next = LittleEndian(archive, extension + size - 2, 2);
            extension += size;
            size = next;
        }
        const auto data = archive.begin() + offset + headerSize;
        member.Data.assign(data, data + compressedSize);
        members.push_back(std::move(member));
        // The next member's header follows right after this member's compressed data.
        offset += headerSize + compressedSize;
    }
    return members;
}

TEST(LZHInterop, WeDecodeJlhaStreams)
{
    TTempFolder folder;
    std::map<std::string, const TInteropInput*> byFile;
    std::map<std::string, std::vector<uint8_t>> contents;
    // Running inside the temporary folder makes the archive store bare file names, which are
    // matched against byFile below.
    std::string command = "cd '" + folder.Path().string() + "' && jlha ao52 all.lzh";
    for (const TInteropInput& input : kInputs) {
        const std::string file = std::string(input.Name) + ".bin";
        contents[file] = input.Make();
        byFile[file] = &input;
        WriteFile(folder / file, contents[file]);
        command += " " + file;
    }
    command += " > /dev/null 2>&1";
    // A nonzero result from std::system means the shell command failed, including when jlha is not
    // installed.
    ASSERT_EQ(std::system(command.c_str()), 0) << "jlha (package jlha-utils) failed";

    const std::vector<TArchiveMember> members = ReadLevel2Archive(ReadFile(folder / "all.lzh"));
    ASSERT_EQ(members.size(), std::size(kInputs));
    int decoded = 0;
    for (const TArchiveMember& member : members) {
        ASSERT_TRUE(byFile.contains(member.Name)) << member.Name;
        const std::vector<uint8_t>& expected = contents[member.Name];
        ASSERT_EQ(member.OriginalSize, expected.size()) << member.Name;
        // A member not compressed as -lh5- is allowed only for inputs marked MayBeStored, and it
        // is not decoded.
        if (member.Method != "-lh5-") {
            EXPECT_TRUE(byFile[member.Name]->MayBeStored) << member.Name << " " << member.Method;
            continue;
        }
        // Prefixes jlha's raw bit stream with the 4-byte little-endian length header our decoder
        // expects; for example, 70000 bytes gives 0x70 0x11 0x01 0x00.
        std::vector<uint8_t> stream = {
            static_cast<uint8_t>(expected.size()), static_cast<uint8_t>(expected.size() >> 8),
            static_cast<uint8_t>(expected.size() >> 16), static_cast<uint8_t>(expected.size() >> 24)};
        stream.insert(stream.end(), member.Data.begin(), member.Data.end());
        // jlha's streams end where ours do: nothing is read past them.
        EXPECT_EQ(LZHDecompress(stream, kLzhMaxOutput, TLzhShortInput::Corrupt), expected) << member.Name;
        ++decoded;
    }
    // Of the 13 inputs, three are marked MayBeStored, so this requires at least ten -lh5- members
    // to have been decoded.
    EXPECT_GE(decoded, 10);
}

} // namespace
