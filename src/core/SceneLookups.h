#pragma once

#include "engine/ObjectRef.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"

#include <string>
#include <string_view>

// Lookups that a complete scene always satisfies; a missing object or component throws
// MissingObject, which ends the event.

/// The text label of the direct child `name` of `parent`.
engine::TextLabel& childLabel(engine::ObjectRef parent, std::string_view name);
/// The direct child `name` of `parent`.
engine::ObjectRef requireChild(engine::ObjectRef parent, std::string_view name);
/// A button's caption: the first text label on it or among its active descendants.
engine::TextLabel& captionOf(engine::ObjectRef button);
/// The sprite display on the object itself.
engine::SpriteDisplay& spriteOf(engine::ObjectRef object);

/// An object's name in upper case: screens and buttons are recognised by it.
std::string upperName(engine::ObjectRef object);
