#pragma once

#include "engine/Behaviour.h"

/// The click handler of every push button; tells them apart by the upper-cased name of the
/// button's object.
class MenuClieckScript : public engine::Behaviour {
  public:
    MenuClieckScript();
    void OnClick();
};
