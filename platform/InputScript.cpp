/*
 * Reads input scripts into events keyed by tick and writes events back as script lines. Load reads
 * the whole file and hands it to Parse, which skips blank and comment lines and passes each other
 * line to ParseLine; pad lines go on to ParsePad. Parsing stops at the first bad line, but events
 * from earlier lines stay in Events. EventsAt gives a tick's events, and FormatInputEvent writes
 * the line form ParseLine reads.
 */
#include "platform/InputScript.h"

#include "platform/Gamepad.h"
#include "platform/Keyboard.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace
{

// The whole text must be the number: "12x" stops at x and fails, and an empty string, a leading
// blank or plus sign, or a value beyond int all fail too.
bool ParseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    auto [stop, code] = std::from_chars(text.data(), end, value);
    return code == std::errc() && stop == end;
}

bool ParseButton(const std::string& word, TMouseButton& button)
{
    // An empty word means left, which matches FormatInputEvent writing no word for the left
    // button.
    if (word.empty() || word == "left") {
        button = TMouseButton::Left;
    } else if (word == "right") {
        button = TMouseButton::Right;
    } else if (word == "middle") {
        button = TMouseButton::Middle;
    } else {
        return false;
    }
    return true;
}

const char* ButtonSuffix(TMouseButton button)
{
    switch (button) {
    case TMouseButton::Right:
        return " right";
    case TMouseButton::Middle:
        return " middle";
    case TMouseButton::Left:
        break;
    }
    return "";
}

// The rest of the line after the first `words` blank-separated words and one blank.
std::string RestAfterWords(const std::string& line, int words)
{
    // Traced on "5 text hi there" with words 2: the blanks after "5" and "text" are found at 1 and
    // 6, giving "hi there". Names with a blank, as "Left Shift", stay whole this way where >>
    // would split them.
    size_t position = 0;
    for (int i = 0; i < words; ++i) {
        position = line.find_first_not_of(' ', position);
        position = line.find(' ', position);
        // Too few words, as in "5 text", gives an empty rest, which ParseLine turns into an error.
        if (position == std::string::npos) {
            return {};
        }
    }
    return line.substr(position + 1);
}

} // namespace

bool TInputScript::Load(const std::string& path, std::string& error)
{
    // Read in binary so the text reaches Parse unchanged; Parse strips the carriage return of CRLF
    // lines.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool TInputScript::Parse(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // The count includes skipped lines, so an error names the file's own line. A line of only
        // blanks or tabs, or whose first non-blank is #, is skipped.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos ||
            line[line.find_first_not_of(" \t")] == '#') {
            continue;
        }
        if (!ParseLine(line, error)) {
            error = "line " + std::to_string(number) + ": " + error + " (\"" + line + "\")";
            return false;
        }
    }
    return true;
}

bool TInputScript::ParseLine(const std::string& line, std::string& error)
{
    std::istringstream words(line);
    std::string tickText;
    std::string kind;
    words >> tickText >> kind;
    int tick = 0;
    // Missing words read as empty strings, which ParseInt refuses, so a line with no tick fails
    // here.
    if (!ParseInt(tickText, tick) || tick < 1) {
        error = "the tick must be a whole number from 1";
        return false;
    }
    TInputEvent event;
    if (kind == "move") {
        std::string x;
        std::string y;
        std::string extra;
        words >> x >> y >> extra;
        // Reading one word past the last and requiring it empty rejects trailing words, here and
        // in the other kinds.
        if (!ParseInt(x, event.X) || !ParseInt(y, event.Y) || !extra.empty()) {
            error = "move needs two whole numbers";
            return false;
        }
        event.Kind = TInputKind::MouseMove;
    } else if (kind == "down" || kind == "up") {
        std::string button;
        std::string extra;
        words >> button >> extra;
        if (!ParseButton(button, event.Button) || !extra.empty()) {
            error = "unknown mouse button";
            return false;
        }
        event.Kind = kind == "down" ? TInputKind::MouseDown : TInputKind::MouseUp;
    } else if (kind == "wheel") {
        std::string notches;
        std::string extra;
        words >> notches >> extra;
        if (!ParseInt(notches, event.Wheel) || event.Wheel == 0 || !extra.empty()) {
            error = "wheel needs a whole number of notches other than 0";
            return false;
        }
        event.Kind = TInputKind::MouseWheel;
    } else if (kind == "key" || kind == "keydown" || kind == "keyup") {
        const std::string name = RestAfterWords(line, 2);
        event.ScanCode = ScanCodeFromName(name);
        if (event.ScanCode == 0) {
            error = "unknown key name";
            return false;
        }
        event.Kind = kind == "keyup" ? TInputKind::KeyUp : TInputKind::KeyDown;
        // A tap becomes two events, so "3 key A" acts as "3 keydown A" plus "4 keyup A".
        if (kind == "key") {
            TInputEvent release = event;
            release.Kind = TInputKind::KeyUp;
            Events.emplace(tick, event);
            Events.emplace(tick + 1, release);
            return true;
        }
    } else if (kind == "pad") {
        return ParsePad(words, tick, error);
    } else if (kind == "text") {
        event.Kind = TInputKind::Text;
        event.Text = RestAfterWords(line, 2);
        if (event.Text.empty()) {
            error = "text needs something to type";
            return false;
        }
    } else {
        error = "unknown event \"" + kind + "\"";
        return false;
    }
    Events.emplace(tick, std::move(event));
    return true;
}

