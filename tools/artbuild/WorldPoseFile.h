#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The words a skeleton understands in a pose file: each parameter has a name, a number of
// values and their defaults. Points (x, y first) move with a key's "shift"; discrete values
// (expressions, flags) are not blended but taken from the key at or before the frame.
struct TPoseParameter {
    std::string Name;
    std::vector<double> Defaults;
    bool IsPoint = false;
    bool IsDiscrete = false;
};

class TPoseVocabulary final
{
public:
    void Add(TPoseParameter parameter);
    // Parameters that trade values when a key says "swap" (left and right legs of a stride).
    void AddSwapPair(std::string first, std::string second);
    // Every parameter of `other`, renamed prefix + name (the rider inside the riding poses).
    // They are taken as relative to something that moves, so a "shift" leaves them alone.
    void AddAll(const TPoseVocabulary& other, const std::string& prefix);

    int Size() const { return Width; }
    // First slot of a parameter in a flat pose; -1 when unknown.
    int Slot(std::string_view name) const;
    const TPoseParameter* Find(std::string_view name) const;
    std::vector<double> Defaults() const;
    const std::vector<TPoseParameter>& Parameters() const { return Params; }
    const std::vector<std::pair<std::string, std::string>>& SwapPairs() const { return Swaps; }

private:
    std::vector<TPoseParameter> Params;
    std::vector<int> Slots;
    std::vector<std::pair<std::string, std::string>> Swaps;
    int Width = 0;
};

// A flat pose: one value per vocabulary slot.
using TPoseValues = std::vector<double>;

struct TPoseKey {
    double Frame = 0;
    TPoseValues Values;
};

// One animation of a file: a picture name, its pattern count and its key poses.
struct TPoseAnimation {
    std::string Picture;
    int Frames = 1;
    bool Loop = false;
    std::vector<TPoseKey> Keys;

    // The pose of a frame: a smooth curve through the keys (cubic Hermite with tangents
    // from the neighbouring keys, wrapping around for loops), exact at every key.
    TPoseValues Sample(const TPoseVocabulary& vocabulary, int frame) const;
};

// A pose file: "frame W H", named poses ("pose NAME [from BASE]" followed by "param values",
// "swap" or "shift DX DY" lines)
// and animations ("animation PICTURE frames N [loop]" followed by
// "key FRAME POSE [swap] [shift DX DY]"). Lines starting with '#' are comments.
class TPoseLibrary final
{
public:
    // Throws std::runtime_error with the file name and line on anything it cannot read.
    static TPoseLibrary Load(const std::string& path, const TPoseVocabulary& vocabulary);
    static TPoseLibrary Parse(std::string_view text, const std::string& sourceName,
                              const TPoseVocabulary& vocabulary);

    int FrameWidth() const { return Width; }
    int FrameHeight() const { return Height; }
    const TPoseValues& Pose(const std::string& name) const;
    const std::vector<TPoseAnimation>& Animations() const { return Anims; }
    const TPoseAnimation& Animation(const std::string& picture) const;

private:
    int Width = 0;
    int Height = 0;
    std::map<std::string, TPoseValues> Poses;
    std::vector<TPoseAnimation> Anims;
};

// Reads a whole text file; throws std::runtime_error naming the file when it cannot.
std::string ReadWorldTextFile(const std::string& path);
