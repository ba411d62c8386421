/*
 * Lays a figure's named pose parameters out as one flat vector of numbers, reads pose files into
 * named poses and keyed animations, and samples those animations frame by frame. TPoseVocabulary
 * gives each parameter a slot offset, so every pose, key and sample is one TPoseValues of Width
 * numbers in declaration order. TPoseLibrary::Parse reads the text line by line: a frame line sets
 * the picture size, pose blocks start from the defaults or a base pose and overwrite parameters,
 * and animation blocks list keys that copy earlier poses. TPoseAnimation::Sample blends
 * neighbouring keys with a cubic curve that does not overshoot. The vocabulary must be complete
 * before parsing, since every pose takes its layout from it.
 */
#include "tools/artbuild/WorldPoseFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The new parameter's slot is the current Width, then Width grows by its value count: parameters
// of 2 then 1 values get slots 0 and 2 and a Width of 3. A duplicate name throws before anything
// changes.
void TPoseVocabulary::Add(TPoseParameter parameter)
{
    if (Find(parameter.Name) != nullptr) {
        throw std::logic_error("pose parameter \"" + parameter.Name + "\" declared twice");
    }
    Slots.push_back(Width);
    Width += static_cast<int>(parameter.Defaults.size());
    Params.push_back(std::move(parameter));
}

// Both names must already be declared with equal value counts, because Swap exchanges their slots
// value by value.
void TPoseVocabulary::AddSwapPair(std::string first, std::string second)
{
    const TPoseParameter* a = Find(first);
    const TPoseParameter* b = Find(second);
    if (a == nullptr || b == nullptr || a->Defaults.size() != b->Defaults.size()) {
        throw std::logic_error("cannot pair \"" + first + "\" with \"" + second + "\"");
    }
    Swaps.emplace_back(std::move(first), std::move(second));
}

void TPoseVocabulary::AddAll(const TPoseVocabulary& other, const std::string& prefix)
{
    // The copy leaves other unchanged; clearing IsPoint means Shift never moves imported
    // parameters. Swap pairs are added after all parameters so both names exist.
    for (TPoseParameter parameter : other.Params) {
        parameter.Name = prefix + parameter.Name;
        parameter.IsPoint = false;
        Add(std::move(parameter));
    }
    for (const auto& [first, second] : other.Swaps) {
        AddSwapPair(prefix + first, prefix + second);
    }
}

// Linear search returning -1 for an unknown name; callers index with the result directly.
int TPoseVocabulary::Slot(std::string_view name) const
{
    for (size_t i = 0; i < Params.size(); ++i) {
        if (Params[i].Name == name) {
            return Slots[i];
        }
    }
    return -1;
}

