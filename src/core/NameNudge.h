#pragma once

#include "engine/Vec.h"

#include <optional>

/// After a piece is placed and the names laid out: the pan, a short way from the current one,
/// that brings the area's spot out from under the controls, the title and the card (and the
/// narrow gaps between them) so that its name shows on its area; none when the name shows
/// there already, when its spot is clear (the name is hidden by other names, not by a
/// control), or when no pan within reach and the pan bounds clears it without hiding a name
/// placed just before.
std::optional<engine::Vec3> nameNudge(int area);
