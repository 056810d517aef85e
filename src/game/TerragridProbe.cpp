/*
 * Reports the game's program-wide state as JSON and answers direct questions about the piece in
 * play. The snapshot is put together from small free functions, which read the shared canvas
 * variables, the record book, the tally or the known map and return one part each. Screen objects
 * or a save record that are missing give null or a shorter part rather than an error. Apart from
 * the reset and the calendar shift, the member functions only read.
 */
#include "game/TerragridProbe.h"

#include "game/ScreenLayout.h"

#include "content/Lang.h"
#include "content/Modes.h"
#include "core/AreaTarget.h"
#include "core/CalendarDay.h"
#include "core/GameReview.h"
#include "core/GameTally.h"
#include "core/KnownMap.h"
#include "core/LearningClock.h"
#include "core/RecordBook.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "input/clickmove.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using nlohmann::json;

namespace {

// Null says the screen does not exist, false that it exists but is switched off. Only the screen's
// own flag is asked for, where shownJson also counts the ancestors.
json screenState(engine::ObjectRef screen) {
    return screen ? json(screen.active()) : json(nullptr);
}

// Looks for the label on the child itself. A missing screen, child or label gives null alike, so a
// reader cannot tell these cases apart.
json labelText(engine::ObjectRef screen, std::string_view child) {
    if (!screen || !screen.findChild(child)) {
        return nullptr;
    }
    const auto* label = screen.findChild(child).component<engine::TextLabel>();
    return label ? json(label->text) : json(nullptr);
}

// Takes the first label anywhere in the child's subtree, for buttons whose caption sits on an
// object below them.
json captionText(engine::ObjectRef screen, std::string_view child) {
    if (!screen || !screen.findChild(child)) {
        return nullptr;
    }
    const auto* label = screen.findChild(child).firstInSubtree<engine::TextLabel>();
    return label ? json(label->text) : json(nullptr);
}

json colorOf(const engine::Color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}

json troublesJson(const AreaTroubles& t) {
    return {{"area", t.area}, {"misses", t.misses}, {"hints", t.hints}};
}

// Each area's place on the spaced schedule, in catalogue order of the areas placed so far.
json historyJson(const ModeRecords& mode) {
    json areas = json::array();
    for (const auto& [area, h] : mode.history) {
        areas.push_back({{"area", area},
                         {"box", h.box},
                         {"last", calendar::isoDate(h.lastDay)},
                         {"how", difficultyName(h.how)},
                         {"due", calendar::isoDate(h.dueDay)}});
    }
    return areas;
}

// Each mode's best time (none: null), the areas placed at the first try and each area's
// schedule; the calendar's today, and the deck of the learn round in play (none: null).
json recordsJson() {
    json modes = json::array();
    for (const ModeRecords& mode : RecordBook::Content().modes) {
        modes.push_back({{"best", mode.bestSeconds ? json(*mode.bestSeconds) : json(nullptr)},
                         {"firstTry", mode.firstTry},
                         {"areas", historyJson(mode)}});
    }
    // The deck is the same list that playJson reports as IndexList; giving it only in a learn game
    // lets null say that the current list is no learn deck.
    const bool learning = GameTally::Kind() == GameKind::Learn;
    return {{"version", RecordBook::Content().version},
            {"modes", modes},
            {"today", calendar::isoDate(LearningClock::Today())},
            {"learnDeck", learning ? json(canvas::IndexList) : json(nullptr)}};
}

// The current game's misses and hints per area, and the finished game's review (or null),
// with each placed piece's tint.
json gameJson() {
    json troubles = json::array();
    for (const AreaTroubles& t : GameTally::Hardest()) {
        troubles.push_back(troublesJson(t));
    }
    json tints = json::object();
    for (const auto& [area, piece] : GameTally::Placed()) {
        // A placed area with no piece object or no sprite gets no entry, so there can be fewer
        // tints than placed areas. JSON object keys are strings, so area 7 is found under "7".
        const auto* sprite = piece ? piece.component<engine::SpriteDisplay>() : nullptr;
        if (sprite) {
            tints[std::to_string(area)] = colorOf(sprite->color);
        }
    }
    json review = nullptr;
    if (const auto& r = GameReview::Current()) {
        json hardest = json::array();
        for (const AreaTroubles& t : r->hardest) {
            hardest.push_back(troublesJson(t));
        }
        review = {{"mode", r->mode},       {"practice", r->practice},   {"learn", r->learn},
                  {"seconds", r->seconds}, {"newRecord", r->newRecord}, {"hardest", hardest}};
    }
    return {{"practice", GameTally::Practice()},
            {"learn", GameTally::Kind() == GameKind::Learn},
            {"troubles", troubles},
            {"tints", tints},
            {"review", review}};
}

json worldJson(engine::Vec2 p) {
    return json::array({p.x, p.y});
}

// The placed areas' names as last laid out: the anchor in the world, and whether shown.
json labelsJson() {
    json out = json::array();
    // Without the map's parent the list is empty. Otherwise each anchor is converted to world
    // units at the time of the call, while the shown flag dates from the last layout.
    if (!canvas::MapParent) {
        return out;
    }
    for (const canvas::LaidName& name : canvas::LaidNames) {
        out.push_back({{"area", name.area},
                       {"world", worldJson(canvas::MapToWorld(name.anchor))},
                       {"shown", name.shown}});
    }
    return out;
}

// The markers on the map and where they stand.
json markersJson() {
    json out = json::array();
    for (std::size_t a = 0; a < canvas::Spots.size(); ++a) {
        const engine::ObjectRef spot = canvas::Spots[a];
        // Inactive markers are skipped, so an entry's position in the list is not its area and the
        // index is written out. With markers active only for areas 2 and 5, the list has two
        // entries naming 2 and 5.
        if (spot && spot.activeWithAncestors()) {
            const engine::Vec3 p = spot.worldPosition();
            out.push_back({{"area", a}, {"world", worldJson({p.x, p.y})}});
        }
    }
    return out;
}

// The chosen mode and language and the game's shared variables.
json playJson() {
    json s;
    // The record can be absent, and its language can be unset even when it is there; either case
    // gives null.
    const userData* record = canvas::scoreObj.get();
    s["mode"] = record ? json(record->mode) : json(nullptr);
    s["lang"] = record && record->lang ? json(*record->lang) : json(nullptr);
    s["Scale"] = canvas::Scale;
    s["MapNew"] = json::array({canvas::MapNew.x, canvas::MapNew.y});
    s["CurrentCountry"] = canvas::CurrentCountry;
    s["PiecesCount"] = canvas::PiecesCount;
    s["CandidateIndex"] = canvas::CandidateIndex;
    s["IndexList"] = canvas::IndexList;
    s["runTime"] = canvas::runTime;
    return s;
}

json screensJson() {
    return {{"MENU", screenState(canvas::CanvasMenu)},
            {"MAP", screenState(canvas::CanvasMap)},
            {"TITLE", screenState(canvas::CanvasTitle)},
            {"SETTING", screenState(canvas::CanvasSetting)}};
}

// An absent screen gives an empty reference, which labelText, captionText and shownJson turn into
// null, so lookups can be nested without a check at each level.
engine::ObjectRef childOf(engine::ObjectRef screen, std::string_view name) {
    return screen ? screen.findChild(name) : engine::ObjectRef();
}

engine::ObjectRef mapChild(std::string_view name) {
    return childOf(canvas::CanvasMap, name);
}

json shownJson(engine::ObjectRef object) {
    return object ? json(object.activeWithAncestors()) : json(nullptr);
}

// The screens' label and button texts, keyed by their paths in the scene.
json textsJson() {
    json texts = {{"TITLE/TitleText", labelText(canvas::CanvasTitle, "TitleText")},
                  {"SETTING/TitleText", labelText(canvas::CanvasSetting, "TitleText")},
                  {"SETTING/SettingText", labelText(canvas::CanvasSetting, "SettingText")},
                  {"MAP/TimeMessageText", labelText(canvas::CanvasMap, "TimeMessageText")},
                  {"MAP/TimeText", labelText(canvas::CanvasMap, "TimeText")},
                  {"MAP/levelText", labelText(canvas::CanvasMap, "levelText")},
                  {"MAP/tartegText", labelText(canvas::CanvasMap, "tartegText")},
                  {"MAP/PracticeText", labelText(canvas::CanvasMap, "PracticeText")},
                  {"MENU/BASIC", captionText(canvas::CanvasMenu, "BASIC")},
                  {"MENU/BestText", labelText(canvas::CanvasMenu, "BestText")},
                  {"MENU/LearnText", labelText(canvas::CanvasMenu, "LearnText")},
                  {"MENU/ButtonLearn", captionText(canvas::CanvasMenu, "ButtonLearn")},
                  {"MENU/ButtonKnown", captionText(canvas::CanvasMenu, "ButtonKnown")},
                  {"MENU/RecordsNotice", labelText(canvas::CanvasMenu, "RecordsNotice")},
                  {"SETTING/ProgressText", labelText(canvas::CanvasSetting, "ProgressText")}};
    // The panel may be empty; its keys are still written, with null values, so the set of keys
    // does not depend on what the scene holds.
    const engine::ObjectRef panel = mapChild("ReviewPanel");
    texts["MAP/ReviewPanel/ReviewText"] = labelText(panel, "ReviewText");
    texts["MAP/RecordText"] = labelText(canvas::CanvasMap, "RecordText");
    texts["MAP/ReviewPanel/ButtonPractise"] = captionText(panel, "ButtonPractise");
    for (const char* line :
         {"ReviewFirstTry", "ReviewAfterMisses", "ReviewAfterHint", "ReviewNeverPlaced"}) {
        texts["MAP/ReviewPanel/" + std::string(line)] = labelText(panel, line);
    }
    const engine::ObjectRef dialog = mapChild("LeaveDialog");
    texts["MAP/LeaveDialog/LeaveText"] = labelText(dialog, "LeaveText");
    texts["MAP/LeaveDialog/ButtonLeave"] = captionText(dialog, "ButtonLeave");
    texts["MAP/LeaveDialog/ButtonKeepPlaying"] = captionText(dialog, "ButtonKeepPlaying");
    // The button name from the mode table is both the object to look up and part of the key, so
    // renaming one in the table changes the keys that tools read.
    for (const content::ModeInfo& mode : content::kModes) {
        const std::string name(mode.button);
        texts["SETTING/" + name] = captionText(canvas::CanvasSetting, name);
        texts["SETTING/" + name + "/Progress"] =
            labelText(childOf(canvas::CanvasSetting, name), "Progress");
    }
    return texts;
}

// Each mode button's normal colour on the settings screen.
json modeButtonColorsJson() {
    json buttons = json::object();
    for (const content::ModeInfo& mode : content::kModes) {
        const engine::ObjectRef object = childOf(canvas::CanvasSetting, mode.button);
        const auto* button = object ? object.component<engine::Button>() : nullptr;
        buttons[std::string(mode.button)] = button ? colorOf(button->colors.normal) : json(nullptr);
    }
    return buttons;
}

// Gives the piece's position whenever its object exists. The test in candidatePosition is
// stricter, so this can hold a point while that one is empty.
json candidateJson() {
    if (!canvas::mapgrid) {
        return nullptr;
    }
    const engine::Vec3 p = canvas::mapgrid.worldPosition();
    return json::array({p.x, p.y});
}

// The map of what is known, of the mode in force: whether shown, how many areas have each
// strength, each area's strength, and the area whose name shows (none: null) with its label.
json knownJson() {
    // The order must follow the numeric values of Strength, which index this array below, and the
    // order of the four numbers from Counts. Reordering the enum without this list would mislabel
    // areas.
    constexpr std::array<const char*, 4> kNames = {"neverPlaced", "weak", "learning", "known"};
    json out = {{"shown", KnownMap::Shown()}};
    // Without a save record there is no mode to count for, so only "shown" is reported and the
    // other keys are absent rather than null.
    if (!canvas::scoreObj) {
        return out;
    }
    const int mode = canvas::scoreObj->mode;
    json counts = json::object();
    const std::array<int, 4> n = KnownMap::Counts(mode);
    for (std::size_t s = 0; s < kNames.size(); ++s) {
        counts[kNames[s]] = n[s];
    }
    json areas = json::array();
    const std::vector<Strength> strengths = KnownMap::Strengths(mode);
    for (std::size_t a = 0; a < strengths.size(); ++a) {
        areas.push_back(
            {{"area", a}, {"strength", kNames[static_cast<std::size_t>(strengths[a])]}});
    }
    const auto named = KnownMap::Named();
    out["counts"] = counts;
    out["areas"] = areas;
    out["named"] = named ? json(*named) : json(nullptr);
    // With no named area the index becomes the list's size, which fails the bounds test that
    // follows and gives null. For 47 labels that is index 47, against valid indexes 0 to 46.
    const auto i = named ? static_cast<std::size_t>(*named) : canvas::CountryLebels.size();
    out["namedText"] = i < canvas::CountryLebels.size() && canvas::CountryLebels[i]
                           ? json(canvas::CountryLebels[i]->text)
                           : json(nullptr);
    return out;
}

} // namespace