bool TInputScript::ParsePad(std::istringstream& words, int tick, std::string& error)
{
    std::string action;
    std::string control;
    std::string value;
    std::string extra;
    words >> action >> control >> value >> extra;
    TInputEvent event;
    // Down and up take no third word and the axis no fourth, so the word count also picks the
    // form.
    if ((action == "down" || action == "up") && value.empty()) {
        event.Kind = action == "down" ? TInputKind::PadDown : TInputKind::PadUp;
        event.PadControl = PadButtonFromName(control);
        if (event.PadControl < 0) {
            error = "unknown gamepad button";
            return false;
        }
    } else if (action == "axis" && extra.empty()) {
        event.Kind = TInputKind::PadAxis;
        event.PadControl = PadAxisFromName(control);
        if (event.PadControl < 0) {
            error = "unknown gamepad axis";
            return false;
        }
        // ParseInt accepts any int, so the axis range is checked here.
        if (!ParseInt(value, event.AxisValue) || event.AxisValue < -32768 || event.AxisValue > 32767) {
            error = "an axis goes from -32768 to 32767";
            return false;
        }
    } else {
        error = "pad needs down, up or axis and its button or axis";
        return false;
    }
    Events.emplace(tick, event);
    return true;
}

std::vector<TInputEvent> TInputScript::EventsAt(int tick) const
{
    std::vector<TInputEvent> events;
    // A multimap keeps equal keys in insertion order, which gives a tick's events in script order;
    // a tick with none gives an empty vector.
    auto [first, last] = Events.equal_range(tick);
    for (auto it = first; it != last; ++it) {
        events.push_back(it->second);
    }
    return events;
}

std::string FormatInputEvent(int tick, const TInputEvent& event)
{
    // Key names come from ScanCodeName so that ScanCodeFromName reads them back.
    const std::string prefix = std::to_string(tick) + " ";
    switch (event.Kind) {
    case TInputKind::MouseMove:
        return prefix + "move " + std::to_string(event.X) + " " + std::to_string(event.Y);
    case TInputKind::MouseDown:
        return prefix + "down" + ButtonSuffix(event.Button);
    case TInputKind::MouseUp:
        return prefix + "up" + ButtonSuffix(event.Button);
    case TInputKind::MouseWheel:
        return prefix + "wheel " + std::to_string(event.Wheel);
    case TInputKind::KeyDown:
        return prefix + "keydown " + ScanCodeName(event.ScanCode);
    case TInputKind::KeyUp:
        return prefix + "keyup " + ScanCodeName(event.ScanCode);
    case TInputKind::Text:
        return prefix + "text " + event.Text;
    case TInputKind::PadDown:
        return prefix + "pad down " + PadButtonName(event.PadControl);
    case TInputKind::PadUp:
        return prefix + "pad up " + PadButtonName(event.PadControl);
    case TInputKind::PadAxis:
        return prefix + "pad axis " + PadAxisName(event.PadControl) + " " + std::to_string(event.AxisValue);
    }
    // Reached only for a Kind outside the enumerators, giving just the tick.
    return prefix;
}
