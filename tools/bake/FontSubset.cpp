#include "FontSubset.h"

#include "Shell.h"

#include "content/Language.h"
#include "render/text/Utf8.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace {

const char* const kNotoCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr char32_t kReplacement = 0xFFFD;

/// Code points of a UTF-8 text; malformed bytes and control characters are skipped.
void collect(const std::string& text, std::set<char32_t>& out) {
    // The loop has no step of its own: nextCodePoint moves i past the bytes it has read.
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = render::nextCodePoint(text, i);
        if (cp >= 0x20 && cp != kReplacement) {
            out.insert(cp);
        }
    }
}

// The one face the baked font is cut from: every language's glyphs must be in it.
int fontFace() {
    // Needs at least one language in the table. Any disagreement throws, because pyftsubset is
    // given a single font number.
    const int face = content::kLanguages.front().fontFace;
    for (const content::LanguageInfo& language : content::kLanguages) {
        if (language.fontFace != face) {
            throw std::runtime_error("the languages need different font faces");
        }
    }
    return face;
}

// The content source of the areas' names, which only a board or a map of areas shows.
const char* const kAreaNames = "AreaNames.cpp";

// Looks only at the top level of each folder, and a folder or scene file that does not exist adds
// nothing.
std::vector<std::filesystem::path> sourcesOfStrings(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    const auto add = [&](const std::filesystem::path& folder, const std::string& extension) {
        if (std::filesystem::is_directory(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (entry.path().extension() == extension) {
                    files.push_back(entry.path());
                }
            }
        }
    };
    add(root / "src" / "content", ".cpp");
    add(root / "assets" / "templates", ".json");
    if (std::filesystem::exists(root / "assets" / "scene.json")) {
        files.push_back(root / "assets" / "scene.json");
    }
    // directory_iterator promises no order, so sorting gives the same list on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Encodes one code point in one to four bytes, six bits to each trailing byte. U+00E9 takes the
// second branch: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits 0x29 give 0xA9.
std::string utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

/// The font subset to printable ASCII and the characters of `sources`, as `fontFile`.
void subsetFont(AssetFolder& assets, const std::vector<std::filesystem::path>& sources,
                const std::string& fontFile) {
    std::set<char32_t> characters;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        characters.insert(c);
    }
    for (const std::filesystem::path& file : sources) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        collect(text.str(), characters);
    }
    std::string list;
    for (const char32_t c : characters) {
        list += utf8(c);
    }
    const std::filesystem::path scratch = scratchFolder("font");
    std::ofstream(scratch / "characters.txt", std::ios::binary) << list;
    std::filesystem::create_directories(assets.root() / "fonts");
    // Without the substitutions (GSUB): stb_truetype finds glyphs by the character map alone,
    // and the glyphs that only substitutions reach (vertical forms, alternates) are dead weight.
    run(std::string("pyftsubset ") + kNotoCollection +
        " --font-number=" + std::to_string(fontFace()) +
        " --text-file=" + quoted((scratch / "characters.txt").string()) +
        " --output-file=" + quoted((assets.root() / fontFile).string()) +
        " --no-hinting --desubroutinize=false --drop-tables+=GSUB");
}

} // namespace

void bakeFont(AssetFolder& assets, const std::filesystem::path& repoRoot) {
    std::vector<std::filesystem::path> sources = sourcesOfStrings(repoRoot);
    subsetFont(assets, sources, "fonts/TerragridSans.otf");
    std::erase_if(sources, [](const auto& file) { return file.filename() == kAreaNames; });
    subsetFont(assets, sources, "fonts/TerragridSans-menu.otf");
    assets.setFont("fonts/TerragridSans.otf", "fonts/TerragridSans-menu.otf");
}

} // namespace bake
