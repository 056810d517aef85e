/*
 * Turns the finished game's tally into a review and draws it on the map screen. Finish copies the
 * mode, kind, time and troubled areas into review_, offers a whole game's time to the record book,
 * then fills the panel and marks the map's names. The drawing helpers dereference review_, so it
 * must be set before they run; Hide and ResetToProgramStart empty it. Practise feeds the reviewed
 * areas into a new game, whose start calls Hide.
 */
#include "core/GameReview.h"

#include "content/Lang.h"
#include "content/UiStrings.h"
#include "core/CurrentStrings.h"
#include "core/RecordBook.h"
#include "core/RecordLabels.h"
#include "core/ReviewPanelFit.h"
#include "core/SceneLookups.h"
#include "core/TimerText.h"
#include "core/canvas.h"

std::optional<GameReview::Review> GameReview::review_;

const std::array<GameReview::DifficultyLook, 3> GameReview::kLooks = {{
    {content::kDifficultySigns[0], {0, 0, 0, 0}},
    {content::kDifficultySigns[1], {1.0f, 0.7f, 0.28f, 0.92f}},
    {content::kDifficultySigns[2], {0.55f, 0.75f, 1.0f, 0.92f}},
}};

namespace {

engine::ObjectRef panel() {
    return requireChild(canvas::CanvasMap, "ReviewPanel");
}

// The line of the game's time, beside the congratulation.
engine::TextLabel& recordLine() {
    return childLabel(canvas::CanvasMap, "RecordText");
}

// Practice and learn rounds return early, so their line has the round's name and time but nothing
// about records. For a whole game the new-record words or the stored best follow the time, not
// both; without a stored best the time stands alone.
std::string timeLine(const GameReview::Review& review) {
    const content::UiStrings& words = currentStrings();
    std::string line = std::string(words.yourTime) + TimerText(review.seconds);
    if (review.practice || review.learn) {
        return std::string(review.practice ? words.practice : words.learnRound) + "  " + line;
    }
    if (review.newRecord) {
        return line + "  " + std::string(words.newRecord);
    }
    if (const auto best = RecordBook::Best(review.mode)) {
        line += "  " + std::string(words.bestSoFar) + TimerText(*best);
    }
    return line;
}

std::string_view sign(Difficulty difficulty) {
    return GameReview::kLooks[static_cast<std::size_t>(difficulty)].sign;
}

// An area with two misses and one hint gets both signs, followed by 2 and 1; a zero count adds
// nothing. Of seven troubled areas the first five are named, though Practise still deals all
// seven.
std::string hardestList(const GameReview::Review& review) {
    const content::UiStrings& words = currentStrings();
    if (review.hardest.empty()) {
        return std::string(words.allAtFirstTry);
    }
    std::string text(words.hardest);
    for (std::size_t i = 0; i < review.hardest.size() && i < GameReview::kListed; ++i) {
        // Counted by the signs the key explains, to keep the line short at a readable size.
        const AreaTroubles& t = review.hardest[i];
        text += "\n" + Lang::ShownAreaName(review.mode, t.area);
        if (t.misses > 0) {
            text += "  " + std::string(sign(Difficulty::AfterMisses)) + std::to_string(t.misses);
        }
        if (t.hints > 0) {
            text += "  " + std::string(sign(Difficulty::AfterHint)) + std::to_string(t.hints);
        }
    }
    return text;
}

} // namespace

// One hint outweighs any number of misses: three misses and one hint give AfterHint.
Difficulty GameReview::DifficultyOf(const AreaTroubles& troubles) {
    if (troubles.hints > 0) {
        return Difficulty::AfterHint;
    }
    return troubles.misses > 0 ? Difficulty::AfterMisses : Difficulty::FirstTry;
}

