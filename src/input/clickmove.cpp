#include "input/clickmove.h"

#include "content/Lang.h"
#include "core/AreaTarget.h"
#include "core/GameTally.h"
#include "core/KnownMap.h"
#include "core/NameNudge.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"
#include "core/secondaudio.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

// True while a drag has emptied the piece's picture and changed the card's. It is shared by all
// instances; snap() clears it so that the end of drag() does not put the pictures back.
bool clickmove::needRestore = false;

namespace {

engine::Engine& engineNow() {
    return engine::Engine::current();
}

int mode() {
    return canvas::scoreObj->mode;
}

// Mode 2 and index 7 give "2/7".
std::string areaPicturePath(int index) {
    return std::to_string(mode()) + "/" + std::to_string(index);
}

// Throws instead of returning a marker, so that identifyArea falls through to its second attempt.
// "7" gives 7; "map_red", "7a" and an empty name throw.
int parseIndex(const std::string& name) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (name.empty() || ec != std::errc() || ptr != name.data() + name.size()) {
        throw std::invalid_argument("not an area index: " + name);
    }
    return value;
}

} // namespace

clickmove::clickmove() {
    // callLater in drag() asks for the operation by this name, so the two strings must stay the
    // same.
    defineOperation("playCountry", [this] { playCountry(); });
}

void clickmove::start() {
    identifyArea();
}

void clickmove::identifyArea() {
    engine::ObjectRef self = object();
    try {
        engine::ObjectRef child = requireChild(self, "child");
        piece = &spriteOf(child);
        if (!piece->picture) {
            throw std::invalid_argument("the child shows no picture");
        }
        spritename = piece->picture->name;
        index = parseIndex(spritename);
    } catch (const std::exception&) {
        // Reached when there is no child, no picture on it, or a name that is not a number, as
        // with the map. The object's own sprite is used and `index` keeps its earlier value;
        // drag() takes a negative one to mean the map.
        try {
            piece = &spriteOf(self);
            if (!piece->picture) {
                throw std::invalid_argument("no picture");
            }
            spritename = piece->picture->name;
        } catch (const std::exception&) {
            // The fields keep what they hold.
        }
    }
}

void clickmove::onFrame() {
    const engine::Input& input = engineNow().input();
    // The map alone zooms: one step a frame however many pieces lie on it.
    if (spritename != "map_red") {
        return;
    }
    if (input.wheelSteps() != 0) {
        const engine::Vec2 focus = engineNow().logicalToWorld(input.pointerPosition());
        // However far the wheel turned in this frame, the zoom changes by one step, about the
        // point under the pointer.
        canvas::ZoomStep(input.wheelSteps() > 0 ? 1 : -1, focus);
    }
    const int count = input.fingerCount();
    if (count == 0) {
        return;
    }
    if (count == 1) {
        engine::Log::write("touchcount = 1");
        return;
    }
    pinch(input.finger(0), input.finger(1));
}

void clickmove::pinch(const engine::Finger& a, const engine::Finger& b) {
    if (a.phase == engine::FingerPhase::Down || b.phase == engine::FingerPhase::Down) {
        oldTouch1 = a;
        oldTouch2 = b;
        pinchMovedAt = namesLaidAt = engineNow().time();
        return;
    }
    const float scale = canvas::Scale;
    const engine::Vec3 pan = canvas::MapNew;
    zoomAndPan(a, b);
    oldTouch1 = a;
    oldTouch2 = b;
    layNamesWhilePinching(scale != canvas::Scale || pan.x != canvas::MapNew.x ||
                          pan.y != canvas::MapNew.y);
}

void clickmove::layNamesWhilePinching(bool moved) {
    // A lay-out costs more than many frames of a pinch: while it zooms, the names are laid
    // out again now and then, and once it holds still, for the view it came to.
    constexpr double kLayoutEverySeconds = 0.25;
    constexpr double kStillSeconds = 0.1;
    const double now = engineNow().time();
    if (moved) {
        pinchMovedAt = now;
    }
    const bool outgrown = canvas::NamesOutgrown() && now - namesLaidAt >= kLayoutEverySeconds;
    const bool cameToRest =
        now - pinchMovedAt >= kStillSeconds &&
        (canvas::Scale != canvas::LabelsScale || canvas::MapNew.x != canvas::LabelsPan.x ||
         canvas::MapNew.y != canvas::LabelsPan.y);
    if (outgrown || cameToRest) {
        canvas::PlaceLabels();
        namesLaidAt = now;
    }
}

