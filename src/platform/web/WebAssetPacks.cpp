/*
 * Maps asset files to the packs that carry them and packs to the modes that need them, from a JSON
 * table read once in the constructor. fetchAll hands the packs and a fetch order to the page's
 * script, which reports an arrival through onArrived; that sets the pack's `in` flag, which
 * arrived, modeReady and showWaitingFor read. Both sides know a pack by its index in packs_, so
 * packs_ must not be reordered once fetching has begun.
 */
#include "WebAssetPacks.h"

#include "engine/FileBytes.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// In AssetPacks.js.
extern "C" void webPacksBegin(const char* table, const char* dir,
                              void (*arrived)(WebAssetPacks*, int), WebAssetPacks* self);
extern "C" void webPacksHurry(int index);
extern "C" void webPacksShowWaiting(const char* indices);

WebAssetPacks::WebAssetPacks(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {
    const std::string path = assetsDir_ + "/packs.json";
    const auto text = engine::readFile(path);
    if (!text) {
        engine::Log::write("assets: no pack table at " + path + "; every file counts as there");
        return;
    }
    try {
        const auto table = nlohmann::json::parse(text.value());
        for (const auto& entry : table.at("packs")) {
            // A missing "uses" gives an empty list; any other missing key throws and lands in the
            // catch below.
            Pack pack{entry.at("url").get<std::string>(), entry.at("bytes").get<long>(),
                      entry.at("modes").get<std::vector<int>>(),
                      entry.value("uses", std::vector<int>())};
            // The pack is pushed after its files are noted, so packs_.size() is already its index
            // here. A file listed twice stays with the first pack.
            for (const auto& file : entry.at("files")) {
                packOfFile_.emplace(file.get<std::string>(), static_cast<int>(packs_.size()));
            }
            packs_.push_back(std::move(pack));
        }
    } catch (const std::exception& e) {
        engine::Log::write("assets: damaged pack table " + path + ": " + e.what());
        // Entries read before the error go too, so a half-read table leaves no file waiting for a
        // pack.
        packs_.clear();
        packOfFile_.clear();
    }
}

std::vector<int> WebAssetPacks::packsOf(int mode, std::vector<int> Pack::*modes) const {
    std::vector<int> found;
    for (std::size_t i = 0; i < packs_.size(); ++i) {
        const std::vector<int>& of = packs_[i].*modes;
        if (std::find(of.begin(), of.end(), mode) != of.end()) {
            found.push_back(static_cast<int>(i));
        }
    }
    return found;
}

void WebAssetPacks::fetchAll(std::optional<int> firstMode) {
    // What the first mode waits for, then what it plays on with, then the rest.
    std::vector<int> order;
    if (firstMode) {
        order = packsOf(*firstMode);
        const std::vector<int> used = packsOf(*firstMode, &Pack::uses);
        order.insert(order.end(), used.begin(), used.end());
    }
    // With five packs, where the first mode needs 2 and uses 4, the order becomes 2, 4, 0, 1, 3.
    for (int i = 0; i < static_cast<int>(packs_.size()); ++i) {
        if (std::find(order.begin(), order.end(), i) == order.end()) {
            order.push_back(i);
        }
    }
    nlohmann::json table = {{"packs", nlohmann::json::array()}, {"order", order}};
    if (firstMode) {
        table["mode"] = *firstMode;
    }
    for (const Pack& pack : packs_) {
        table["packs"].push_back({{"url", pack.url}, {"bytes", pack.bytes}});
    }
    webPacksBegin(table.dump().c_str(), assetsDir_.c_str(), &WebAssetPacks::onArrived, this);
}

void WebAssetPacks::onArrived(WebAssetPacks* self, int index) {
    // The flag is set before the callback runs, since the callback may ask arrived or modeReady
    // about this very pack.
    self->packs_.at(static_cast<std::size_t>(index)).in = true;
    self->onArrival_();
}

// A mode that no pack lists is ready at once, as every mode is with an empty table.
bool WebAssetPacks::modeReady(int mode) const {
    const std::vector<int> needed = packsOf(mode);
    return std::all_of(needed.begin(), needed.end(),
                       [this](int i) { return packs_[static_cast<std::size_t>(i)].in; });
}

bool WebAssetPacks::neededBy(std::string_view file, int mode) const {
    const auto pack = packOfFile_.find(file);
    if (pack == packOfFile_.end()) {
        // A file in no pack is needed by no mode, yet arrived reports it as there.
        return false;
    }
    const std::vector<int>& modes = packs_[static_cast<std::size_t>(pack->second)].modes;
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

void WebAssetPacks::showWaitingFor(std::optional<int> mode) {
    nlohmann::json waiting = nlohmann::json::array();
    for (int i : mode ? packsOf(*mode) : std::vector<int>{}) {
        if (!packs_[static_cast<std::size_t>(i)].in) {
            waiting.push_back(i);
        }
    }
    // Hurried from the last so that the first is fetched first.
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        // With packs 0, 3 and 4 waiting, the calls go 4, 3, 0.
        webPacksHurry(it->get<int>());
    }
    webPacksShowWaiting(waiting.dump().c_str());
}

bool WebAssetPacks::arrived(std::string_view file) {
    const auto pack = packOfFile_.find(file);
    return pack == packOfFile_.end() || packs_[static_cast<std::size_t>(pack->second)].in;
}

void WebAssetPacks::hurry(std::string_view file) {
    if (const auto pack = packOfFile_.find(file); pack != packOfFile_.end()) {
        webPacksHurry(pack->second);
    }
}
