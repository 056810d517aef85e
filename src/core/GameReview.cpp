#include "core/GameReview.h"

#include "content/Lang.h"
#include "core/CurrentStrings.h"
#include "core/RecordBook.h"
#include "core/RecordLabels.h"
#include "core/SceneLookups.h"
#include "core/TimerText.h"
#include "core/canvas.h"
#include "engine/Picture.h"

#include <algorithm>

std::optional<GameReview::Review> GameReview::review_;

const std::array<engine::Color, 3> GameReview::kColours = {{
    {0.3f, 0.75f, 0.35f, 1},
    {0.97f, 0.62f, 0.15f, 1},
    {0.88f, 0.22f, 0.25f, 1},
}};

namespace {

engine::ObjectRef panel() {
    return requireChild(canvas::CanvasMap, "ReviewPanel");
}

// The line of the game's time, beside the congratulation.
engine::TextLabel& recordLine() {
    return childLabel(canvas::CanvasMap, "RecordText");
}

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

std::string hardestList(const GameReview::Review& review) {
    const content::UiStrings& words = currentStrings();
    if (review.hardest.empty()) {
        return std::string(words.allAtFirstTry);
    }
    std::string text(words.hardest);
    for (std::size_t i = 0; i < review.hardest.size() && i < GameReview::kListed; ++i) {
        const AreaTroubles& t = review.hardest[i];
        text += "\n" + Lang::ShownAreaName(review.mode, t.area);
        if (t.misses > 0) {
            text += "  " + withCount(words.misses, t.misses);
        }
        if (t.hints > 0) {
            text += "  " + withCount(words.hints, t.hints);
        }
    }
    return text;
}

} // namespace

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
    if (GameTally::Kind() == GameKind::Whole && RecordBook::OfferTime(review.mode, seconds)) {
        review.newRecord = true;
        RecordBook::Save();
    }
    review_ = std::move(review);
    showTexts();
    tintPieces();
    RecordLabels::ShowBest();
}

void GameReview::showTexts() {
    recordLine().text = timeLine(*review_);
    childLabel(canvas::CanvasMap, "PracticeText").text.clear();
    engine::ObjectRef shown = panel();
    shown.setActive(true);
    childLabel(shown, "ReviewText").text = hardestList(*review_);
    const content::UiStrings& words = currentStrings();
    const std::array<std::pair<const char*, std::string_view>, 3> keys = {{
        {"ReviewFirstTry", words.placedFirstTry},
        {"ReviewAfterMisses", words.placedAfterMisses},
        {"ReviewAfterHint", words.placedAfterHint},
    }};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        engine::TextLabel& key = childLabel(shown, keys[i].first);
        key.text = keys[i].second;
        key.color = kColours[i];
    }
    // The caption is found among active objects only; the button shows when there is
    // something to practise.
    engine::ObjectRef button = requireChild(shown, "ButtonPractise");
    button.setActive(true);
    captionOf(button).text = words.practiseThese;
    button.setActive(!review_->hardest.empty());
}

namespace {

// The tint that turns a piece's fill into `colour`. Each mode paints its pieces in colours
// of its own (orange countries, blue lakes) and a tint multiplies them, so it is measured
// against the picture's lightest colour, its fill; the darker outline follows in step.
engine::Color tintBringing(const engine::SpriteDisplay& sprite, engine::Color colour) {
    std::array<int, 3> fill{0, 0, 0};
    if (sprite.picture) {
        // Every level of detail has the picture's colours: the coarsest is the least to decode.
        for (const render::Vertex& v : sprite.picture->meshFor(0).vertices) {
            if (v.r + v.g + v.b > fill[0] + fill[1] + fill[2]) {
                fill = {v.r, v.g, v.b};
            }
        }
    }
    const auto factor = [](int channel, float wanted) {
        // A channel the fill lacks cannot be raised by multiplying; take it as faint.
        return wanted * 255 / static_cast<float>(std::max(channel, 16));
    };
    return {factor(fill[0], colour.r), factor(fill[1], colour.g), factor(fill[2], colour.b),
            colour.a};
}

} // namespace

void GameReview::tintPieces() {
    for (const auto& [area, piece] : GameTally::Placed()) {
        if (piece) {
            engine::SpriteDisplay& sprite = spriteOf(piece);
            sprite.color = tintBringing(
                sprite, kColours[static_cast<std::size_t>(DifficultyOf(GameTally::Of(area)))]);
        }
    }
}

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
    if (!review_ || review_->hardest.empty() || review_->mode != canvas::scoreObj->mode) {
        return;
    }
    std::vector<int> areas;
    for (const AreaTroubles& t : review_->hardest) {
        areas.push_back(t.area);
    }
    canvas::resetPractice(std::move(areas));
}

void GameReview::ResetToProgramStart() {
    review_.reset();
}
