/*
 * Looks up pictures, sounds and object templates by path, loads them on first use and keeps them.
 * Pictures and sounds are described by the manifest read in the constructor; templates are files
 * of their own. Where an AssetArrival is given, files may still be on their way: a loader then
 * answers nullopt, which is not kept, while a lasting failure is kept as null. A vector picture
 * may start at its coarse level and wait in awaitingDetail_ until takeFinerLevels puts the full
 * file in its place. Damaged data is logged and reads as missing.
 */
#include "engine/Resources.h"

#include "engine/AssetArrival.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/MappedFile.h"
#include "engine/ObjectTemplate.h"
#include "engine/VectorPictureFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace engine {

// Both tables start as empty objects, so after a failed read each lookup simply finds nothing.
struct Resources::Manifest {
    nlohmann::json pictures = nlohmann::json::object();
    nlohmann::json sounds = nlohmann::json::object();
    std::string font, menuFont;
};

namespace {

/// What `cache` holds under `path`, else what `load` gives (nullopt: nothing, and not kept,
/// so that it is looked up again once its file is there).
template <typename T, typename Load>
const T* cached(std::map<std::string, std::unique_ptr<T>, std::less<>>& cache,
                std::string_view path, Load load) {
    // `load` has three answers: nullopt leaves the cache alone and is tried again at the next
    // call, a null pointer is kept so that a failure is neither retried nor logged again, and an
    // object is kept and returned.
    auto it = cache.find(path);
    if (it == cache.end()) {
        auto loaded = load();
        if (!loaded) {
            return nullptr;
        }
        it = cache.emplace(std::string(path), std::move(*loaded)).first;
    }
    return it->second.get();
}

/// A manifest's [first, count]: two whole numbers, at least one sample.
SampleRange sampleRange(const nlohmann::json& range) {
    // Negative and fractional numbers are not unsigned in the parsed JSON, so they are refused
    // here too. [4800, 2400] means samples 4800 to 7199; [4800, 0] throws.
    if (!range.is_array() || range.size() != 2 || !range[0].is_number_unsigned() ||
        !range[1].is_number_unsigned() || range[1].get<std::size_t>() == 0) {
        throw std::invalid_argument("range " + range.dump() + " is not [first, count]");
    }
    return {range[0].get<std::size_t>(), range[1].get<std::size_t>()};
}

/// A manifest's slice [left, bottom, right, top] of a picture within `min`, `max`: bands in
/// from its edges that leave a middle.
render::Slice pictureSlice(const nlohmann::json& bands, Vec2 min, Vec2 max) {
    const auto refused = [&] {
        return std::invalid_argument("slice " + bands.dump() +
                                     " is not four bands within the picture");
    };
    if (!bands.is_array() || bands.size() != 4 ||
        !std::all_of(bands.begin(), bands.end(), [](const auto& b) { return b.is_number(); })) {
        throw refused();
    }
    const render::Slice slice{min.x,
                              min.y,
                              max.x,
                              max.y,
                              bands[0].get<float>(),
                              bands[1].get<float>(),
                              bands[2].get<float>(),
                              bands[3].get<float>()};
    // Opposite bands share one side of the picture: in one 10 units wide, left 3 and right 4 leave
    // 3 to stretch, while 6 and 5 overlap and throw.
    if (std::min({slice.left, slice.bottom, slice.right, slice.top}) < 0 ||
        slice.left + slice.right > max.x - min.x || slice.bottom + slice.top > max.y - min.y) {
        throw refused();
    }
    return slice;
}

void logStaysCoarse(std::string_view path) {
    Log::write("assets: " + std::string(path) + " stays at its coarse level");
}

} // namespace

// A missing or damaged manifest is logged, not thrown: the object is still usable, and
// manifestRead_ is set only once both tables have proved to be objects.
Resources::Resources(std::string assetsDir, AssetArrival* arrival)
    : assetsDir_(std::move(assetsDir)), arrival_(arrival), manifest_(std::make_unique<Manifest>()) {
    const std::string path = assetsDir_ + "/manifest.json";
    auto text = readFile(path);
    if (!text) {
        Log::write("assets: no manifest at " + path + "; pictures and sounds are missing");
        return;
    }
    try {
        auto json = nlohmann::json::parse(text.value());
        manifest_->font = json.value("font", std::string());
        manifest_->menuFont = json.value("menuFont", std::string());
        // Taken over, not copied: the tables are most of the manifest.
        const auto take = [&json](const char* key) {
            // An absent table counts as an empty one and is no damage; a table of another type is,
            // and fails the check below.
            const auto it = json.find(key);
            return it != json.end() ? std::move(*it) : nlohmann::json::object();
        };
        manifest_->pictures = take("pictures");
        manifest_->sounds = take("sounds");
        manifestRead_ = manifest_->pictures.is_object() && manifest_->sounds.is_object();
        if (!manifestRead_) {
            Log::write("assets: damaged manifest " + path + ": no pictures or sounds");
        }
    } catch (const std::exception& e) {
        Log::write("assets: damaged manifest " + path + ": " + e.what());
    }
}

