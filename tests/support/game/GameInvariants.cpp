/*
 * Compares the game's shared state in canvas with the scene that should match it, and measures the
 * heap in use. The check rebuilds which areas are placed from the pieces' parents, then holds that
 * against the success flags, and also examines the deck, the labels and the scheduler. Findings
 * are gathered in one text instead of stopping at the first, so a caller sees them together.
 */
#include "support/game/GameInvariants.h"

#include "content/AreaCatalogue.h"
#include "content/UiStrings.h"
#include "core/KnownMap.h"
#include "core/canvas.h"
#include "engine/Engine.h"
#include "input/clickmove.h"

#include <algorithm>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime (not every compiler ships its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

std::string checkGameInvariants(int gameMode) {
    std::ostringstream problems;
    engine::Engine& engine = engine::Engine::current();
    if (canvas::PiecesCount > 0) {
        // A whole game deals every area once; practice and learn rounds some of them, once.
        std::vector<int> deck = canvas::IndexList;
        // Sorting a copy leaves the dealing order alone, puts duplicates side by side and the
        // extremes at the ends. The size is compared first, so front() and back() are not reached
        // on an empty deck.
        std::sort(deck.begin(), deck.end());
        const int areas = content::areaCount(gameMode);
        if (deck.size() != static_cast<std::size_t>(canvas::PiecesCount) ||
            std::adjacent_find(deck.begin(), deck.end()) != deck.end() || deck.front() < 0 ||
            deck.back() >= areas) {
            problems << "the deck is not a set of the mode's areas; ";
        }
    }
    std::vector<bool> placed(canvas::success.size(), false);
    int unplaced = 0;
    for (engine::ObjectRef piece : engine.scene().allWithTag("map")) {
        const auto* move = piece.component<clickmove>();
        if (!move || move->index < 0) {
            continue;
        }
        const bool onMap = canvas::MapParent && piece.parent() == canvas::MapParent.object();
        if (onMap) {
            // at() throws if a piece's index lies beyond the success table, instead of writing
            // outside the vector.
            placed.at(static_cast<std::size_t>(move->index)) = true;
        } else {
            ++unplaced;
        }
    }
    for (std::size_t a = 0; a < placed.size(); ++a) {
        if (placed[a] != canvas::success[a]) {
            problems << "success[" << a << "] is " << canvas::success[a] << "; ";
        }
    }
    if (unplaced > 1) {
        problems << unplaced << " unplaced pieces; ";
    }
    for (std::size_t a = 0; a < canvas::CountryLebels.size(); ++a) {
        const auto* label = canvas::CountryLebels[a].get();
        if (!label || label->text.empty()) {
            continue;
        }
        const int i = static_cast<int>(a);
        bool named = false;
        // A label passes if it matches the area's name in any of the languages, not just the
        // current one.
        for (const content::LanguageInfo& l : content::kLanguages) {
            // As the map shows it, without the catalogue's trailing spaces.
            std::string name(
                i < content::areaCount(gameMode) ? content::areaName(gameMode, i, l.language) : "");
            // For an empty or all-space name find_last_not_of gives npos, and npos + 1 wraps to 0,
            // so the whole name is erased. The emptiness tests below then keep it from matching.
            name.erase(name.find_last_not_of(' ') + 1);
            named = named || (!name.empty() && label->text == name);
            // The map of what is known signs each area by its strength, and names the one
            // pressed after its sign.
            for (const std::string_view sign : content::kStrengthSigns) {
                named =
                    named || (KnownMap::Shown() && !sign.empty() &&
                              (label->text == sign ||
                               (!name.empty() && label->text == std::string(sign) + " " + name)));
            }
        }
        if (!named) {
            problems << "label " << a << " reads \"" << label->text << "\"; ";
        }
    }
    if (engine.scheduler().routinesOfDestroyedObjects() != 0) {
        problems << "a routine outlived its object; ";
    }
    return problems.str();
}

std::size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer replaces the allocator, so its own count is used in place of the C
    // library's.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
