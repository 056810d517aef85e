#pragma once

#include "engine/AssetArrival.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The asset packs fetched while the game runs (the start pack is in before it starts): which
/// files have arrived, which packs each mode needs, and the order they are fetched in. Reads
/// the table `packs.json` of the start pack.
class WebAssetPacks : public engine::AssetArrival {
  public:
    /// Reads `assetsDir`/packs.json; without one (or with a damaged one) every file counts as
    /// there, and that is logged.
    explicit WebAssetPacks(std::string assetsDir);

    /// Starts fetching every pack, those of `firstMode` first.
    void fetchAll(std::optional<int> firstMode);
    /// Whether every pack that `mode` needs has arrived.
    bool modeReady(int mode) const;
    /// Whether `file` comes in a pack that `mode` needs.
    bool neededBy(std::string_view file, int mode) const;
    /// Shows the loading screen over the game with the progress of the packs `mode` needs,
    /// fetched before any other, or hides it at nullopt.
    void showWaitingFor(std::optional<int> mode);

    /// Calls `arrived` as each pack comes in.
    void onArrival(std::function<void()> arrived) { onArrival_ = std::move(arrived); }

    bool arrived(std::string_view file) override;
    void hurry(std::string_view file) override;

  private:
    struct Pack {
        std::string url;
        long bytes = 0;
        std::vector<int> modes; // that wait for it
        std::vector<int> uses;  // that play on without it until it comes
        bool in = false;
    };
    static void onArrived(WebAssetPacks* self, int index);
    /// The packs whose `modes` hold `mode`.
    std::vector<int> packsOf(int mode, std::vector<int> Pack::*modes = &Pack::modes) const;

    std::string assetsDir_;
    std::vector<Pack> packs_;
    std::map<std::string, int, std::less<>> packOfFile_;
    std::function<void()> onArrival_ = [] {};
};