// Defined here, where Manifest is a complete type, as deleting it through its unique_ptr requires.
Resources::~Resources() = default;

std::string Resources::fontFile() const {
    if (manifest_->font.empty()) {
        return {};
    }
    // The menu's characters stand in while the whole font is on its way.
    const bool standIn = arrival_ && !manifest_->menuFont.empty() &&
                         !arrival_->arrived(manifest_->font) &&
                         arrival_->arrived(manifest_->menuFont);
    // The answer can change from the menu font to the whole one between calls, so a kept path may
    // go out of date. With neither there, it names the whole font.
    return assetsDir_ + "/" + (standIn ? manifest_->menuFont : manifest_->font);
}

std::vector<std::string> Resources::atlasFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : manifest_->pictures) {
        // A damaged entry that is no object is passed over. The names collected are as the
        // manifest gives them, without the assets folder, and an atlas shared by several pictures
        // is listed once.
        const auto atlas = entry.is_object() ? entry.find("atlas") : entry.end();
        if (atlas != entry.end() && atlas->is_string() &&
            std::find(files.begin(), files.end(), atlas->get<std::string>()) == files.end()) {
            files.push_back(atlas->get<std::string>());
        }
    }
    return files;
}

// More than a test: a file not yet there is logged under the asset's path and hurried. Without an
// arrival_ every file counts as there.
bool Resources::arrived(const std::string& file, std::string_view path) {
    if (!arrival_ || arrival_->arrived(file)) {
        return true;
    }
    Log::write("assets: " + std::string(path) + " is still on its way (" + file + ")");
    arrival_->hurry(file);
    return false;
}

// Gives null for an unknown path or a damaged entry, which the cache keeps, and nullopt while the
// needed file is on its way, so that a later call tries again.
std::optional<std::unique_ptr<Picture>> Resources::loadPicture(std::string_view path) {
    const auto entry = manifest_->pictures.find(std::string(path));
    if (entry == manifest_->pictures.end() || !entry->is_object()) {
        return nullptr;
    }
    try {
        auto picture = std::make_unique<Picture>();
        picture->path = path;
        if (entry->contains("atlas")) {
            // Looked up before the atlas is asked for, so an entry lacking either key is refused
            // at once instead of after the wait.
            const auto& rect = entry->at("rect");
            const auto& size = entry->at("size");
            if (!arrived(entry->at("atlas").get<std::string>(), path)) {
                return std::nullopt;
            }
            picture->kind = Picture::Kind::Raster;
            picture->name = entry->value("name", std::string(path));
            picture->region = {entry->at("atlas").get<std::string>(), rect.at(0).get<int>(),
                               rect.at(1).get<int>(), rect.at(2).get<int>(), rect.at(3).get<int>()};
            // The pivot is the centre: a size of [200, 100] gives bounds from (-100, -50) to (100,
            // 50). The size is in picture units and independent of the pixel size in rect.
            const float w = size.at(0).get<float>() / 2, h = size.at(1).get<float>() / 2;
            picture->min = {-w, -h};
            picture->max = {w, h};
            return picture;
        }
        const auto relative = entry->at("file").get<std::string>();
        const auto coarse = entry->value("coarse", std::string());
        // The full detail is not hurried while the coarse level stands in for it; while
        // neither is there, the coarse level, which comes first, is.
        const bool fullThere = !arrival_ || arrival_->arrived(relative);
        // Can be true only with an arrival_, since without one the full file counts as there.
        const bool standIn = !fullThere && !coarse.empty() && arrival_->arrived(coarse);
        if (!fullThere && !standIn) {
            // Called for its log line and its hurry; the file is already known not to be there.
            arrived(coarse.empty() ? relative : coarse, path);
            return std::nullopt;
        }
        if (standIn) {
            if (!readVector(coarse, *picture)) {
                return nullptr;
            }
            awaitingDetail_.emplace(std::string(path), relative);
        } else if (!readVector(relative, *picture)) {
            // A damaged full file leaves the coarse level, where there is one.
            const bool coarseThere = !coarse.empty() && (!arrival_ || arrival_->arrived(coarse));
            if (!coarseThere || !readVector(coarse, *picture)) {
                return nullptr;
            }
            logStaysCoarse(path);
        }
        // An entry may give its own name to a file that several paths share.
        picture->name = entry->value("name", picture->name);
        // The bands are checked against the bounds, which are known only after the file has been
        // read.
        if (entry->contains("slice")) {
            picture->slice = pictureSlice(entry->at("slice"), picture->min, picture->max);
        }
        return picture;
    } catch (const std::exception& e) {
        Log::write("assets: damaged picture entry " + std::string(path) + ": " + e.what());
        return nullptr;
    }
}