void clickmove::zoomAndPan(const engine::Finger& a, const engine::Finger& b) {
    // The map point that was between the fingers goes to the point now between them.
    engine::Engine& engine = engineNow();
    const engine::Vec2 oldMiddle =
        engine.logicalToWorld((oldTouch1.position + oldTouch2.position) * 0.5f);
    const engine::Vec2 middle = engine.logicalToWorld((a.position + b.position) * 0.5f);
    const engine::Vec3 pan{canvas::MapNew.x + middle.x - oldMiddle.x,
                           canvas::MapNew.y + middle.y - oldMiddle.y, canvas::MapNew.z};
    canvas::PanTo(pan);
    // The zoom follows the fingers: spread them to three times their distance and the map is
    // three times as large. It stops at the bounds but never jumps to one: a zoom the buttons
    // left outside them is only brought nearer.
    const float dOld = engine::distance(oldTouch1.position, oldTouch2.position);
    const float dNew = engine::distance(a.position, b.position);
    if (dOld > 0 && dNew > 0) {
        const float s = canvas::Scale;
        const float z = std::clamp(s * (dNew / dOld), std::min(s, canvas::ConstScale),
                                   std::max(s, canvas::TopScale()));
        if (z != s) {
            canvas::ZoomAbout(z, middle);
        }
    }
}

void clickmove::onHitAreaPress() {
    startRoutine(drag());
}

engine::Routine clickmove::drag() {
    const engine::Input& input = engineNow().input();
    ++dragRuns;
    playedflag = false;
    needRestore = false;
    const engine::Vec2 pointer = input.pointerPosition();
    // A finger would hide the piece, so it is drawn to the finger's left; a mouse pointer
    // hides nothing, and the piece stays under it.
    const float leadX = input.primaryFromTouch() ? kLeadOfFinger : 0;
    if (pointer.y < 260 && 900 < pointer.x && pointer.x < 1022) {
        playedflag = true;
        co_await engine::endOfFrame();
    }
    const bool movesMap = index < 0 || canvas::success.at(static_cast<std::size_t>(index));
    engine::Vec3 oldMapPoint = movesMap ? canvas::MapNew : object().worldPosition();
    engine::Vec2 grabbed = pointer;
    bool pinched = false;
    bool pointerMoved = false;

    while (input.primaryHeld()) {
        if (input.fingerCount() >= 2) {
            // Two fingers zoom and pan the map (onFrame); the drag waits for one again.
            pinched = true;
            co_await engine::nextFixedStep();
            continue;
        }
        const engine::Vec2 now = input.pointerPosition();
        pointerMoved = pointerMoved || now.x != pointer.x || now.y != pointer.y;
        if (pinched) {
            // Go on from where the pinch left things, without a jump.
            pinched = false;
            grabbed = now;
            oldMapPoint = movesMap ? canvas::MapNew : object().worldPosition();
        }
        engine::Vec3 p{oldMapPoint.x + (now.x - grabbed.x) * 1.3f,
                       oldMapPoint.y + (now.y - grabbed.y) * 1.3f, oldMapPoint.z};
        if (movesMap) {
            canvas::PanTo(p);
        } else if (canvas::success.at(static_cast<std::size_t>(index))) {
            break; // placed by another press of the same piece: nothing left to drag
        } else {
            if (!playedflag) {
                playedflag = true;
                callLater("playCountry", 0.05);
            }
            canvas::clickBack->picture =
                engineNow().resources().picture(areaPicturePath(canvas::CandidateIndex));
            piece->picture = nullptr;
            needRestore = true;
            if (!canvas::CandidateDragged) {
                canvas::SetDragged(true);
            }
            p.x = p.x - leadX;
            if (canvas::CheckRect(p)) {
                object().setWorldPosition(p);
                const AreaTarget t = areaTarget(index);
                if (std::abs((p.x - t.zoomed.x) - t.pan.x) <= 15 &&
                    std::abs((p.y - t.zoomed.y) - t.pan.y) <= 15) {
                    snap(t.snapped());
                    break;
                }
            }
        }
        co_await engine::nextFixedStep();
    }

    // The names follow the map as it moves, and settle where it came to rest.
    if (movesMap &&
        (canvas::MapNew.x != canvas::LabelsPan.x || canvas::MapNew.y != canvas::LabelsPan.y ||
         canvas::Scale != canvas::LabelsScale)) {
        canvas::PlaceLabels();
    }
    // A drop of the unplaced piece that did not snap is a miss; a press that never moved
    // the pointer dropped nothing.
    const bool missed = !movesMap && !canvas::success.at(static_cast<std::size_t>(index));
    if (missed && pointerMoved) {
        GameTally::NoteMiss(index);
    }
    if (needRestore) {
        engine::Resources& resources = engineNow().resources();
        canvas::clickBack->picture = resources.picture(canvas::CardPicture);
        piece->picture = canvas::CardAreaPicture(canvas::CandidateIndex);
        needRestore = false;
        canvas::SetDragged(false);
    }
    // On the map of what is known, a press that moved nothing names the area pressed.
    if (movesMap && !pointerMoved && KnownMap::Shown()) {
        KnownMap::Press(object());
    }
    if (missed && object() == canvas::mapgrid) {
        startRoutine(glideToCard());
    }
    co_await engine::endOfFrame();
}

