/*
 * Parses the plain-text effect recipe book into a list of TEffectRecipe values and turns note
 * names into frequencies. Parse reads line by line, strips comments, splits each line into words
 * and sends it on. A line starting with "effect" opens a new recipe, and any other line adds
 * layers to the latest one, so recipes and their layers share the Recipes list and LineNumber.
 * Settings are key=value words parsed by Split, Number, Pitch, Sweep and Pair. Any problem throws
 * at once with the file and line.
 */
#include "tools/soundbuild/EffectRecipe.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

double TSweep::At(double fraction) const
{
    if (From == To || From <= 0 || To <= 0)
        return From + (To - From) * fraction;
    return From * std::pow(To / From, fraction);
}

std::optional<double> NoteFrequency(std::string_view note)
{
    // Semitones from A within one octave number, so C4 lies 9 below A4; only capital letters are
    // accepted.
    static const std::map<char, int> kSemitoneOf = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                    {'G', -2}, {'A', 0},  {'B', 2}};
    if (note.size() < 2 || !kSemitoneOf.contains(note[0]))
        return std::nullopt;
    int semitone = kSemitoneOf.at(note[0]);
    size_t position = 1;
    if (note[position] == '#' || note[position] == 'b') {
        semitone += note[position] == '#' ? 1 : -1;
        ++position;
    }
    // The octave must be all the rest of the text and lie in 0..9, so "C#" and "A-1" give nullopt.
    // "C#5" is -9 + 1 + 12 = 4 semitones above A4, about 554.37 Hz.
    int octave = 0;
    const auto [end, error] = std::from_chars(note.data() + position, note.data() + note.size(), octave);
    if (error != std::errc() || end != note.data() + note.size() || octave < 0 || octave > 9)
        return std::nullopt;
    return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

namespace
{

class TRecipeParser final
{
public:
    TRecipeParser(const std::string& fileName) : FileName(fileName) {}

    std::vector<TEffectRecipe> Parse(std::string_view text)
    {
        std::istringstream lines{std::string(text)};
        std::string line;
        while (std::getline(lines, line)) {
            ++LineNumber;
            // "freq=C#5 # bright" keeps "freq=C#5": the first '#' follows a 'C', so it is a sharp.
            std::istringstream words(line.substr(0, FindComment(line)));
            std::vector<std::string> tokens;
            for (std::string word; words >> word;)
                tokens.push_back(word);
            if (tokens.empty())
                continue;
            if (tokens[0] == "effect")
                StartEffect(tokens);
            else
                AddLayers(tokens);
        }
        // Checked only after the last line, because layers for an effect come on the lines after
        // it. The error points at the effect's own line, not at the end of the file.
        for (const auto& recipe : Recipes)
            if (recipe.Layers.empty() && recipe.Jingle.empty())
                throw std::runtime_error(Where(recipe.Line) + "effect " + recipe.Name + " has no layers");
        return std::move(Recipes);
    }

private:
    // A comment starts with a '#' at the start of a line or after a space; inside a word
    // ("C#5") it is a sharp.
    static size_t FindComment(const std::string& line)
    {
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
                return i;
        return std::string::npos;
    }

    std::string Where(int line) const { return FileName + ":" + std::to_string(line) + ": "; }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw std::runtime_error(Where(LineNumber) + problem);
    }

    void StartEffect(const std::vector<std::string>& tokens)
    {
        if (tokens.size() < 2)
            Fail("an effect needs a name");
        // Names must be unique; the error names the line that defined the name first.
        for (const auto& recipe : Recipes)
            if (recipe.Name == tokens[1])
                Fail("effect " + tokens[1] + " is already defined on line " + std::to_string(recipe.Line));
        TEffectRecipe recipe;
        recipe.Name = tokens[1];
        recipe.Line = LineNumber;
        for (size_t i = 2; i < tokens.size(); ++i) {
            const auto [key, value] = Split(tokens[i]);
            if (key == "level")
                recipe.LevelDb = Number(value);
            else if (key == "echo") {
                const auto [delay, feedback] = Pair(value);
                recipe.EchoDelay = delay;
                recipe.EchoFeedback = feedback;
                // Checked after storing, but Fail throws, so a bad echo never reaches Recipes.
                // Feedback must stay below 1 because AddEcho takes its logarithm to count repeats.
                if (delay <= 0 || feedback <= 0 || feedback >= 1)
                    Fail("echo needs a delay above 0 and a feedback between 0 and 1");
            } else if (key == "jingle")
                recipe.Jingle = value;
            else
                Fail("unknown effect setting '" + key + "'");
        }
        Recipes.push_back(std::move(recipe));
    }