// Fills `picture` from a file under the assets folder. On failure it logs why and returns false,
// with nothing but picture.file possibly changed.
bool Resources::readVector(const std::string& relative, Picture& picture) {
    const std::string file = assetsDir_ + "/" + relative;
    auto mapped = MappedFile::open(file);
    if (!mapped) {
        Log::write("assets: " + mapped.error());
        return false;
    }
    // The picture keeps the file, not just what is read here: its meshes stay encoded and are
    // decoded from these bytes later.
    picture.file = std::move(mapped.value());
    auto data = readEncodedVectorPicture(picture.file.bytes());
    picture.file.letGo();
    if (!data) {
        Log::write("assets: damaged picture " + file + ": " + data.error());
        return false;
    }
    picture.kind = Picture::Kind::Vector;
    picture.name = data->name;
    picture.min = data->min;
    picture.max = data->max;
    picture.meshes = std::move(data->meshes);
    picture.outline = std::move(data->outline);
    return true;
}

// Returns whether some picture gained its full detail. Each file that has arrived is tried once:
// its entry goes whether or not it could be read.
bool Resources::takeFinerLevels() {
    bool changed = false;
    for (auto it = awaitingDetail_.begin(); it != awaitingDetail_.end();) {
        // arrival_ needs no check: loadPicture adds entries only when a file was reported as not
        // yet there, which takes an arrival_.
        if (!arrival_->arrived(it->second)) {
            ++it;
            continue;
        }
        Picture& shown = *pictures_.at(it->first);
        Picture finer;
        // A damaged full file leaves the coarse level shown.
        if (readVector(it->second, finer)) {
            // The picture is changed in place, so pointers that picture() gave out show the finer
            // level too. Its path, name and slice stay as the manifest set them.
            shown.takeDetail(std::move(finer));
            changed = true;
        } else {
            logStaysCoarse(it->first);
        }
        // erase gives the next entry, so this branch must not advance the iterator as well.
        it = awaitingDetail_.erase(it);
    }
    return changed;
}

void Resources::emptyUnaskedMeshes() const {
    for (const auto& [path, picture] : pictures_) {
        // Null stands for a path whose loading failed.
        if (picture) {
            picture->emptyUnaskedMeshes();
        }
    }
}

const Picture* Resources::picture(std::string_view path) {
    // The map holds each picture through its own pointer, so loading more does not move those
    // already given out.
    return cached(pictures_, path, [&] { return loadPicture(path); });
}

// Describes the clip without opening its file; the answers mean the same as loadPicture's.
std::optional<std::unique_ptr<SoundClip>> Resources::loadSound(std::string_view path) {
    const auto entry = manifest_->sounds.find(std::string(path));
    if (entry == manifest_->sounds.end() || !entry->is_object()) {
        return nullptr;
    }
    try {
        auto clip = std::make_unique<SoundClip>();
        clip->path = path;
        const auto relative = entry->at("file").get<std::string>();
        clip->file = assetsDir_ + "/" + relative;
        if (entry->contains("range")) {
            clip->range = sampleRange(entry->at("range"));
        }
        // Asked last, so a damaged entry is refused even while its file is on its way.
        if (!arrived(relative, path)) {
            return std::nullopt;
        }
        return clip;
    } catch (const std::exception& e) {
        Log::write("assets: damaged sound entry " + std::string(path) + ": " + e.what());
        return nullptr;
    }
}

const SoundClip* Resources::sound(std::string_view path) {
    return cached(sounds_, path, [&] { return loadSound(path); });
}

// Unlike pictures and sounds, a template has no "still on its way" answer: a refused path, a
// missing file and damaged JSON are all kept as null, and a file that appears later is not looked
// for again.
const ObjectTemplate* Resources::objectTemplate(std::string_view path) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        std::unique_ptr<ObjectTemplate> loaded;
        // Template paths are plain names; anything that could leave the folder names nothing.
        if (!path.empty() && path.find("..") == std::string_view::npos && path.front() != '/') {
            const std::string file = assetsDir_ + "/templates/" + std::string(path) + ".json";
            if (auto text = readFile(file)) {
                try {
                    loaded = std::make_unique<ObjectTemplate>(
                        ObjectTemplate{nlohmann::json::parse(text.value())});
                } catch (const std::exception& e) {
                    Log::write("assets: damaged template " + file + ": " + e.what());
                }
            }
        }
        it = templates_.emplace(std::string(path), std::move(loaded)).first;
    }
    return it->second.get();
}

} // namespace engine
