/*
 * Loads and saves a container of named byte streams. A file is two marker bytes followed by a
 * payload that may be compressed and then enciphered; inside is the directory image: an 8-byte
 * signature, a 4-byte little-endian entry count, then for each entry a 2-byte name length, the
 * name, a 4-byte size and the bytes. Loading deciphers, decompresses and parses in that order and
 * turns every failure into ReportCorrupt; saving builds the image and runs the steps backwards. A
 * load changes Directory, Key and the two flags only when it fully succeeds.
 */
#include "data/HKStreamCol.h"

#include "data/AtomicFile.h"
#include "data/DataErrors.h"
#include "data/LZHCodec.h"
#include "data/StreamCipher.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace
{

// On load only these exact bytes set a flag; any other byte in either place reads as clear, and
// saving writes 0x20 for an unset flag.
constexpr uint8_t kCompressedMarker = 0x26;
constexpr uint8_t kEncryptedMarker = 0x2A;
constexpr uint8_t kClearMarker = 0x20;
constexpr size_t kMarkerSize = 2;
constexpr std::array<uint8_t, 8> kSignature = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr size_t kMaxKeyLength = 255;

bool IsUsableKey(std::string_view key)
{
    return !key.empty() && key.size() <= kMaxKeyLength;
}

bool HasSignature(std::span<const uint8_t> image)
{
    return image.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), image.begin());
}

// Reads the directory image front to back; every count and size is checked against the
// bytes that are left.
class TImageReader final
{
public:
    explicit TImageReader(std::span<const uint8_t> image) : Rest(image) {}

    // A short read takes nothing and leaves the position where it was.
    bool Take(size_t count, std::span<const uint8_t>& taken)
    {
        if (Rest.size() < count) {
            return false;
        }
        taken = Rest.first(count);
        Rest = Rest.subspan(count);
        return true;
    }

    // Little-endian: the bytes 34 12 give 0x1234.
    bool TakeUnsigned(size_t byteCount, uint32_t& value)
    {
        std::span<const uint8_t> bytes;
        if (!Take(byteCount, bytes)) {
            return false;
        }
        value = 0;
        for (size_t i = 0; i < byteCount; ++i) {
            value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
        }
        return true;
    }

    // A signed 32-bit count or size; negative ones are rejected.
    bool TakeCount(uint32_t& value) { return TakeUnsigned(4, value) && value <= 0x7FFFFFFFu; }

private:
    std::span<const uint8_t> Rest;
};