    void AddLayers(const std::vector<std::string>& tokens)
    {
        if (Recipes.empty())
            Fail("a layer before the first effect");
        // A jingle must be given on the effect line itself, since layers that came earlier would
        // already be stored.
        if (!Recipes.back().Jingle.empty())
            Fail("a jingle effect takes no layers");
        static const std::map<std::string, TWave> kWaves = {
            {"sine", TWave::Sine}, {"triangle", TWave::Triangle}, {"square", TWave::Square},
            {"saw", TWave::Saw},   {"noise", TWave::Noise},       {"dust", TWave::Dust}};
        const auto wave = kWaves.find(tokens[0]);
        if (wave == kWaves.end())
            Fail("unknown wave or keyword '" + tokens[0] + "'");
        TEffectLayer layer;
        layer.Wave = wave->second;
        std::vector<double> notes;
        // notes, step and glide only shape how the layer is expanded, so they are kept here rather
        // than in TEffectLayer.
        double step = 0;
        double glide = 0;
        for (size_t i = 1; i < tokens.size(); ++i) {
            const auto [key, value] = Split(tokens[i]);
            if (key == "notes")
                notes = NoteList(value);
            else if (key == "step")
                step = Number(value);
            else if (key == "glide")
                glide = Number(value);
            else
                Set(layer, key, value);
        }
        if (layer.Length <= 0)
            Fail("a layer needs len= above 0");
        // glide is in semitones on the sweep's end: glide=12 doubles To, so a steady 440 Hz rises
        // to 880 Hz.
        layer.Frequency.To *= std::pow(2.0, glide / 12.0);
        if (notes.empty()) {
            Recipes.back().Layers.push_back(layer);
            return;
        }
        if (step <= 0)
            Fail("notes= needs step= above 0");
        // Each note becomes its own copy of the layer, step seconds after the last. With at=0.2
        // step=0.1 and notes=C5,E5 they start at 0.2 and 0.3. Each copy's frequency replaces any
        // freq= and gets the same glide.
        for (size_t index = 0; index < notes.size(); ++index) {
            TEffectLayer note = layer;
            note.Start = layer.Start + step * double(index);
            note.Frequency = TSweep{notes[index], notes[index] * std::pow(2.0, glide / 12.0)};
            note.Pitched = true;
            Recipes.back().Layers.push_back(note);
        }
    }

    void Set(TEffectLayer& layer, const std::string& key, const std::string& value)
    {
        if (key == "at")
            layer.Start = Number(value);
        else if (key == "len")
            layer.Length = Number(value);
        else if (key == "freq") {
            layer.Frequency = Sweep(value);
            layer.Pitched = true;
        } else if (key == "vol")
            layer.Volume = Number(value);
        else if (key == "attack")
            layer.Attack = Number(value);
        else if (key == "decay")
            layer.Decay = Number(value);
        else if (key == "release")
            layer.Release = Number(value);
        else if (key == "vibrato")
            std::tie(layer.VibratoRate, layer.VibratoSemitones) = Pair(value);
        else if (key == "tremolo")
            std::tie(layer.TremoloRate, layer.TremoloDepth) = Pair(value);
        else if (key == "fm")
            std::tie(layer.FmRatio, layer.FmIndex) = Pair(value);
        else if (key == "duty")
            layer.Duty = Number(value);
        else if (key == "density")
            layer.Density = Number(value);
        else if (key == "lowpass")
            layer.Lowpass = Sweep(value);
        else if (key == "highpass")
            layer.Highpass = Sweep(value);
        else if (key == "bandpass")
            layer.Bandpass = Sweep(value);
        else if (key == "q")
            layer.Resonance = Number(value);
        else
            Fail("unknown layer setting '" + key + "'");
        // Run after every setting against the whole layer, and the defaults pass both checks.
        // Release must stay above zero because Envelope divides by it. Resonance above 0.1 keeps
        // the filter damping 1/q below 10.
        if (layer.Attack < 0 || layer.Release < 0.0005 || layer.Decay < 0 || layer.Volume < 0)
            Fail("envelope times and volume must not be negative, and release at least 0.0005 s");
        if (layer.Duty <= 0 || layer.Duty >= 1 || layer.Resonance <= 0.1)
            Fail("duty must lie between 0 and 1, q above 0.1");
    }

    std::pair<std::string, std::string> Split(const std::string& token) const
    {
        const auto equals = token.find('=');
        // The key runs to the first '=', so the value may hold further '=' signs but neither part
        // may be empty.
        if (equals == std::string::npos || equals == 0 || equals + 1 == token.size())
            Fail("expected key=value, found '" + token + "'");
        return {token.substr(0, equals), token.substr(equals + 1)};
    }

    double Number(const std::string& text) const
    {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must parse, so "0.5s" fails, and infinities and NaN are refused.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            Fail("'" + text + "' is not a number");
        return value;
    }

    // A frequency in Hz or a note name.
    double Pitch(const std::string& text) const
    {
        // A note name is tried first, so "A4" is read as 440 Hz before it is taken as a number.
        if (const auto note = NoteFrequency(text))
            return *note;
        const double hertz = Number(text);
        if (hertz <= 0)
            Fail("a frequency must be above 0");
        return hertz;
    }

    TSweep Sweep(const std::string& text) const
    {
        const auto arrow = text.find('>');
        // Without '>' the value holds steady; "200>800" sweeps from 200 Hz to 800 Hz, and either
        // end may be a note name.
        if (arrow == std::string::npos)
            return TSweep{Pitch(text), Pitch(text)};
        return TSweep{Pitch(text.substr(0, arrow)), Pitch(text.substr(arrow + 1))};
    }

    std::pair<double, double> Pair(const std::string& text) const
    {
        const auto colon = text.find(':');
        if (colon == std::string::npos)
            Fail("expected two numbers a:b, found '" + text + "'");
        return {Number(text.substr(0, colon)), Number(text.substr(colon + 1))};
    }

    std::vector<double> NoteList(const std::string& text) const
    {
        std::vector<double> notes;
        std::istringstream items(text);
        // An empty item such as the middle of "C5,,E5" fails in Pitch.
        for (std::string item; std::getline(items, item, ',');)
            notes.push_back(Pitch(item));
        return notes;
    }

    std::string FileName;
    int LineNumber = 0;
    std::vector<TEffectRecipe> Recipes;
};

} // namespace

std::vector<TEffectRecipe> ParseEffectRecipes(std::string_view text, const std::string& fileName)
{
    return TRecipeParser(fileName).Parse(text);
}
