#pragma once

#include "engine/Vec.h"

/// Where an area of the mode in force lies at the current zoom and pan, split as the snap
/// test measures it: the catalogue point carried to the zoom about MapOri, and the pan.
struct AreaTarget {
    engine::Vec3 zoomed;
    engine::Vec3 pan;

    /// zoomed + pan at z -3, where a snapped piece is put.
    engine::Vec3 snapped() const { return {zoomed.x + pan.x, zoomed.y + pan.y, -3}; }
};

AreaTarget areaTarget(int index);
