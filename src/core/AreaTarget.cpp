/*
 * Scales a catalogue point's offset from MapOri by Scale / ConstScale and keeps the pan apart.
 */
#include "core/AreaTarget.h"

#include "content/Lang.h"
#include "core/canvas.h"

AreaTarget areaTarget(int index) {
    const engine::Vec2 p = Lang::AreaVectorList.at(static_cast<std::size_t>(canvas::scoreObj->mode))
                               .at(static_cast<std::size_t>(index));
    const engine::Vec3& o = canvas::MapOri;
    const float s = canvas::Scale;
    const float k = canvas::ConstScale;
    // With o.x 1, k 2 and s 4, a point at x 3 lands at 1 + (2 / 2) * 4 = 5.
    return {{o.x + ((p.x - o.x) / k) * s, o.y + ((p.y - o.y) / k) * s, 0},
            {canvas::MapNew.x - o.x, canvas::MapNew.y - o.y, 0}};
}
