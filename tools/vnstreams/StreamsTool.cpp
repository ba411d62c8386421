/*
 * Runs the vnstreams command line: Parse turns the arguments into a TCommandLine, RunStreamsTool
 * dispatches on its first non-option word, and each command handler checks its operand count
 * before touching files. List, Extract and Check all go through Load, which sets the key from
 * KeyFor and then reads the container. Pack builds a new container from NAME=PATH operands and
 * saves it. Usage errors travel as EUsage and become exit status 2 with the usage text; any other
 * std::exception becomes status 1.
 */
#include "tools/vnstreams/StreamsTool.h"

#include "data/AtomicFile.h"
#include "data/ContainerKey.h"
#include "data/DataErrors.h"
#include "data/HKStreamCol.h"
#include "data/TextCase.h"

#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>

namespace
{

// Exit statuses returned by RunStreamsTool.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: vnstreams list FILE\n"
    "       vnstreams extract FILE NAME [OUT]\n"
    "       vnstreams pack OUT NAME=PATH... [--compress] [--encrypt]\n"
    "       vnstreams check FILE\n"
    "options: --key K | --key-file F   (default: $VN_CONTAINER_KEY, else the game's key)\n";

// Thrown for bad command lines only; RunStreamsTool catches it before std::exception, so only
// these errors print the usage text.
class EUsage final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TCommandLine {
    std::string Command;
    std::vector<std::string> Operands;
    bool Compress = false;
    bool Encrypt = false;
    std::optional<std::string> Key;
    std::optional<std::string> KeyFile;
};

// Options may appear anywhere and in any order. The first non-option word is the command and the
// rest are operands, kept in order. A repeated --key or --key-file keeps the last value. For
// example, "pack --encrypt out.dat a=x.bin" gives Command pack, Operands out.dat and a=x.bin, and
// Encrypt true.
TCommandLine Parse(const std::vector<std::string>& arguments)
{
    TCommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Consumes the following argument by advancing i, so the loop never sees the option's
        // value again; at the end of the list it throws instead.
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size()) {
                throw EUsage(argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--compress") {
            line.Compress = true;
        } else if (argument == "--encrypt") {
            line.Encrypt = true;
        } else if (argument == "--key") {
            line.Key = value();
        } else if (argument == "--key-file") {
            line.KeyFile = value();
        } else if (argument.starts_with("--")) {
            throw EUsage("unknown option " + argument);
        } else if (line.Command.empty()) {
            line.Command = argument;
        } else {
            line.Operands.push_back(argument);
        }
    }
    return line;
}

// Precedence is --key, then --key-file, then the environment variable, then the built-in default.
// A key read from a file is returned as is, without the length check below. An empty environment
// variable is rejected rather than falling back to the default.
std::string KeyFor(const TCommandLine& line)
{
    std::string key;
    if (line.Key) {
        key = *line.Key;
    } else if (line.KeyFile) {
        return ReadContainerKeyFile(*line.KeyFile);
    } else if (const char* fromEnvironment = std::getenv(kContainerKeyVariable)) {
        key = fromEnvironment;
    } else {
        key = kDefaultContainerKey;
    }
    if (key.empty() || key.size() > 255) {
        throw EDataError("The container key must be 1 to 255 bytes long.");
    }
    return key;
}

void RequireOperands(const TCommandLine& line, size_t least, size_t most)
{
    if (line.Operands.size() < least || line.Operands.size() > most) {
        throw EUsage("wrong number of arguments for " + line.Command);
    }
}

// Operands[0] must exist, which callers ensure through RequireOperands. ECorruptFile is rethrown
// as EDataError with the file name prefixed, so the message says which file failed; other
// exceptions pass through unchanged.
THKStreams Load(const TCommandLine& line)
{
    THKStreams streams;
    streams.Key = KeyFor(line);
    try {
        streams.LoadFromFile(line.Operands[0]);
    } catch (const ECorruptFile& error) {
        throw EDataError(line.Operands[0] + ": " + error.what());
    }
    return streams;
}

