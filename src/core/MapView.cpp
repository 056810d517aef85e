#include "core/canvas.h"

#include "core/ReviewPanelFit.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace {

// The candidate's card sits on the right edge of the screen, below the timer, the flag and
// the name: this far from the right and top edges, in logical pixels.
constexpr engine::Vec2 kCardFromTopRight{-51, -169};

// The zoom buttons: one press changes the zoom by this much; zoom-in acts below kZoomInBelow.
constexpr float kZoomStep = 20;
constexpr float kZoomInBelow = 400;

} // namespace

void canvas::MeasureScreen() {
    engine::Engine& engine = engine::Engine::current();
    worldScreenHeightHalf = engine.camera().halfHeight;
    worldScreenWidthHalf = engine.halfWidth();
    // The card is drawn at the interface's scale, as the anchored controls around it are.
    const float k = engine::Engine::kWorldUnitsPerLogicalPixel * engine.interfaceScale();
    PieceStartPoint = {worldScreenWidthHalf + kCardFromTopRight.x * k,
                       worldScreenHeightHalf + kCardFromTopRight.y * k, PieceStartPoint.z};
}

void canvas::onScreenResize() {
    MeasureScreen();
    refitReviewPanel();
    if (MapParent) {
        PanTo(MapNew);
        // The controls moved: the names keep clear of them where they are now.
        PlaceLabels();
    }
    // A candidate still on its card moves with the card; one dropped on the map stays on the
    // visible screen.
    if (mapgrid && mapgrid.parent() == CanvasMap) {
        if (CandidateOnCard()) {
            SetScale();
            mapgrid.setLocalPosition(PieceStartPoint);
        } else {
            const engine::Vec3 p = mapgrid.localPosition();
            mapgrid.setLocalPosition(
                {std::clamp(p.x, -worldScreenWidthHalf, PieceStartPoint.x),
                 std::clamp(p.y, -worldScreenHeightHalf, worldScreenHeightHalf - 50), p.z});
        }
    }
}

bool canvas::CandidateOnCard() {
    return mapgrid && clickBack && clickBack->picture && clickBack->picture->name == CardPicture;
}

engine::Vec3 canvas::ClampPan(engine::Vec3 p) {
    if (!MapParent || !MapParent->picture) {
        return p;
    }
    const engine::Picture& map = *MapParent->picture;
    const engine::Vec2 centre = engine::Engine::current().camera().position;
    // Any map point can be brought to the screen centre, at every zoom.
    return {std::clamp(p.x, centre.x - map.max.x * Scale, centre.x - map.min.x * Scale),
            std::clamp(p.y, centre.y - map.max.y * Scale, centre.y - map.min.y * Scale), p.z};
}

void canvas::PanTo(engine::Vec3 p) {
    MapNew = ClampPan(p);
    if (MapParent) {
        MapParent.object().setWorldPosition(MapNew);
    }
}

void canvas::ZoomAbout(float scale, engine::Vec2 focus) {
    const float ratio = scale / Scale;
    const engine::Vec3 p{focus.x - (focus.x - MapNew.x) * ratio,
                         focus.y - (focus.y - MapNew.y) * ratio, MapNew.z};
    Scale = scale;
    SetScale();
    PanTo(p);
}

bool canvas::NamesOutgrown() {
    // Between lay-outs the names move with the map: a zoom this much away from theirs is
    // worth a new lay-out.
    constexpr float kRelayoutShare = 0.05f;
    return std::abs(Scale - LabelsScale) > LabelsScale * kRelayoutShare;
}

bool canvas::CanZoom(int direction) {
    return direction > 0 ? Scale < kZoomInBelow : StartScale() < Scale;
}

float canvas::StartScale() {
    if (!MapParent || !MapParent->picture) {
        return ConstScale;
    }
    const float mapWidth = MapParent->picture->max.x - MapParent->picture->min.x;
    if (2 * worldScreenWidthHalf >= mapWidth * ConstScale) {
        return ConstScale;
    }
    // Narrower: the whole width beside the card's column, whose controls would cover the
    // east (Japan, Australia) if the map took the screen's full width.
    const float cardColumn = 120 * engine::Engine::current().interfaceScale(); // world units
    return (2 * worldScreenWidthHalf - cardColumn) / mapWidth;
}

void canvas::ZoomStep(int direction, engine::Vec2 focus) {
    if (CanZoom(direction)) {
        ZoomAbout(Scale + kZoomStep * static_cast<float>(direction), focus);
        if (NamesOutgrown()) {
            PlaceLabels();
        }
    }
}

float canvas::TopScale() {
    return ConstScale + std::ceil((kZoomInBelow - ConstScale) / kZoomStep) * kZoomStep;
}
