// What the engine hands the renderer: visible things, back to front.

#include "EngineHarness.h"
#include "engine/TextLabel.h"

#include <gtest/gtest.h>

TEST(DrawList, OrdersBySortingOrderThenDepthThenCreationAndSkipsHiddenThings) {
    EngineHarness h;
    h.start(R"([
      {"name": "Far", "position": [0, 0, 5], "components": [{"type": "label", "text": "far"}]},
      {"name": "Near", "position": [0, 0, -5], "components": [{"type": "label", "text": "near"}]},
      {"name": "Top", "position": [0, 0, 9], "components": [
          {"type": "label", "text": "top", "order": 3}]},
      {"name": "Twin", "position": [0, 0, 5], "components": [{"type": "label", "text": "twin"}]},
      {"name": "Off", "active": false, "components": [{"type": "label", "text": "off"}]},
      {"name": "Empty", "components": [{"type": "label", "text": ""}]},
      {"name": "Map", "scale": [50, 50, 1], "children": [
          {"name": "Name", "components": [
              {"type": "label", "text": "fixed", "size": 13, "fixedSize": true, "order": -1}]},
          {"name": "Zoomed", "components": [
              {"type": "label", "text": "zoomed", "size": 0.2, "order": -2}]}]}])");
    render::DrawList list;
    h.engine->buildDrawList(list);
    std::vector<std::string> texts;
    for (const auto& item : list.items) {
        texts.emplace_back(item.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"zoomed", "fixed", "far", "twin", "near", "top"}));
    EXPECT_FLOAT_EQ(list.items[0].scaleX, 50);
    EXPECT_FLOAT_EQ(list.items[1].scaleX, 1) << "a fixed-size text ignores its object's scale";
    EXPECT_FLOAT_EQ(list.view.halfHeight, 300);
    EXPECT_FLOAT_EQ(list.view.halfWidth, 600);
}