int List(const TCommandLine& line, std::ostream& out)
{
    RequireOperands(line, 1, 1);
    const THKStreams streams = Load(line);
    // The header line reports the container's flags and stream count. Each following line is size,
    // tab, name, with each size taken by fetching the whole stream.
    out << "# " << (streams.Compressed ? "compressed" : "stored") << ", "
        << (streams.Encrypted ? "enciphered" : "plain") << ", " << streams.StreamCount() << " streams\n";
    for (const std::string& name : streams.StreamNames()) {
        std::vector<uint8_t> bytes;
        streams.GetStream(name, bytes);
        out << bytes.size() << '\t' << name << '\n';
    }
    return kDone;
}

int Extract(const TCommandLine& line, std::ostream& out, std::ostream& err)
{
    RequireOperands(line, 2, 3);
    const THKStreams streams = Load(line);
    std::vector<uint8_t> bytes;
    // A missing stream is a failure (status 1), not a usage error.
    if (!streams.GetStream(line.Operands[1], bytes)) {
        err << "vnstreams: " << line.Operands[0] << " holds no stream named " << line.Operands[1] << '\n';
        return kFailed;
    }
    // The output is named on the command line only: stream names never become paths.
    if (line.Operands.size() == 3) {
        WriteFileAtomically(line.Operands[2], bytes);
    } else {
        // Raw stream bytes go to the output unchanged, with no newline added.
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return kDone;
}

int Pack(const TCommandLine& line, std::ostream& err)
{
    if (line.Operands.size() < 2) {
        throw EUsage("pack needs an output file and at least one NAME=PATH");
    }
    THKStreams streams;
    streams.Compressed = line.Compress;
    streams.Encrypted = line.Encrypt;
    // The key is resolved only for encrypted output, so a bad key matters only with --encrypt.
    if (line.Encrypt) {
        streams.Key = KeyFor(line);
    }
    std::set<std::string, TNoCaseLess> names;
    for (size_t i = 1; i < line.Operands.size(); ++i) {
        const std::string& operand = line.Operands[i];
        const size_t equals = operand.find('=');
        // Splits at the first '=', so a path may contain '=' but a name may not. An empty name
        // ("=x") or a missing '=' is a usage error.
        if (equals == 0 || equals == std::string::npos) {
            throw EUsage("expected NAME=PATH, got " + operand);
        }
        const std::string name = operand.substr(0, equals);
        if (!names.insert(name).second) {
            err << "vnstreams: the stream name " << name << " is given twice (names ignore case)\n";
            return kFailed;
        }
        streams.AddStream(name, ReadWholeFile(operand.substr(equals + 1)));
    }
    // This runs only after every input has been read, so a duplicate name or an unreadable input
    // leaves the output file unwritten.
    streams.SaveToFile(line.Operands[0]);
    return kDone;
}

int Check(const TCommandLine& line, std::ostream& out)
{
    RequireOperands(line, 1, 1);
    // Success means Load did not throw; failures reach RunStreamsTool as exceptions.
    const THKStreams streams = Load(line);
    out << line.Operands[0] << ": OK, " << streams.StreamCount() << " streams\n";
    return kDone;
}

} // namespace

int RunStreamsTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    try {
        const TCommandLine line = Parse(arguments);
        if (line.Command == "list") {
            return List(line, out);
        }
        if (line.Command == "extract") {
            return Extract(line, out, err);
        }
        if (line.Command == "pack") {
            return Pack(line, err);
        }
        if (line.Command == "check") {
            return Check(line, out);
        }
        // An empty command means that only options, or no arguments at all, were given.
        throw EUsage(line.Command.empty() ? "no command given" : "unknown command " + line.Command);
    } catch (const EUsage& error) {
        err << "vnstreams: " << error.what() << '\n' << kUsageText;
        return kUsage;
    } catch (const std::exception& error) {
        err << "vnstreams: " << error.what() << '\n';
        return kFailed;
    }
}