const TPoseParameter* TPoseVocabulary::Find(std::string_view name) const
{
    for (const TPoseParameter& parameter : Params) {
        if (parameter.Name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

// Concatenates the defaults in declaration order, which is the slot layout, giving Width values.
TPoseValues TPoseVocabulary::Defaults() const
{
    TPoseValues values;
    values.reserve(Width);
    for (const TPoseParameter& parameter : Params) {
        values.insert(values.end(), parameter.Defaults.begin(), parameter.Defaults.end());
    }
    return values;
}

namespace
{

// Tangent of a key for a curve that never overshoots: flat at turning points and holds,
// otherwise the slope between the neighbouring keys.
double KeyTangent(double before, double at, double after, double timeBefore, double timeAfter)
{
    double in = at - before;
    double out = after - at;
    // A zero or sign-changing difference marks a hold, peak or dip, where a zero tangent keeps the
    // curve from overshooting. Otherwise the chord slope is used: values 0, 5, 10 with gaps of 4
    // and 6 frames give 10 / 10 = 1 per frame.
    if (in == 0 || out == 0 || (in > 0) != (out > 0)) {
        return 0;
    }
    return (after - before) / (timeBefore + timeAfter);
}

// Cubic Hermite for t in 0..1; the tangents are per frame, so they are scaled by span to match t.
double Hermite(double p0, double m0, double p1, double m1, double span, double t)
{
    double t2 = t * t;
    double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * span * m0 + (-2 * t3 + 3 * t2) * p1 +
           (t3 - t2) * span * m1;
}

} // namespace

// A single key gives a constant; without Loop, frames before the first key or after the last
// return those keys' values, while looped key times repeat every Frames frames.
TPoseValues TPoseAnimation::Sample(const TPoseVocabulary& vocabulary, int frame) const
{
    const size_t n = Keys.size();
    if (n == 1) {
        return Keys[0].Values;
    }
    const double f = frame;
    // Key times and values as an extended sequence so that loops wrap around.
    auto keyTime = [&](long i) {
        long wrapped = ((i % static_cast<long>(n)) + static_cast<long>(n)) % static_cast<long>(n);
        double cycles = std::floor(static_cast<double>(i) / static_cast<double>(n));
        return Keys[wrapped].Frame + cycles * Frames;
    };
    auto keyIndex = [&](long i) -> const TPoseKey& {
        if (!Loop) {
            // Without Loop, neighbours beyond the ends clamp to the first or last key.
            return Keys[std::clamp<long>(i, 0, static_cast<long>(n) - 1)];
        }
        return Keys[((i % static_cast<long>(n)) + static_cast<long>(n)) % static_cast<long>(n)];
    };

    long segment = -1;
    if (!Loop) {
        if (f <= Keys.front().Frame) {
            return Keys.front().Values;
        }
        if (f >= Keys.back().Frame) {
            return Keys.back().Values;
        }
        // Keys rise strictly, as the parser requires, so exactly one segment [Keys[i], Keys[i+1])
        // holds f here.
        for (long i = 0; i + 1 < static_cast<long>(n); ++i) {
            if (f >= Keys[i].Frame && f < Keys[i + 1].Frame) {
                segment = i;
            }
        }
    } else {
        // Frames before the first key belong to the previous cycle's last segment, so they move up
        // one cycle: keys at 4 and 12 in 24 frames put frame 2 at 26, inside [12, 28).
        double local = f < Keys.front().Frame ? f + Frames : f;
        for (long i = 0; i < static_cast<long>(n); ++i) {
            if (local >= keyTime(i) && local < keyTime(i + 1)) {
                segment = i;
            }
        }
    }
    const double t0 = keyTime(segment);
    const double t1 = keyTime(segment + 1);
    const double local = (Loop && f < Keys.front().Frame) ? f + Frames : f;
    const double span = t1 - t0;
    // span is positive because key times rise, so t falls in [0, 1).
    const double t = (local - t0) / span;
    // Outside a loop the curve comes to rest at its first and last key.
    const bool restAtStart = !Loop && segment == 0;
    const bool restAtEnd = !Loop && segment + 2 == static_cast<long>(n);
    const double tm1 = restAtStart ? t0 - span : keyTime(segment - 1);
    const double t2 = restAtEnd ? t1 + span : keyTime(segment + 2);

    const TPoseValues& p0 = keyIndex(segment).Values;
    const TPoseValues& p1 = keyIndex(segment + 1).Values;
    const TPoseValues& before = restAtStart ? p0 : keyIndex(segment - 1).Values;
    const TPoseValues& after = restAtEnd ? p1 : keyIndex(segment + 2).Values;

    // slot walks the vocabulary in declaration order, so keys must have been built from this
    // vocabulary.
    TPoseValues out(p0.size());
    size_t slot = 0;
    for (const TPoseParameter& parameter : vocabulary.Parameters()) {
        for (size_t k = 0; k < parameter.Defaults.size(); ++k, ++slot) {
            if (parameter.IsDiscrete) {
                // Discrete parameters step: they hold the earlier key's value for the whole
                // segment.
                out[slot] = p0[slot];
                continue;
            }
            // m0 weighs the gap to the previous key against this segment; m1 weighs this segment
            // against the gap to the next key.
            double m0 = restAtStart ? 0 : KeyTangent(before[slot], p0[slot], p1[slot], t0 - tm1, span);
            double m1 = restAtEnd ? 0 : KeyTangent(p0[slot], p1[slot], after[slot], span, t2 - t1);
            out[slot] = Hermite(p0[slot], m0, p1[slot], m1, span, t);
        }
    }
    return out;
}

namespace
{

// Splits on whitespace and stops at the first word beginning with '#', so comments run to the end
// of the line; a '#' later inside a word stays part of it.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) {
        if (word[0] == '#') {
            break;
        }
        words.push_back(word);
    }
    return words;
}

// Keeps the current line number for error messages and checks pose and key lines against the
// vocabulary; it holds references, so the source name and vocabulary must outlive it.
class TPoseParser final
{
public:
    TPoseParser(const std::string& source, const TPoseVocabulary& vocabulary)
        : Source(source), Vocabulary(vocabulary)
    {
    }

    [[noreturn]] void Fail(const std::string& message) const
    {
        throw std::runtime_error(Source + ":" + std::to_string(Line) + ": " + message);
    }

    // The whole word must convert to a finite number: "1.5x" and "inf" fail, and stod's exceptions
    // become the same error.
    double Number(const std::string& word) const
    {
        size_t used = 0;
        double value = 0;
        try {
            value = std::stod(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != word.size() || !std::isfinite(value)) {
            Fail("\"" + word + "\" is not a number");
        }
        return value;
    }

    // Exchanges the values of each declared pair in place; applying it twice restores the pose.
    void Swap(TPoseValues& values) const
    {
        for (const auto& [first, second] : Vocabulary.SwapPairs()) {
            int a = Vocabulary.Slot(first);
            int b = Vocabulary.Slot(second);
            for (size_t k = 0; k < Vocabulary.Find(first)->Defaults.size(); ++k) {
                std::swap(values[a + k], values[b + k]);
            }
        }
    }

    void Shift(TPoseValues& values, double dx, double dy) const
    {
        // Adds dx to the first slot and dy to the second of every point parameter.
        for (const TPoseParameter& parameter : Vocabulary.Parameters()) {
            if (parameter.IsPoint) {
                int slot = Vocabulary.Slot(parameter.Name);
                values[slot] += dx;
                values[slot + 1] += dy;
            }
        }
    }

    // "swap" and "shift DX DY" act on the values set so far, so line order matters; any other line
    // must name a parameter and give exactly its value count, which overwrites its slots.
    void PoseLine(const std::vector<std::string>& words, TPoseValues& pose) const
    {
        if (words[0] == "swap" && words.size() == 1) {
            Swap(pose);
            return;
        }
        if (words[0] == "shift" && words.size() == 3) {
            Shift(pose, Number(words[1]), Number(words[2]));
            return;
        }
        const TPoseParameter* parameter = Vocabulary.Find(words[0]);
        if (parameter == nullptr) {
            Fail("unknown pose parameter \"" + words[0] + "\"");
        }
        if (words.size() - 1 != parameter->Defaults.size()) {
            Fail("\"" + words[0] + "\" takes " + std::to_string(parameter->Defaults.size()) + " values");
        }
        int slot = Vocabulary.Slot(words[0]);
        for (size_t k = 1; k < words.size(); ++k) {
            pose[slot + k - 1] = Number(words[k]);
        }
    }

    // Expects "key FRAME POSE" followed by any number of "swap" or "shift DX DY" options, applied
    // left to right to a copy so the named pose stays unchanged. The frame must lie in [0, Frames)
    // and come after the previous key.
    TPoseKey KeyLine(const std::vector<std::string>& words, const std::map<std::string, TPoseValues>& poses,
                     const TPoseAnimation& animation) const
    {
        if (words.size() < 3) {
            Fail("a key needs a frame and a pose");
        }
        TPoseKey key;
        key.Frame = Number(words[1]);
        if (key.Frame < 0 || key.Frame >= animation.Frames) {
            Fail("key frame " + words[1] + " is outside the animation's " + std::to_string(animation.Frames) +
                 " frames");
        }
        if (!animation.Keys.empty() && key.Frame <= animation.Keys.back().Frame) {
            Fail("keys must come in rising frame order");
        }
        auto pose = poses.find(words[2]);
        if (pose == poses.end()) {
            Fail("unknown pose \"" + words[2] + "\"");
        }
        key.Values = pose->second;
        for (size_t i = 3; i < words.size(); ++i) {
            if (words[i] == "swap") {
                Swap(key.Values);
            } else if (words[i] == "shift" && i + 2 < words.size()) {
                Shift(key.Values, Number(words[i + 1]), Number(words[i + 2]));
                i += 2;
            } else {
                Fail("unknown key option \"" + words[i] + "\"");
            }
        }
        return key;
    }

    // Public so Parse can count lines itself.
    int Line = 0;

private:
    const std::string& Source;
    const TPoseVocabulary& Vocabulary;
};

} // namespace

// Binary mode reads the bytes without newline translation.
std::string ReadWorldTextFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TPoseLibrary TPoseLibrary::Load(const std::string& path, const TPoseVocabulary& vocabulary)
{
    return Parse(ReadWorldTextFile(path), path, vocabulary);
}

TPoseLibrary TPoseLibrary::Parse(std::string_view text, const std::string& sourceName,
                                 const TPoseVocabulary& vocabulary)
{
    TPoseLibrary library;
    TPoseParser parser(sourceName, vocabulary);
    // pose and animation mark the open block; frame, pose and animation lines each close the
    // previous block, and any line without a keyword belongs to the open pose.
    TPoseValues* pose = nullptr;
    TPoseAnimation* animation = nullptr;

    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++parser.Line;
        std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        const std::string& head = words[0];
        if (head == "frame") {
            if (words.size() != 3) {
                parser.Fail("\"frame\" takes a width and a height");
            }
            // The cast truncates fractions, so "frame 64.9 48" gives a width of 64; a later frame
            // line overrides, and the size is checked only after the last line.
            library.Width = static_cast<int>(parser.Number(words[1]));
            library.Height = static_cast<int>(parser.Number(words[2]));
            pose = nullptr;
            animation = nullptr;
        } else if (head == "pose") {
            // A pose starts from the vocabulary defaults, or from a copy of an earlier pose named
            // after "from".
            if (words.size() != 2 && !(words.size() == 4 && words[2] == "from")) {
                parser.Fail("expected \"pose NAME\" or \"pose NAME from BASE\"");
            }
            if (library.Poses.count(words[1]) != 0) {
                parser.Fail("pose \"" + words[1] + "\" defined twice");
            }
            TPoseValues start = vocabulary.Defaults();
            if (words.size() == 4) {
                auto base = library.Poses.find(words[3]);
                if (base == library.Poses.end()) {
                    parser.Fail("unknown base pose \"" + words[3] + "\"");
                }
                start = base->second;
            }
            // Poses is a map, so this pointer stays valid as later poses are added.
            pose = &(library.Poses[words[1]] = std::move(start));
            animation = nullptr;
        } else if (head == "animation") {
            if (words.size() < 4 || words[2] != "frames" || (words.size() == 5 && words[4] != "loop") ||
                words.size() > 5) {
                parser.Fail("expected \"animation PICTURE frames N [loop]\"");
            }
            TPoseAnimation next;
            next.Picture = words[1];
            // Fractions are truncated before the check, so "frames 0.5" fails as zero frames.
            next.Frames = static_cast<int>(parser.Number(words[3]));
            next.Loop = words.size() == 5;
            if (next.Frames < 1) {
                parser.Fail("an animation needs at least one frame");
            }
            library.Anims.push_back(std::move(next));
            // Repointed at the newest animation after every push_back, so it never refers to an
            // older element.
            animation = &library.Anims.back();
            pose = nullptr;
        } else if (head == "key") {
            if (animation == nullptr) {
                parser.Fail("\"key\" outside an animation");
            }
            animation->Keys.push_back(parser.KeyLine(words, library.Poses, *animation));
        } else if (pose != nullptr) {
            parser.PoseLine(words, *pose);
        } else {
            parser.Fail("unexpected \"" + head + "\"");
        }
    }
    // These checks guarantee a positive size and at least one key per animation, which Sample
    // relies on.
    if (library.Width <= 0 || library.Height <= 0) {
        throw std::runtime_error(sourceName + ": no \"frame W H\" line");
    }
    for (const TPoseAnimation& each : library.Anims) {
        if (each.Keys.empty()) {
            throw std::runtime_error(sourceName + ": animation \"" + each.Picture + "\" has no keys");
        }
    }
    return library;
}

const TPoseValues& TPoseLibrary::Pose(const std::string& name) const
{
    auto found = Poses.find(name);
    if (found == Poses.end()) {
        throw std::runtime_error("unknown pose \"" + name + "\"");
    }
    return found->second;
}

// With several animations for one picture, the first listed wins.
const TPoseAnimation& TPoseLibrary::Animation(const std::string& picture) const
{
    for (const TPoseAnimation& animation : Anims) {
        if (animation.Picture == picture) {
            return animation;
        }
    }
    throw std::runtime_error("no animation for \"" + picture + "\"");
}
