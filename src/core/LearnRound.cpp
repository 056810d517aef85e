/*
 * Starts a learning round with the deck the record gives for today or, when that is empty, writes
 * the wait in the menu.
 */
#include "content/AreaCatalogue.h"
#include "core/CurrentStrings.h"
#include "core/GameTally.h"
#include "core/LearningClock.h"
#include "core/RecordBook.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"

void canvas::resetLearn() {
    const int m = scoreObj->mode;
    const int today = LearningClock::Today();
    std::vector<int> deck = learnDeck(RecordBook::History(m), content::areaCount(m), today);
    std::string& note = childLabel(CanvasMenu, "LearnText").text;
    if (!deck.empty()) {
        note.clear();
        startGame(GameKind::Learn, std::move(deck));
        return;
    }
    // Every area has been placed and none is due: each waits for a day to come.
    const int days = nextDueDay(RecordBook::History(m), today).value_or(today + 1) - today;
    const content::UiStrings& words = currentStrings();
    // With today at 100 and the next due day 103, the note counts 3 days; a missing due day counts
    // as tomorrow.
    note = days == 1 ? std::string(words.nothingDueTomorrow) : withCount(words.nothingDue, days);
}
