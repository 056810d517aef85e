// What the engine hands the renderer: visible things, back to front.

#include "EngineHarness.h"
#include "engine/TextLabel.h"
#include "engine/VectorPictureFile.h"

#include <gtest/gtest.h>

namespace {

// A square picture "p" drawn with `fullIndices` and, at the tolerances of `simpler`, coarser
// levels, written with its manifest into the harness's assets.
void writeSquare(EngineHarness& h, std::vector<std::uint32_t> fullIndices,
                 const std::vector<std::pair<float, std::vector<std::uint32_t>>>& simpler) {
    engine::VectorPictureData p;
    p.name = "p";
    p.minX = p.minY = -1;
    p.maxX = p.maxY = 1;
    const render::VectorMesh full{{{-1, -1, 0, 0, 0, 255},
                                   {1, -1, 0, 0, 0, 255},
                                   {1, 1, 0, 0, 0, 255},
                                   {-1, 1, 0, 0, 0, 255}},
                                  std::move(fullIndices)};
    p.mesh = full;
    for (const auto& [tolerance, indices] : simpler) {
        p.simpler.push_back({tolerance, {full.vertices, indices}});
    }
    const auto bytes = engine::writeVectorPicture(p);
    h.assets.write("pictures/p.tgv",
                   std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    h.assets.write("manifest.json", R"({"pictures": {"p": {"file": "pictures/p.tgv"}}})");
}

} // namespace

// Three keys decide the expected list. The orders -2, -1, 0 and 3 come first, so Top is last
// although its z of 9 is the largest. Within order 0 a larger z is farther away and drawn earlier,
// so the two at 5 precede Near at -5. Far and Twin tie on both and keep the scene's order. Off is
// inactive and Empty has no text, so neither yields an item.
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
    // The harness's camera sets 300; its 1200 by 600 screen is twice as wide as high, hence 600
    // across.
    EXPECT_FLOAT_EQ(list.view.halfHeight, 300);
    EXPECT_FLOAT_EQ(list.view.halfWidth, 600);
}

TEST(DrawList, PicturesAreDrawnWithTheCoarsestMeshThatLooksWholeAtTheirSize) {
    EngineHarness h;
    // Told apart by their triangle counts: 3, 2 and 1.
    writeSquare(h, {0, 1, 2, 0, 2, 3, 1, 2, 3}, {{0.01f, {0, 1, 2, 0, 2, 3}}, {0.02f, {0, 2, 3}}});
    // 600 device pixels over 600 world units: a picture unit spans as many pixels as the
    // object's scale, and a mesh may stray three quarters of a pixel.
    h.start(R"([
      {"name": "Small", "scale": [10, 10, 1], "components": [{"type": "sprite", "picture": "p"}]},
      {"name": "Middle", "scale": [40, 40, 1], "components": [{"type": "sprite", "picture": "p"}]},
      {"name": "Large", "scale": [100, 100, 1], "components": [{"type": "sprite", "picture": "p"}]},
      {"name": "Stretched", "scale": [10, 10, 1], "components": [
          {"type": "sprite", "picture": "p", "stretch": [1, 4]}]}])");
    render::DrawList list;
    h.engine->buildDrawList(list);
    ASSERT_EQ(list.items.size(), 4u);
    const auto triangles = [&](std::size_t i) { return list.items[i].mesh->indices.size() / 3; };
    EXPECT_EQ(triangles(0), 1u) << "small: the coarsest";
    EXPECT_EQ(triangles(1), 2u) << "middle: the finer simpler";
    EXPECT_EQ(triangles(2), 3u) << "large: the full mesh";
    EXPECT_EQ(triangles(3), 2u) << "stretched: by its larger side";
}

// A level the zoom has left is let go after a while, in place: draw lists and the renderer
// still name it, and it is the same mesh again when the zoom comes back.
TEST(DrawList, AMeshNoDrawListAsksForIsEmptiedInPlaceAndDecodedAgainWhenAsked) {
    EngineHarness h;
    writeSquare(h, {0, 1, 2, 0, 2, 3}, {{0.02f, {0, 2, 3}}});
    h.start(R"([{"name": "Shape", "scale": [10, 10, 1], "components": [
        {"type": "sprite", "picture": "p"}]}])");
    engine::ObjectRef shape = h.engine->scene().roots().front();
    render::DrawList list;
    h.engine->buildDrawList(list);
    const render::VectorMesh* coarse = list.items.at(0).mesh;
    ASSERT_EQ(coarse->indices.size(), 3u);
    const std::vector<std::uint32_t> coarseIndices = coarse->indices;
    std::vector<float> coarseXs;
    for (const render::Vertex& v : coarse->vertices) {
        coarseXs.push_back(v.x);
    }

    shape.setLocalScale({100, 100, 1}); // zoomed in: the full mesh
    const auto seconds = [&](double s) {
        for (double t = 0; t < s; t += 0.5) {
            h.engine->step(0.5);
            h.engine->buildDrawList(list);
        }
    };
    seconds(1);
    EXPECT_EQ(coarse->indices.size(), 3u) << "kept for a while";
    seconds(2 * engine::Engine::kUnaskedMeshSeconds);
    EXPECT_TRUE(coarse->indices.empty() && coarse->vertices.empty());
    ASSERT_EQ(list.items.at(0).mesh->indices.size(), 6u) << "what is drawn stays";

    shape.setLocalScale({10, 10, 1});
    h.engine->buildDrawList(list);
    EXPECT_EQ(list.items.at(0).mesh, coarse);
    EXPECT_EQ(coarse->indices, coarseIndices);
    std::vector<float> xs;
    for (const render::Vertex& v : coarse->vertices) {
        xs.push_back(v.x);
    }
    EXPECT_EQ(xs, coarseXs);
}
