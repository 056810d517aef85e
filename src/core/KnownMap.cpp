/*
 * Turns the map screen into a still view of how well each area of the mode is known. Show starts a
 * tally, lays a tinted piece for each area that has a picture, then writes the key and the names;
 * the names come last because their layout samples the laid pieces. Press finds its piece in that
 * same tally and rewrites the names, and Leave clears the board. Strengths are worked out from the
 * record book on each call, so only the open flag and the named area are kept here.
 */
#include "core/KnownMap.h"

#include "content/AreaCatalogue.h"
#include "content/Lang.h"
#include "content/UiStrings.h"
#include "core/AreaTarget.h"
#include "core/CurrentStrings.h"
#include "core/GameReview.h"
#include "core/GameTally.h"
#include "core/RecordBook.h"
#include "core/ReviewPanelFit.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"
#include "core/secondaudio.h"
#include "engine/Engine.h"
#include "engine/HitArea.h"
#include "engine/Log.h"

#include <numeric>

bool KnownMap::shown_ = false;
// An area index. While empty it equals no area number, so writeNames writes no name.
std::optional<int> KnownMap::named_;

// Rows are found by the number behind `Strength`, so the two must keep one order. Where a row's
// sign is empty, writeKey and writeNames use a colour of their own instead of its panel.
const std::array<KnownMap::StrengthLook, 4> KnownMap::kLooks = {{
    {content::kStrengthSigns[0], {1, 1, 1, 0.3f}, {0, 0, 0, 0}},
    {content::kStrengthSigns[1], {0.42f, 0.42f, 0.42f, 1}, {0.55f, 0.55f, 0.55f, 0.95f}},
    {content::kStrengthSigns[2], {0.72f, 0.72f, 0.72f, 1}, {0.78f, 0.78f, 0.78f, 0.95f}},
    {content::kStrengthSigns[3], {1, 1, 1, 1}, {1, 1, 1, 0.95f}},
}};

namespace {

const KnownMap::StrengthLook& lookOf(Strength strength) {
    return KnownMap::kLooks[static_cast<std::size_t>(strength)];
}

// The key's lines, in the order of `Strength`.
constexpr std::array<const char*, 4> kKeyLines = {"ReviewNeverPlaced", "ReviewAfterHint",
                                                  "ReviewAfterMisses", "ReviewFirstTry"};

// What the map screen shows for a game alone: the timer and the hint.
constexpr std::array<const char*, 4> kGameFurniture = {"TimerPanel", "TimeMessageText", "TimeText",
                                                       "Hint"};

void showGameFurniture(bool shown) {
    for (const char* name : kGameFurniture) {
        requireChild(canvas::CanvasMap, name).setActive(shown);
    }
}

} // namespace

// The index in the result is the area's number, which layPieces and writeNames rely on. An area
// the record lacks is passed on as an empty history, not skipped, so later areas keep their index.
std::vector<Strength> KnownMap::Strengths(int mode) {
    const std::map<int, AreaHistory>& history = RecordBook::History(mode);
    std::vector<Strength> out;
    for (int a = 0; a < content::areaCount(mode); ++a) {
        const auto found = history.find(a);
        out.push_back(strengthOf(
            found == history.end() ? std::nullopt : std::optional<AreaHistory>(found->second)));
    }
    return out;
}

// Each area is counted once, so the four add up to the mode's areas: strengths 0, 3, 3, 1 give {1,
// 1, 0, 2}.
std::array<int, 4> KnownMap::Counts(int mode) {
    std::array<int, 4> counts{};
    for (const Strength s : Strengths(mode)) {
        ++counts[static_cast<std::size_t>(s)];
    }
    return counts;
}

void KnownMap::Show() {
    if (!canvas::CanPlay()) {
        return;
    }
    const int mode = canvas::scoreObj->mode;
    GameTally::Begin(mode, GameKind::Known);
    canvas::openMapScreen();
    shown_ = true;
    named_.reset();
    // The deck must hold each area number from 0 up, as the name layout goes through IndexList and
    // passes over an area missing from it.
    std::vector<int> every(static_cast<std::size_t>(content::areaCount(mode)));
    std::iota(every.begin(), every.end(), 0);
    canvas::IndexList = canvas::dealtDeck(std::move(every));
    // Nothing to play: no candidate, no timer, and the return button leaves at once.
    canvas::ShowCandidatePiece(canvas::PiecesCount);
    canvas::CurrentCountry = -1;
    childLabel(canvas::CanvasMap, "TimeText").text.clear();
    showGameFurniture(false);
    GameReview::Hide();
    canvas::SetSpot();
    layPieces();
    canvas::FrameStart();
    writeKey();
    writeNames();
}

