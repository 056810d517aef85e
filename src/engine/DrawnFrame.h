#pragma once

#include "render/DrawList.h"

#include <string>
#include <vector>

namespace engine {

/// A copy of the draw list last drawn, texts included (a list only views them), to tell
/// whether a new list would show anything else.
class DrawnFrame {
  public:
    /// Whether `list` draws exactly what the kept copy draws; false before the first copy.
    bool shows(const render::DrawList& list) const;
    /// Keeps a copy of `list`.
    void keep(const render::DrawList& list);

  private:
    bool kept_ = false;
    render::DrawList list_;
    std::vector<std::string> texts_; // the items' texts, in their order
};

} // namespace engine
