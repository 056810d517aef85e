/*
 * Turns a program's arguments into values and prints its usage, both from one table of options.
 * Each argument is looked up among the rows that carry the program's bit; the row's read function
 * then checks the text and writes the value, and a refusal becomes an error built from the row's
 * own words. A refused value may already stand in the struct, but the struct is then dropped and
 * nullopt returned.
 */
#include "platform/common/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace {

// The whole string must be the number: "12a" stops at the 'a' and fails, as do an empty string, a
// leading space or plus sign, and a value too large for T.
template <typename T> bool readNumber(const std::string& s, T& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool readSize(const std::string& s, CommandLineValues& v) {
    const auto x = s.find('x');
    // Splits at the first 'x', so "1280x720x2" fails on its second half, "720x2", and "x720" on
    // its empty first half.
    return x != std::string::npos && readNumber(s.substr(0, x), v.width) &&
           readNumber(s.substr(x + 1), v.height) && v.width > 0 && v.height > 0;
}

bool readSeconds(const std::string& s, CommandLineValues& v) {
    // from_chars of a double is missing from older standard libraries.
    char* end = nullptr;
    v.seconds = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan"; the two bounds turn both away, since a NaN compares false
    // with everything.
    return !s.empty() && end == s.c_str() + s.size() && v.seconds > 0 && v.seconds < 1e9;
}

bool readDensity(const std::string& s, CommandLineValues& v) {
    char* end = nullptr;
    v.pixelsPerMm = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && v.pixelsPerMm > 0 && v.pixelsPerMm < 1000;
}

bool readText(const std::string& s, std::string& out) {
    out = s;
    return !s.empty();
}

// Programs are combined as bits (1 | 2 = 3), so a further one needs a value with a bit of its own,
// such as 4.
constexpr unsigned kBoth =
    static_cast<unsigned>(Program::Script) | static_cast<unsigned>(Program::Desktop);
constexpr unsigned kScript = static_cast<unsigned>(Program::Script);
constexpr unsigned kDesktop = static_cast<unsigned>(Program::Desktop);

/// One option of a program: its name (and a short one), the placeholder of its value (empty: a
/// switch), what its value must be, the programs that take it, its help line and how it is read.
struct OptionRow {
    std::string_view name;
    std::string_view shortName;
    std::string_view placeholder;
    // Completes the message "<option> needs ..."; empty for a switch, whose read does not fail.
    std::string_view needs;
    unsigned programs;
    std::string_view help;
    // Returns false to refuse the value; a switch is handed an empty string.
    bool (*read)(const std::string& value, CommandLineValues& v);
};

// An option whose wording differs between programs has one row for each, told apart by the
// programs mask. The order here is the order of the usage text, and a new row needs the array's
// count raised too.
const std::array<OptionRow, 15> kOptions = {{
    {"--help", "-h", "", "", kBoth, "show this and exit",
     [](const std::string&, CommandLineValues& v) { return v.help = true; }},
    {"--version", "", "", "", kDesktop, "show the version and exit",
     [](const std::string&, CommandLineValues& v) { return v.version = true; }},
    {"--data-dir", "", "DIR", "a directory", kBoth,
     "keep the save file in DIR (default: the per-user data folder)",
     [](const std::string& s, CommandLineValues& v) { return readText(s, v.dataDir); }},
    {"--device-language", "", "NAME", "a name", kScript,
     "the device language NAME (English, ChineseSimplified)",
     [](const std::string& s, CommandLineValues& v) { return readText(s, v.deviceLanguage); }},
    {"--device-language", "", "NAME", "a name", kDesktop,
     "pretend the system language is NAME (English, ChineseSimplified)\n"
     "or the tag NAME (zh-CN, zh-Hans, en-US)",
     [](const std::string& s, CommandLineValues& v) { return readText(s, v.deviceLanguage); }},
    {"--screen", "", "WxH", "WxH in device pixels", kScript,
     "the screen's size in device pixels (default 1280x720)", readSize},
    {"--size", "", "WxH", "WxH in pixels", kDesktop, "window size in pixels (default 1280x720)",
     readSize},
    {"--pixels-per-mm", "", "D", "a density above 0", kScript,
     "the screen's density in device pixels a millimetre\n"
     "(default: a 6.1-inch phone's for the screen's height)",
     readDensity},
    {"--pixels-per-mm", "", "D", "a density above 0", kDesktop,
     "pretend the display has D device pixels a millimetre\n"
     "(default: what the system says, else 96 dpi)",
     readDensity},
    {"--seed", "", "N", "a number", kBoth, "seed the shuffle, for repeatable games",
     [](const std::string& s, CommandLineValues& v) {
         // Gives the optional a value first, so that there is a number for readNumber to write
         // into.
         v.seed = 0;
         return readNumber(s, *v.seed);
     }},
    {"--assets", "", "DIR", "a directory", kBoth, "the game's assets folder",
     [](const std::string& s, CommandLineValues& v) { return readText(s, v.assetsDir); }},
    {"--script", "", "FILE", "a file", kDesktop,
     "play script-runner commands before the first frame",
     [](const std::string& s, CommandLineValues& v) { return readText(s, v.script); }},
    {"--screenshot", "", "FILE", "a file", kDesktop, "write the first frame to FILE (PNG) and exit",
     [](const std::string& s, CommandLineValues& v) { return readText(s, v.screenshot); }},
    {"--frames", "", "N", "a count of 1 or more", kDesktop,
     "exit after N frames (a game at rest steps none)",
     [](const std::string& s, CommandLineValues& v) {
         return readNumber(s, v.frames) && v.frames > 0;
     }},
    {"--seconds", "", "S", "a number of seconds above 0", kDesktop,
     "exit after S seconds of frames", readSeconds},
}};

const OptionRow* optionNamed(Program program, std::string_view name) {
    for (const OptionRow& row : kOptions) {
        // Without the check for an empty short name, an empty argument would match the first row
        // that has none.
        if ((row.name == name || (!row.shortName.empty() && row.shortName == name)) &&
            (row.programs & static_cast<unsigned>(program))) {
            return &row;
        }
    }
    // An option of the other program ends here as well, so the script runner reports "--frames" as
    // unknown.
    return nullptr;
}

} // namespace