void GameReview::Finish(int seconds) {
    Review review;
    review.mode = GameTally::Mode();
    review.practice = GameTally::Practice();
    review.learn = GameTally::Kind() == GameKind::Learn;
    review.seconds = seconds;
    review.hardest = GameTally::Hardest();
    // The kind is tested first, so a practice or learn time never reaches OfferTime.
    if (GameTally::Kind() == GameKind::Whole && RecordBook::OfferTime(review.mode, seconds)) {
        review.newRecord = true;
        RecordBook::Save();
    }
    review_ = std::move(review);
    showTexts();
    markNames();
    RecordLabels::ShowBest();
}

void GameReview::showTexts() {
    recordLine().text = timeLine(*review_);
    childLabel(canvas::CanvasMap, "PracticeText").text.clear();
    engine::ObjectRef shown = panel();
    shown.setActive(true);
    const content::UiStrings& words = currentStrings();
    // The key explains the marks; a name placed at the first try has none, and no line.
    const std::array<std::pair<const char*, std::string_view>, 3> keys = {{
        {"ReviewFirstTry", {}},
        {"ReviewAfterMisses", words.placedAfterMisses},
        {"ReviewAfterHint", words.placedAfterHint},
    }};
    // keys and kLooks share the index, so their rows must keep the same order. An entry without
    // words clears its label.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        engine::TextLabel& key = childLabel(shown, keys[i].first);
        const DifficultyLook& look = kLooks[i];
        key.text = keys[i].second.empty()
                       ? std::string()
                       : std::string(look.sign) + " " + std::string(keys[i].second);
        key.panel = look.panel;
    }
    // The caption is found among active objects only; the button shows when there is
    // something to practise.
    engine::ObjectRef button = requireChild(shown, "ButtonPractise");
    button.setActive(true);
    captionOf(button).text = words.practiseThese;
    button.setActive(!review_->hardest.empty());
    fitReviewPanel(hardestList(*review_));
}

std::string GameReview::MarkedName(const std::string& name, Difficulty difficulty) {
    const std::string_view sign = kLooks[static_cast<std::size_t>(difficulty)].sign;
    return sign.empty() ? name : std::string(sign) + " " + name;
}

void GameReview::markNames() {
    for (const auto& [area, piece] : GameTally::Placed()) {
        const auto i = static_cast<std::size_t>(area);
        // Names are matched to areas by position in CountryLebels; an area past its end or with an
        // empty entry goes unmarked.
        if (i >= canvas::CountryLebels.size() || !canvas::CountryLebels[i]) {
            continue;
        }
        const Difficulty difficulty = DifficultyOf(GameTally::Of(area));
        engine::TextLabel& label = *canvas::CountryLebels[i];
        label.text = MarkedName(Lang::ShownAreaName(review_->mode, area), difficulty);
        label.panel = kLooks[static_cast<std::size_t>(difficulty)].panel;
    }
    // The names grew by their signs.
    canvas::PlaceLabels();
}

// The kind is read from GameTally, so Begin must already have run for the new game, as startGame
// does; otherwise the text would name the previous round.
void GameReview::Hide() {
    review_.reset();
    panel().setActive(false);
    recordLine().text.clear();
    const GameKind kind = GameTally::Kind();
    childLabel(canvas::CanvasMap, "PracticeText").text =
        kind == GameKind::Practice ? std::string(currentStrings().practice)
        : kind == GameKind::Learn  ? std::string(currentStrings().learnRound)
                                   : std::string();
}

void GameReview::Practise() {
    // Area numbers count within one mode and the new game takes its mode from scoreObj, so a
    // review from a different mode starts nothing.
    if (!review_ || review_->hardest.empty() || review_->mode != canvas::scoreObj->mode) {
        return;
    }
    // Copied out first, because starting the game empties review_ through Hide.
    std::vector<int> areas;
    for (const AreaTroubles& t : review_->hardest) {
        areas.push_back(t.area);
    }
    canvas::resetPractice(std::move(areas));
}

void GameReview::ResetToProgramStart() {
    review_.reset();
}
