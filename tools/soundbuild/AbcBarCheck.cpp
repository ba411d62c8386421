/*
 * Checks abc music text for three faults: bars whose notes do not add up to the metre, voices that
 * end with different bar counts, and MIDI drum or chord patterns that do not divide their bars.
 * TBarChecker reads the text line by line and keeps its state across lines. Header fields set the
 * metre, the unit length and the current voice. Body lines are split into note lengths that are
 * summed exactly as fractions per voice, and bar lines close a bar and count repeats. Every
 * problem becomes a message naming the file and line.
 */
#include "tools/soundbuild/AbcBarCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <sstream>

namespace
{

// An exact fraction of a whole note.
struct TFraction {
    int64_t Numerator = 0;
    int64_t Denominator = 1;

    TFraction() = default;
    // Reduces by the gcd, so (6, 8) becomes (3, 4) and (0, 8) becomes (0, 1); std::gcd works on
    // absolute values, so a negative numerator keeps its sign.
    TFraction(int64_t numerator, int64_t denominator) : Numerator(numerator), Denominator(denominator)
    {
        const int64_t divisor = std::gcd(Numerator, Denominator);
        if (divisor > 1) {
            Numerator /= divisor;
            Denominator /= divisor;
        }
    }
    TFraction operator+(const TFraction& other) const
    {
        // Adds over the product of the denominators and lets the constructor reduce: 1/8 + 1/4 =
        // (8 + 4) / 32 = 3/8.
        return {Numerator * other.Denominator + other.Numerator * Denominator,
                Denominator * other.Denominator};
    }
    TFraction operator*(const TFraction& other) const
    {
        return {Numerator * other.Numerator, Denominator * other.Denominator};
    }
    bool operator==(const TFraction& other) const
    {
        return Numerator * other.Denominator == other.Numerator * Denominator;
    }
    std::string Text() const { return std::to_string(Numerator) + "/" + std::to_string(Denominator); }
};

struct TVoice {
    TFraction Bar;      // what the bar holds so far
    int Bars = 0;       // bars completed, as played (repeats count twice)
    int RepeatFrom = 0; // bars before the open repeat
    int FirstLine = 0;  // line of the current bar's first note
};

class TBarChecker final
{
public:
    explicit TBarChecker(const std::string& fileName) : FileName(fileName) {}

    // A "%%MIDI " line is checked as a directive and, like every "%" line, is then skipped. A
    // letter followed by a colon is a header field wherever it stands. Other lines count as music
    // only after K:, with any trailing % comment cut off.
    std::vector<std::string> Check(std::string_view text)
    {
        std::istringstream lines{std::string(text)};
        std::string line;
        while (std::getline(lines, line)) {
            ++LineNumber;
            if (line.starts_with("%%MIDI "))
                Directive(line.substr(7));
            if (line.starts_with("%"))
                continue;
            if (line.size() >= 2 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':')
                Field(line[0], line.substr(2));
            else if (InBody)
                Music(line.substr(0, line.find('%')));
        }
        // A bar left open at the end, with no closing bar line, is still counted and checked
        // before the voices are compared.
        for (auto& [name, voice] : Voices)
            CloseBar(name, voice);
        int most = 0;
        for (const auto& [name, voice] : Voices)
            most = std::max(most, voice.Bars);
        for (const auto& [name, voice] : Voices)
            if (voice.Bars != most)
                Problems.push_back(FileName + ": voice " + name + " has " + std::to_string(voice.Bars) +
                                   " bars, another has " + std::to_string(most));
        return std::move(Problems);
    }

private:
    void Field(char key, const std::string& value)
    {
        std::istringstream words(value);
        std::string word;
        words >> word;
        if (key == 'M') {
            // C is read as 4/4. MetreBeats takes the numerator as written, so 6/8 gives 6 beats.
            // An unreadable metre gives 1/1 and 1 beat.
            const std::string metre = word == "C" ? "4/4" : word;
            Metre = ParseFraction(metre);
            MetreBeats = std::max(1, std::atoi(metre.c_str()));
            MetreText = metre;
        } else if (key == 'L')
            Unit = ParseFraction(word);
        else if (key == 'K')
            InBody = true;
        else if (key == 'V')
            Current = word;
    }

