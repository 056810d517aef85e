/*
 * Counts misses and hints per area for one game and remembers the placed pieces. Begin empties
 * both maps; NotePlaced then passes an area's result to the record book, using the counts gathered
 * up to that moment, so later notes do not change what was recorded.
 */
#include "core/GameTally.h"

#include "core/GameReview.h"
#include "core/RecordBook.h"

#include <algorithm>

int GameTally::mode_ = 0;
GameKind GameTally::kind_ = GameKind::Whole;
std::map<int, AreaTroubles> GameTally::areas_;
std::map<int, engine::ObjectRef> GameTally::placed_;

void GameTally::Begin(int mode, GameKind kind) {
    mode_ = mode;
    kind_ = kind;
    areas_.clear();
    placed_.clear();
}

// Creates the entry on first use. Only NoteMiss and NoteHint call it, so an entry always means
// trouble, which AtFirstTry relies on; Of looks up without inserting for that reason.
AreaTroubles& GameTally::of(int area) {
    AreaTroubles& troubles = areas_[area];
    troubles.area = area;
    return troubles;
}

void GameTally::NoteMiss(int area) {
    ++of(area).misses;
}

void GameTally::NoteHint(int area) {
    ++of(area).hints;
}

bool GameTally::AtFirstTry(int area) {
    return !areas_.contains(area);
}

AreaTroubles GameTally::Of(int area) {
    const auto found = areas_.find(area);
    return found == areas_.end() ? AreaTroubles{area, 0, 0} : found->second;
}

void GameTally::NotePlaced(int area, engine::ObjectRef piece) {
    placed_[area] = piece;
    // A practice game deals only the areas that went wrong: it proves no first try. The map
    // of what is known lays every piece and plays none.
    if (kind_ == GameKind::Practice || kind_ == GameKind::Known) {
        return;
    }
    if (AtFirstTry(area)) {
        RecordBook::AddFirstTry(mode_, area);
    }
    RecordBook::NotePlacement(mode_, area, GameReview::DifficultyOf(Of(area)));
    RecordBook::Save();
}

std::vector<AreaTroubles> GameTally::Hardest() {
    std::vector<AreaTroubles> list;
    for (const auto& [area, troubles] : areas_) {
        list.push_back(troubles);
    }
    // The map yields areas in index order and the stable sort keeps it for ties.
    std::stable_sort(list.begin(), list.end(), [](const AreaTroubles& a, const AreaTroubles& b) {
        return a.misses != b.misses ? a.misses > b.misses : a.hints > b.hints;
    });
    return list;
}

void GameTally::ResetToProgramStart() {
    Begin(0, GameKind::Whole);
}