engine::Routine clickmove::glideToCard() {
    // Eases out over a quarter of a second, so the eye follows the piece home. A new press
    // takes the piece over; a move by anything else (the hint hiding it, a resize putting it
    // on the card) ends the glide.
    constexpr double kGlideSeconds = 0.25;
    const int run = dragRuns;
    engine::ObjectRef self = object();
    const engine::Vec3 from = self.localPosition();
    engine::Vec3 at = from;
    const double start = engineNow().time();
    while (run == dragRuns && self.localPosition() == at) {
        const float t =
            static_cast<float>(std::min(1.0, (engineNow().time() - start) / kGlideSeconds));
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        const engine::Vec3 to = canvas::PieceStartPoint;
        at = from + (to - from) * eased;
        self.setLocalPosition(at);
        if (t >= 1) {
            co_return;
        }
        co_await engine::endOfFrame();
    }
}

void clickmove::snap(engine::Vec3 target) {
    needRestore = false;
    const std::size_t i = static_cast<std::size_t>(index);
    canvas::success.at(i) = true;
    auto& label = canvas::CountryLebels.at(i);
    label->text = Lang::ShownAreaName(mode(), index);
    object().setWorldPosition(target);
    object().setParent(canvas::MapParent.object());
    canvas::clickBack->color = engine::Color{};
    secondaudio::Play("3OK");
    GameTally::NotePlaced(index, object());
    canvas::QuietSpot(index);
    canvas::isSuccess();
    // After the next card or the congratulation is up, so the names keep clear of them too.
    canvas::PlaceLabels();
    // A name kept off its area by a control over it: the map glides a little to show it.
    if (canvas::CurrentCountry >= 0) {
        if (const std::optional<engine::Vec3> to = nameNudge(index)) {
            startRoutine(glideView(*to));
        }
    }
}

engine::Routine clickmove::glideView(engine::Vec3 to) {
    // Eases in and out over a third of a second; a pan or a zoom of the player's, or the next
    // piece picked up, ends it.
    constexpr double kGlideSeconds = 0.3;
    const engine::Vec3 from = canvas::MapNew;
    const float scale = canvas::Scale;
    const double start = engineNow().time();
    engine::Vec3 at = from;
    while (canvas::MapNew.x == at.x && canvas::MapNew.y == at.y && canvas::Scale == scale &&
           !canvas::CandidateDragged) {
        const float t =
            static_cast<float>(std::min(1.0, (engineNow().time() - start) / kGlideSeconds));
        canvas::PanTo(from + (to - from) * (t * t * (3 - 2 * t)));
        at = canvas::MapNew;
        if (t >= 1) {
            canvas::PlaceLabels();
            co_return;
        }
        co_await engine::endOfFrame();
    }
}

void clickmove::playCountry() {
    if (index < 0 || canvas::success.at(static_cast<std::size_t>(index))) {
        return;
    }
    // A language without a voice leaves the drag silent: the click belongs to the buttons.
    secondaudio::PlayAreaName(mode(), index);
}