    // Accompaniment and drum patterns are stretched to fill their bars, so a pattern of the
    // wrong size plays off the beat instead of failing: check that it divides the bar evenly,
    // and that a drum pattern names a sound and a loudness for every stroke.
    void Directive(const std::string& directive)
    {
        std::istringstream words(directive);
        std::string command, pattern;
        words >> command >> pattern;
        // drumbars sets how many bars each later drum pattern spans, until it is changed again.
        if (command == "drumbars")
            DrumBars = std::max(1, std::atoi(pattern.c_str()));
        if (command != "drum" && command != "gchord")
            return;
        int units = 0;
        int strokes = 0;
        // Each letter is one step whose length is the number after it, or 1 if none; each "d" is
        // also a stroke. So "d2z2d" has units 2 + 2 + 1 = 5 and 2 strokes.
        for (size_t at = 0; at < pattern.size();) {
            if (std::isdigit(static_cast<unsigned char>(pattern[at]))) {
                ++at;
                continue;
            }
            strokes += pattern[at] == 'd' ? 1 : 0;
            ++at;
            int length = 0;
            while (at < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[at])))
                length = length * 10 + (pattern[at++] - '0');
            units += length > 0 ? length : 1;
        }
        const int bars = command == "drum" ? DrumBars : 1;
        const int beats = MetreBeats;
        const int perBar = units / bars;
        // Steps per bar must split evenly over the bars and either be a multiple of the written
        // beats or divide them. In 4/4, 8 or 2 steps pass and 6 fail; with drumbars 2, 7 steps
        // fail.
        if (units % bars != 0 || perBar == 0 || (perBar % beats != 0 && beats % perBar != 0))
            Problems.push_back(FileName + ":" + std::to_string(LineNumber) + ": the " + command +
                               " pattern " + pattern + " has " + std::to_string(units) +
                               " steps, which do not divide " + std::to_string(bars) + " bar(s) of " +
                               Metre.Text() + " evenly");
        if (command == "drum") {
            int numbers = 0;
            for (std::string number; words >> number;)
                ++numbers;
            // Each stroke needs one sound and one loudness after the pattern, so "d2z2d" must be
            // followed by exactly four numbers.
            if (numbers != 2 * strokes)
                Problems.push_back(FileName + ":" + std::to_string(LineNumber) + ": the drum pattern " +
                                   pattern + " has " + std::to_string(strokes) + " strokes but " +
                                   std::to_string(numbers) +
                                   " sounds and loudnesses (one of each per stroke)");
        }
    }

    TFraction ParseFraction(const std::string& text) const
    {
        int numerator = 0;
        int denominator = 0;
        char slash = 0;
        std::istringstream in(text);
        // Anything but two positive integers around a slash gives 1/1: "3" alone and "6/0" both
        // fail.
        if (!(in >> numerator >> slash >> denominator) || slash != '/' || numerator <= 0 || denominator <= 0)
            return {1, 1};
        return {numerator, denominator};
    }

    // The length written after a note: 2, /2, 3/2, /, //.
    TFraction Length(const std::string& line, size_t& at) const
    {
        // A missing numerator means 1, and each slash halves unless a divisor follows it: "3/2" is
        // 3/2, "/" is 1/2 and "//" is 1/4. The result is scaled by L:, so "3/2" under L:1/8 is
        // 3/16.
        int64_t numerator = 0;
        bool any = false;
        while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) {
            numerator = numerator * 10 + (line[at++] - '0');
            any = true;
        }
        if (!any)
            numerator = 1;
        int64_t denominator = 1;
        while (at < line.size() && line[at] == '/') {
            ++at;
            int64_t divisor = 0;
            while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
                divisor = divisor * 10 + (line[at++] - '0');
            denominator *= divisor > 0 ? divisor : 2;
        }
        return TFraction(numerator, denominator) * Unit;
    }

    static size_t SkipTo(const std::string& line, size_t at, char closing)
    {
        // Returns the position just past the closing character. If the closing character never
        // comes, it returns the line's end, so an unclosed annotation takes the rest of the line.
        const size_t end = line.find(closing, at + 1);
        return end == std::string::npos ? line.size() : end + 1;
    }

    void Music(const std::string& line)
    {
        // A line belongs wholly to the voice current when it starts. Inline fields such as [V:...]
        // are skipped, not followed.
        TVoice& voice = Voices[Current];
        size_t at = 0;
        while (at < line.size()) {
            const char c = line[at];
            if (c == '"')
                at = SkipTo(line, at, '"');
            else if (c == '!')
                at = SkipTo(line, at, '!');
            else if (c == '{')
                at = SkipTo(line, at, '}');
            else if (c == '|' || c == ':' || (c == '[' && at + 1 < line.size() && line[at + 1] == '|'))
                at = BarLine(line, at, voice);
            else if (c == '[' && at + 2 < line.size() &&
                     std::isalpha(static_cast<unsigned char>(line[at + 1])) && line[at + 2] == ':')
                at = SkipTo(line, at, ']');
            else if (c == '[') {
                at = Chord(line, at + 1, voice);
            } else if (c == '(' && at + 1 < line.size() &&
                       std::isdigit(static_cast<unsigned char>(line[at + 1]))) {
                const int count = line[at + 1] - '0';
                // (3: three in the time of two; (2 and (4: in the time of three.
                Tuplet = count == 3 ? TFraction(2, 3) : TFraction(3, count);
                TupletLeft = count;
                at += 2;
            } else if (c == '>' || c == '<') {
                // The note before gains (or loses) half its length, the next the opposite.
                const TFraction half = LastNote * TFraction(1, 2);
                voice.Bar = voice.Bar + (c == '>' ? half : half * TFraction(-1, 1));
                NextScale = c == '>' ? TFraction(1, 2) : TFraction(3, 2);
                ++at;
            } else if (std::string_view("^_=").find(c) != std::string_view::npos || IsNoteLetter(c) ||
                       c == 'z' || c == 'x') {
                Add(voice, Note(line, at));
            } else {
                ++at; // spaces, ties, staccato dots, line continuations
            }
        }
    }

    // A bar line, with its repeat marks: a section closed by :| is played twice, from the
    // last |: (or the start), which is how abc2midi plays it.
    size_t BarLine(const std::string& line, size_t at, TVoice& voice)
    {
        const size_t start = at;
        // The whole run of |, :, [ and ] is one bar line, so ":|:", "||" and "|]" each close a
        // single bar.
        while (at < line.size() && std::string_view("|:[]").find(line[at]) != std::string_view::npos)
            ++at;
        const std::string_view mark(line.data() + start, at - start);
        CloseBar(Current, voice);
        // A closing repeat adds the bars since the open repeat again: with RepeatFrom 2 and Bars
        // 6, Bars becomes 10.
        if (mark.starts_with(":"))
            voice.Bars += voice.Bars - voice.RepeatFrom;
        // Without an opening repeat RepeatFrom stays 0, so a :| repeats from the start.
        if (mark.ends_with(":"))
            voice.RepeatFrom = voice.Bars;
        return at;
    }

    static bool IsNoteLetter(char c) { return (c >= 'A' && c <= 'G') || (c >= 'a' && c <= 'g'); }

    TFraction Note(const std::string& line, size_t& at) const
    {
        while (at < line.size() && std::string_view("^_=").find(line[at]) != std::string_view::npos)
            ++at;
        ++at; // the letter or rest
        while (at < line.size() && (line[at] == '\'' || line[at] == ','))
            ++at;
        return Length(line, at);
    }

    size_t Chord(const std::string& line, size_t at, TVoice& voice)
    {
        TFraction first;
        bool haveFirst = false;
        while (at < line.size() && line[at] != ']') {
            if (std::string_view("^_=").find(line[at]) != std::string_view::npos || IsNoteLetter(line[at])) {
                const TFraction length = Note(line, at);
                if (!haveFirst)
                    first = length;
                haveFirst = true;
            } else {
                ++at;
            }
        }
        if (at < line.size())
            ++at;
        // Only the first note's length counts. The length after ] already includes Unit, so it is
        // multiplied by the inverse of Unit to leave a plain factor: "[CE]2" under L:1/8 adds 1/8
        // × 2 = 1/4. A chord with no notes adds nothing.
        const TFraction scale = Length(line, at) * TFraction(Unit.Denominator, Unit.Numerator);
        if (haveFirst)
            Add(voice, first * scale);
        return at;
    }

    void Add(TVoice& voice, TFraction length)
    {
        // A tuplet scales only the next TupletLeft notes or chords, while the factor set by < or >
        // applies to one note and is then reset.
        if (TupletLeft > 0) {
            length = length * Tuplet;
            --TupletLeft;
        }
        length = length * NextScale;
        NextScale = TFraction(1, 1);
        LastNote = length;
        if (voice.Bar.Numerator == 0)
            voice.FirstLine = LineNumber;
        voice.Bar = voice.Bar + length;
    }

    void CloseBar(const std::string& name, TVoice& voice)
    {
        // A bar with nothing added since the last bar line is not counted, so a leading | or a
        // doubled bar line adds no bar.
        if (voice.Bar.Numerator == 0)
            return;
        ++voice.Bars;
        // Bars are compared exactly: in 6/8, six eighths sum to 3/4, which equals the reduced
        // metre.
        if (!(voice.Bar == Metre))
            Problems.push_back(FileName + ":" + std::to_string(voice.FirstLine) + ": voice " + name +
                               ", bar " + std::to_string(voice.Bars) + " holds " + voice.Bar.Text() +
                               " of a whole note, the metre " + Metre.Text());
        voice.Bar = TFraction();
    }

    std::string FileName;
    int LineNumber = 0;
    bool InBody = false;
    TFraction Metre{4, 4};
    int MetreBeats = 4; // as written: 6/8 has six, though it is three quarters
    std::string MetreText = "4/4";
    TFraction Unit{1, 8};
    std::string Current = "1";
    int DrumBars = 1;
    std::map<std::string, TVoice> Voices;
    // These carry across notes and lines: the tuplet factor and how many notes it still covers,
    // the one-note factor from < or >, and the last length that a < or > halves.
    TFraction Tuplet{1, 1};
    int TupletLeft = 0;
    TFraction NextScale{1, 1};
    TFraction LastNote{0, 1};
    std::vector<std::string> Problems;
};

} // namespace

std::vector<std::string> CheckAbcBars(std::string_view text, const std::string& fileName)
{
    return TBarChecker(fileName).Check(text);
}