std::optional<CommandLineValues>
readCommandLine(Program program, const std::vector<std::string>& args, std::string& error) {
    CommandLineValues values;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const OptionRow* row = optionNamed(program, arg);
        // A lone "-" is an operand, as it stands for standard input; "-x" is not.
        const bool operand = !(arg.size() > 1 && arg[0] == '-');
        if (!row && program == Program::Script && operand) {
            // A later operand replaces an earlier one.
            values.script = arg;
            continue;
        }
        if (!row) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        const bool takesValue = !row->placeholder.empty();
        // The next argument is taken as the value whatever it looks like: in "--seed --help" the
        // seed's text is "--help", which is then refused. With no argument left the value is
        // empty, and "--seed" at the end gives "--seed needs a number".
        const std::string value = takesValue && i + 1 < args.size() ? args[++i] : std::string();
        if (!row->read(value, values) || (takesValue && value.empty())) {
            error = std::string(arg) + " needs " + std::string(row->needs);
            return std::nullopt;
        }
    }
    // Reached only when every argument was accepted: "--help" does not end the reading, so a
    // mistake after it still gives an error.
    return values;
}

std::string commandLineUsage(Program program, std::string_view programName) {
    std::string usage = "usage: " + std::string(programName) + " [options]";
    usage += program == Program::Script ? " [SCRIPT|-]\n" : "\n";
    for (const OptionRow& row : kOptions) {
        if (!(row.programs & static_cast<unsigned>(program))) {
            continue;
        }
        std::string left = "  " + std::string(row.name);
        if (!row.shortName.empty()) {
            left += ", " + std::string(row.shortName);
        }
        if (!row.placeholder.empty()) {
            left += " " + std::string(row.placeholder);
        }
        constexpr std::size_t kHelpColumn = 26;
        // Pads to the help column but leaves at least two spaces. "  --device-language NAME" is 24
        // characters and just fits the 26; a longer option would push its first help line to the
        // right, while its further lines would still start at the column.
        left.resize(std::max(left.size() + 2, kHelpColumn), ' ');
        // A help text of several lines goes on in the help column.
        std::string help(row.help);
        for (std::size_t at = help.find('\n'); at != std::string::npos;
             at = help.find('\n', at + 1)) {
            // The spaces go in after the line break, and the search resumes among them, so each
            // break is indented once.
            help.insert(at + 1, kHelpColumn, ' ');
        }
        usage += left + help + "\n";
    }
    return usage;
}