// GameHost calls this before it makes its engine, so these steps must not need that engine. Any
// program-wide state left out here would carry over from one host to the next in the same process.
void TerragridProbe::reset() {
    canvas::ResetToProgramStart();
    clickmove::needRestore = false;
    Lang::ResetToProgramStart();
}

void TerragridProbe::moveDays(int days) {
    LearningClock::MoveDays(days);
}

// Counts the flags that are set. FingerPlace compares this number before and after a drag to learn
// whether the piece snapped.
int TerragridProbe::placedCount() {
    return static_cast<int>(std::count(canvas::success.begin(), canvas::success.end(), true));
}

// The dump is compact, so the object stays on one line, as the runner's STATE line needs; line
// breaks inside texts are escaped. Characters outside ASCII are written as they are, and invalid
// bytes become the replacement character.
std::string TerragridProbe::stateJson() {
    json s = playJson();
    s["placed"] = placedCount();
    s["screens"] = screensJson();
    s["texts"] = textsJson();
    s["reviewShown"] = shownJson(mapChild("ReviewPanel"));
    s["leaveShown"] = shownJson(mapChild("LeaveDialog"));
    s["records"] = recordsJson();
    s["game"] = gameJson();
    s["buttons"] = modeButtonColorsJson();
    s["mapVisible"] = shownJson(canvas::Map_red_ParentTran);
    const auto* flag = canvas::MapFlag.get();
    s["flag"] = flag && flag->picture ? json(flag->picture->path) : json(nullptr);
    s["candidate"] = candidateJson();
    s["labels"] = labelsJson();
    s["markers"] = markersJson();
    s["known"] = knownJson();
    engine::Engine& engine = engine::Engine::current();
    const engine::Device& device = engine.device();
    s["screen"] = json::array({device.screenWidth, device.screenHeight});
    s["pixelsPerMm"] = engine.pixelsPerMm();
    s["viewingDistance"] = engine.viewingDistance();
    s["interfaceScale"] = engine.interfaceScale();
    s["layout"] = game::screenLayoutJson();
    // Texts come from files the player may have edited: never let odd bytes throw here.
    return s.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string TerragridProbe::catalogueJson() {
    json names = json::array();
    json points = json::array();
    for (const auto& list : Lang::AreaNameList) {
        names.push_back(list);
    }
    // The outer position is the mode and the inner one the area, the same indexes that
    // candidateInPlay uses on this list.
    for (const auto& list : Lang::AreaVectorList) {
        json mode = json::array();
        for (const auto& p : list) {
            mode.push_back(json::array({p.x, p.y}));
        }
        points.push_back(mode);
    }
    return json{{"names", names}, {"points", points}}.dump();
}

namespace {
// A piece can be placed only while its game is on screen (the settings may have chosen
// another mode since the game began).
bool candidateInPlay() {
    // The order matters: the save record is tested before its mode is read, and the mode picks the
    // list whose length bounds the index. With 10 areas in the mode, index 9 is in play and index
    // 10 is not. A mode outside the table makes at() throw instead of reading past the end.
    return canvas::mapgrid && canvas::CurrentCountry >= 0 && canvas::scoreObj &&
           canvas::mapgrid.activeWithAncestors() &&
           canvas::CandidateIndex <
               static_cast<int>(
                   Lang::AreaVectorList.at(static_cast<std::size_t>(canvas::scoreObj->mode))
                       .size());
}
} // namespace

std::optional<engine::Vec3> TerragridProbe::candidatePosition() {
    if (!candidateInPlay()) {
        return std::nullopt;
    }
    return canvas::mapgrid.worldPosition();
}

// Shares its guard with candidatePosition, so in one and the same state both hold a value or
// neither does. FingerPlace asks again after each pan, because the target moves with the map.
std::optional<engine::Vec3> TerragridProbe::candidateTarget() {
    if (!candidateInPlay()) {
        return std::nullopt;
    }
    return areaTarget(canvas::CandidateIndex).snapped();
}

// FingerPlace asks this about the snap target before it drags the piece, and pans the map first
// when the answer is no.
bool TerragridProbe::placeable(engine::Vec3 point) {
    return canvas::CheckRect(point);
}