void KnownMap::layPieces() {
    engine::Engine& engine = engine::Engine::current();
    const int mode = canvas::scoreObj->mode;
    const std::vector<Strength> strengths = Strengths(mode);
    for (std::size_t a = 0; a < strengths.size(); ++a) {
        const int area = static_cast<int>(a);
        const std::string path = std::to_string(mode) + "/" + std::to_string(area);
        const engine::Picture* picture = engine.resources().picture(path);
        // Without a picture the area gets no piece and is not marked as placed here, though the
        // key still counts it.
        if (!picture) {
            engine::Log::write("no area picture " + path);
            continue;
        }
        engine::ObjectRef piece = engine.createFromTemplate("mapPrefab");
        engine::SpriteDisplay& sprite = spriteOf(piece);
        sprite.picture = picture;
        sprite.color = lookOf(strengths[a]).piece;
        // The hidden child tells the piece's behaviour which area it shows, as a placed one
        // knows it from its card.
        engine::ObjectRef child = requireChild(piece, "child");
        spriteOf(child).picture = picture;
        child.setActive(false);
        piece.addComponent<engine::HitArea>()->polygon = engine::HitArea::fittedTo(picture);
        piece.setParent(canvas::MapParent.object());
        piece.setLocalScale({1, 1, 1});
        piece.setWorldPosition(areaTarget(area).snapped());
        // The name layout samples an area only if this flag is set and the tally holds its piece,
        // so both must be done before writeNames. `at` throws if `success` has no entry for the
        // area.
        canvas::success.at(a) = true;
        GameTally::NotePlaced(area, piece);
        canvas::QuietSpot(area);
    }
}

void KnownMap::writeKey() {
    const content::UiStrings& words = currentStrings();
    const std::array<int, 4> counts = Counts(canvas::scoreObj->mode);
    engine::ObjectRef key = requireChild(canvas::CanvasMap, "ReviewPanel");
    key.setActive(true);
    requireChild(key, "ButtonPractise").setActive(false);
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    const std::array<std::string_view, 4> names = {words.neverPlaced, words.weak, words.learning,
                                                   words.known};
    for (std::size_t s = 0; s < names.size(); ++s) {
        engine::TextLabel& line = childLabel(key, kKeyLines[s]);
        const StrengthLook& look = kLooks[s];
        line.text = (look.sign.empty() ? std::string() : std::string(look.sign) + " ") +
                    std::string(names[s]) + "  " + std::to_string(counts[s]);
        // The never placed have no panel on the map: theirs in the key is the faint piece's.
        line.panel = look.sign.empty() ? engine::Color{1, 1, 1, 0.35f} : look.panel;
    }
    // The inner withCount gets the known areas, the outer one the total: with 12 of 50 known, 12
    // goes in first, then 50.
    fitReviewPanel(
        std::string(words.whatIKnow) + "\n" +
        withCount(withCount(words.knownCount, counts[static_cast<std::size_t>(Strength::Known)]),
                  total));
}

void KnownMap::writeNames() {
    const int mode = canvas::scoreObj->mode;
    const std::vector<Strength> strengths = Strengths(mode);
    for (std::size_t a = 0; a < strengths.size() && a < canvas::CountryLebels.size(); ++a) {
        if (!canvas::CountryLebels[a]) {
            continue;
        }
        const StrengthLook& look = lookOf(strengths[a]);
        engine::TextLabel& label = *canvas::CountryLebels[a];
        const bool named = named_ == static_cast<int>(a);
        const std::string name = named ? Lang::ShownAreaName(mode, static_cast<int>(a)) : "";
        // An area with a sign shows it alone until pressed, then sign, space and name; one without
        // a sign shows just its name, or nothing.
        label.text = look.sign.empty() ? name
                     : named           ? std::string(look.sign) + " " + name
                                       : std::string(look.sign);
        label.panel = label.text.empty()  ? engine::Color{0, 0, 0, 0}
                      : look.sign.empty() ? engine::Color{1, 1, 1, 0.95f}
                                          : look.panel;
    }
    // Must follow the loop, as the layout measures each label's text and hides the empty ones.
    canvas::PlaceLabels();
}

void KnownMap::Press(engine::ObjectRef piece) {
    for (const auto& [area, placed] : GameTally::Placed()) {
        if (placed != piece) {
            continue;
        }
        // Set before writeNames, which reads it and rewrites the labels, so the name shown before
        // drops back to its sign.
        named_ = area;
        writeNames();
        secondaudio::PlayAreaName(canvas::scoreObj->mode, area);
        return;
    }
}

void KnownMap::Leave() {
    // Without this check, a call while a game is on would wipe that game's board through clearMap.
    if (!shown_) {
        return;
    }
    shown_ = false;
    named_.reset();
    childLabel(requireChild(canvas::CanvasMap, "ReviewPanel"), kKeyLines.front()).text.clear();
    showGameFurniture(true);
    // Nothing of the view stays on the board: its pieces and signs are of no game.
    canvas::clearMap();
}

// Unlike Leave, this leaves the scene's objects as they are.
void KnownMap::ResetToProgramStart() {
    shown_ = false;
    named_.reset();
}