void AppendLittleEndian(std::vector<uint8_t>& out, uint32_t value, size_t byteCount)
{
    for (size_t i = 0; i < byteCount; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

} // namespace

// Returns nothing for a missing signature, a negative count or size, or any entry that runs past
// the end; bytes after the last entry are ignored.
std::optional<THKStreams::TDirectory> THKStreams::ParseDirectory(std::span<const uint8_t> image)
{
    if (!HasSignature(image)) {
        return std::nullopt;
    }
    TImageReader reader(image.subspan(kSignature.size()));
    uint32_t count = 0;
    if (!reader.TakeCount(count)) {
        return std::nullopt;
    }
    TDirectory directory;
    // Nothing is reserved from the count, so a huge count only fails once the entries run out.
    for (uint32_t entry = 0; entry < count; ++entry) {
        uint32_t nameLength = 0;
        uint32_t size = 0;
        std::span<const uint8_t> name;
        std::span<const uint8_t> bytes;
        if (!reader.TakeUnsigned(2, nameLength) || !reader.Take(nameLength, name) ||
            !reader.TakeCount(size) || !reader.Take(size, bytes)) {
            return std::nullopt;
        }
        // A later entry whose name repeats an earlier one is dropped.
        directory.try_emplace(std::string(name.begin(), name.end()), bytes.begin(), bytes.end());
    }
    return directory;
}

void THKStreams::AddStream(std::string_view name, std::span<const uint8_t> source)
{
    // An empty name is ignored, and a name already present keeps its old bytes.
    if (name.empty()) {
        return;
    }
    Directory.try_emplace(std::string(name), source.begin(), source.end());
}

void THKStreams::AddText(std::string_view name, std::string_view text)
{
    AddStream(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool THKStreams::GetStream(std::string_view name, std::vector<uint8_t>& destination) const
{
    const auto found = Directory.find(name);
    // An empty name always reports not found, even when a loaded file held an entry with an empty
    // name.
    if (name.empty() || found == Directory.end()) {
        return false;
    }
    // The destination is replaced by a copy; on failure it is left untouched.
    destination = found->second;
    return true;
}

bool THKStreams::GetText(std::string_view name, std::string& destination) const
{
    const auto found = Directory.find(name);
    if (name.empty() || found == Directory.end()) {
        return false;
    }
    destination.assign(found->second.begin(), found->second.end());
    return true;
}

std::vector<std::string> THKStreams::StreamNames() const
{
    std::vector<std::string> names;
    names.reserve(Directory.size());
    for (const auto& entry : Directory) {
        names.push_back(entry.first);
    }
    return names;
}

void THKStreams::ClearStreams()
{
    Directory.clear();
}

void THKStreams::ReportCorrupt()
{
    // The callback runs before the throw, while the container still holds its state from before
    // the load; this function never returns.
    if (OnCorrupt) {
        OnCorrupt(*this);
    }
    throw ECorruptFile(kCorruptFileMessage);
}

void THKStreams::LoadFromFile(const std::filesystem::path& path)
{
    LoadFromStream(ReadWholeFile(path));
}

void THKStreams::LoadFromStream(std::span<const uint8_t> image)
{
    if (image.size() < kMarkerSize) {
        ReportCorrupt();
    }
    const bool compressed = image[0] == kCompressedMarker;
    const bool encrypted = image[1] == kEncryptedMarker;
    std::vector<uint8_t> payload(image.begin() + kMarkerSize, image.end());

    // The stored key is the fallback; a key-asking callback overrides it, and the result is kept
    // only if the load succeeds.
    std::string key = Key;
    if (encrypted) {
        if (OnAskForKey) {
            key = OnAskForKey(*this);
        }
        // An empty or over-255-byte key makes the file count as corrupt, not as a data error.
        if (!IsUsableKey(key)) {
            ReportCorrupt();
        }
        try {
            DecryptStream(payload, key);
        } catch (const std::exception&) {
            ReportCorrupt();
        }
    }
    // Decompression follows deciphering, the reverse of the order SaveToStream uses.
    if (compressed) {
        try {
            payload = LZHDecompress(payload, kMaxUnpackedImage, TLzhShortInput::Corrupt);
        } catch (const std::exception&) {
            ReportCorrupt();
        }
    }
    std::optional<TDirectory> directory = ParseDirectory(payload);
    if (!directory) {
        ReportCorrupt();
    }
    // Reached only after a full parse; every failure above threw, so a failed load keeps the
    // previous streams, key and flags.
    Directory = std::move(*directory);
    Key = std::move(key);
    Compressed = compressed;
    Encrypted = encrypted;
}

// Entries go out in the directory's iteration order; names over 65535 bytes or streams over 2^31-1
// bytes throw, matching the limits ParseDirectory accepts.
std::vector<uint8_t> THKStreams::DirectoryImage() const
{
    std::vector<uint8_t> image(kSignature.begin(), kSignature.end());
    AppendLittleEndian(image, static_cast<uint32_t>(Directory.size()), 4);
    for (const auto& [name, bytes] : Directory) {
        if (name.size() > std::numeric_limits<uint16_t>::max()) {
            throw EDataError("Stream name too long: " + name.substr(0, 64) + "...");
        }
        if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
            throw EDataError("Stream too large: " + name);
        }
        AppendLittleEndian(image, static_cast<uint32_t>(name.size()), 2);
        image.insert(image.end(), name.begin(), name.end());
        AppendLittleEndian(image, static_cast<uint32_t>(bytes.size()), 4);
        image.insert(image.end(), bytes.begin(), bytes.end());
    }
    return image;
}

std::vector<uint8_t> THKStreams::SaveToStream() const
{
    // A container marked enciphered but holding an empty key is saved clear, and its second marker
    // says so.
    const bool encipher = Encrypted && !Key.empty();
    if (encipher && !IsUsableKey(Key)) {
        throw EDataError("The container key must be 1 to 255 bytes.");
    }
    std::vector<uint8_t> payload = DirectoryImage();
    if (Compressed) {
        if (payload.size() > kMaxUnpackedImage) {
            // Written, it would load as corrupt.
            throw EDataError("Too much to compress into one container: " + std::to_string(payload.size()) +
                             " bytes.");
        }
        payload = LZHCompress(payload);
    }
    if (encipher) {
        EncryptStream(payload, Key);
    }
    std::vector<uint8_t> file;
    file.reserve(kMarkerSize + payload.size());
    file.push_back(Compressed ? kCompressedMarker : kClearMarker);
    file.push_back(encipher ? kEncryptedMarker : kClearMarker);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

void THKStreams::SaveToFile(const std::filesystem::path& path) const
{
    // The old file stays as it was if any step of the save fails.
    WriteFileAtomically(path, SaveToStream());
}

std::string IniStreamNameFor(const std::filesystem::path& containerFile)
{
    // Example: "data/config.dat" gives "config.ini"; a name without an extension gets ".ini"
    // appended.
    return containerFile.filename().replace_extension(".ini").string();
}
