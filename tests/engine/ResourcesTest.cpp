// Resources by path: kinds, sharing, caching and damaged files.

#include "engine/Resources.h"
#include "engine/AssetArrival.h"
#include "engine/Log.h"
#include "engine/VectorPictureFile.h"
#include "support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

/// A picture of one triangle, or of `triangles` side by side.
std::string tgv(const std::string& name, int triangles = 1) {
    // Builds the bytes in memory in the engine's own picture format, so a test can write them
    // under whatever path its manifest names, or damage them first.
    engine::VectorPictureData d;
    d.name = name;
    // The bounds span 4 across (-1 to 3) and 6 up (-2 to 4). The tests compare width() and
    // height() with these numbers, and the slice test measures its bands against them.
    d.minX = -1, d.minY = -2, d.maxX = 3, d.maxY = 4;
    for (int i = 0; i < triangles; ++i) {
        // Moves the left corner alone; the other two corners stay at x = 3, so the mesh keeps to
        // the bounds. With three triangles the left corners lie at -1, 0.33 and 1.67.
        const float x = -1 + 4.f * static_cast<float>(i) / static_cast<float>(triangles);
        // Taken before the vertices are added, so the indices point at this triangle's own three:
        // the second triangle gets 3, 4, 5. No vertex is shared, which makes the index count three
        // times `triangles`, the number by which a test tells one level of detail from another.
        const auto first = static_cast<std::uint32_t>(d.mesh.vertices.size());
        d.mesh.vertices.insert(d.mesh.vertices.end(),
                               {{x, -2, 1, 2, 3, 4}, {3, -2, 1, 2, 3, 4}, {3, 4, 1, 2, 3, 4}});
        d.mesh.indices.insert(d.mesh.indices.end(), {first, first + 1, first + 2});
    }
    const auto bytes = engine::writeVectorPicture(d);
    // The length is passed because the bytes are binary: read as a C string they would end at
    // their first zero.
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

TEST(Resources, FindEachKindByPathShareFilesAndCacheWhatTheyLoad) {
    TempDir assets;
    assets.write("pictures/12.tgv", tgv("12"));
    // Begins like a picture, so it is what follows the first four bytes that has to be refused.
    assets.write("pictures/bad.tgv", "TGV1 but not really");
    // An empty file is enough here: looking a sound up gives its entry without decoding the audio.
    assets.write("sounds/s.ogg", "");
    assets.write("templates/T.json", R"({"name": "T"})");
    assets.write("manifest.json", R"({
      "pictures": {"0/12": {"file": "pictures/12.tgv"},
                   "1/9": {"file": "pictures/12.tgv", "name": "9"},
                   "bad": {"file": "pictures/bad.tgv"},
                   "0/3f": {"atlas": "atlas/flags.png", "rect": [64, 0, 64, 48],
                            "size": [1.3333, 1], "name": "3f"},
                   "0/4f": {"atlas": "atlas/flags.png", "rect": [0, 0, 64, 48],
                            "size": [1.3333, 1], "name": "4f"},
                   "icon": {"atlas": "atlas/icons.png", "rect": [0, 0, 8, 8],
                            "size": [1, 1]}},
      "sounds": {"switch": {"file": "sounds/s.ogg"}, "c3": {"file": "sounds/s.ogg"}}})");
    // The log is shared by the whole process, so lines left by an earlier test have to go before
    // this one reads it.
    engine::Log::clear();
    engine::Resources r(assets.path());

    const engine::Picture* area = r.picture("0/12");
    ASSERT_NE(area, nullptr);
    // The entry gives no name, and the file was written with the name 12. The entry 1/9 below uses
    // the same file but names itself 9, and that name wins.
    EXPECT_EQ(area->name, "12");
    EXPECT_FLOAT_EQ(area->width(), 4);
    EXPECT_FLOAT_EQ(area->height(), 6);
    EXPECT_EQ(r.picture("0/12"), area) << "cached";
    ASSERT_NE(r.picture("1/9"), nullptr);
    EXPECT_EQ(r.picture("1/9")->name, "9") << "a shared file under its own name";

    const engine::Picture* flag = r.picture("0/3f");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->kind, engine::Picture::Kind::Raster);
    // The extent comes from the entry's size, not from its pixel rectangle: a height of 1 centred
    // on the origin reaches up to 0.5. No atlas image was written to the folder, so the lookup
    // works from the manifest alone.
    EXPECT_FLOAT_EQ(flag->max.y, 0.5f);
    // Three entries name two atlases, flags.png twice. The comparison also fixes the order of the
    // list.
    EXPECT_EQ(r.atlasFiles(), (std::vector<std::string>{"atlas/flags.png", "atlas/icons.png"}))
        << "each atlas once";

    EXPECT_EQ(r.picture("bad"), nullptr);
    // Looks for the line anywhere in the log, so the check does not depend on what else was
    // logged.
    EXPECT_TRUE(std::any_of(
        engine::Log::lines().begin(), engine::Log::lines().end(),
        [](const std::string& l) { return l.rfind("assets: damaged picture", 0) == 0; }));
    EXPECT_EQ(r.picture("switch"), nullptr) << "a sound is not a picture";
    EXPECT_EQ(r.picture("nothing"), nullptr);
    ASSERT_NE(r.sound("c3"), nullptr);
    // Two names for one file are two entries that lead to the same path.
    EXPECT_EQ(r.sound("c3")->file, r.sound("switch")->file);
    EXPECT_EQ(r.sound("0/12"), nullptr);
    EXPECT_NE(r.objectTemplate("T"), nullptr);
    // Followed literally, this path would climb out of the folder and back to the T.json that was
    // just found. Null therefore means that the path was refused, not that the file was missing.
    EXPECT_EQ(r.objectTemplate("../templates/T"), nullptr) << "paths stay in the folder";
    EXPECT_EQ(r.objectTemplate("Missing"), nullptr);
}

TEST(Resources, WithoutAManifestEverythingIsMissingAndSaysSo) {
    TempDir assets;
    engine::Log::clear();
    engine::Resources r(assets.path());
    EXPECT_EQ(r.picture("map_red"), nullptr);
    EXPECT_EQ(r.sound("switch"), nullptr);
    // Two lookups missed, yet there is one line: the missing manifest is reported once, not again
    // for each lookup. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(engine::Log::lines().size(), 1u);
    // rfind with position 0 can match at the very start alone, so it gives 0 when the line begins
    // with the text and npos otherwise.
    EXPECT_EQ(engine::Log::lines()[0].rfind("assets: no manifest at ", 0), 0u);
}

TEST(Resources, ADamagedManifestLeavesEverythingMissingAndSaysSo) {
    // Three kinds of damage: sound JSON that is not an object, an object whose "pictures" is a
    // number, and JSON that breaks off. In the second the "sounds" part is well formed, and the
    // manifest still counts as unread.
    for (const char* manifest : {"[1, 2]", R"({"pictures": 3, "sounds": {}})", "{"}) {
        TempDir assets;
        assets.write("manifest.json", manifest);
        // Cleared each round, so that the count of one below belongs to this manifest.
        engine::Log::clear();
        engine::Resources r(assets.path());
        EXPECT_FALSE(r.manifestRead()) << manifest;
        EXPECT_TRUE(r.atlasFiles().empty()) << manifest;
        ASSERT_EQ(engine::Log::lines().size(), 1u) << manifest;
        EXPECT_EQ(engine::Log::lines()[0].rfind("assets: damaged manifest ", 0), 0u) << manifest;
    }
}

namespace {

/// Files arrive when the test says so; hurried files are noted.
struct ArrivalByHand : engine::AssetArrival {
    // std::less<> lets the sets be searched with a string_view without building a string. As
    // `hurried` is a set, a file hurried several times appears once, and the tests can compare it
    // whole without regard to the order of the calls.
    std::set<std::string, std::less<>> there, hurried;
    bool arrived(std::string_view file) override { return there.contains(file); }
    void hurry(std::string_view file) override { hurried.emplace(file); }
};

} // namespace

TEST(Resources, AFileStillOnItsWayIsHurriedAndLoadsWhenAskedAgainAfterItArrives) {
    TempDir assets;
    // The file is on disk from the start while `arrival` denies it. The null below shows that
    // Resources goes by what `arrival` says, not by what it could open.
    assets.write("pictures/12.tgv", tgv("12"));
    assets.write("manifest.json", R"({
      "pictures": {"0/12": {"file": "pictures/12.tgv"}, "gone": {"file": "pictures/gone.tgv"},
                   "0/3f": {"atlas": "atlas/flags.png", "rect": [0, 0, 64, 48],
                            "size": [1.3333, 1]}},
      "sounds": {"0/c12": {"file": "sounds/0/c12.ogg"}}})");
    ArrivalByHand arrival;
    // The reverse case: said to have arrived, but never written to the folder.
    arrival.there = {"pictures/gone.tgv"};
    engine::Log::clear();
    engine::Resources r(assets.path(), &arrival);

    EXPECT_EQ(r.picture("0/12"), nullptr);
    EXPECT_EQ(r.picture("0/3f"), nullptr);
    EXPECT_EQ(r.sound("0/c12"), nullptr);
    // Each of the three kinds hurries its own file, and for a raster picture that is its atlas.
    // pictures/gone.tgv is absent because nothing has asked for it yet.
    EXPECT_EQ(arrival.hurried, (std::set<std::string, std::less<>>{
                                   "atlas/flags.png", "pictures/12.tgv", "sounds/0/c12.ogg"}));
    // The first line belongs to the first lookup, so the order of the three lookups above matters
    // here.
    EXPECT_EQ(engine::Log::lines().front(), "assets: 0/12 is still on its way (pictures/12.tgv)");

    arrival.there.insert({"pictures/12.tgv", "atlas/flags.png", "sounds/0/c12.ogg"});
    ASSERT_NE(r.picture("0/12"), nullptr) << "a miss before arrival is not kept";
    EXPECT_EQ(r.picture("0/12")->name, "12");
    EXPECT_NE(r.picture("0/3f"), nullptr);
    EXPECT_NE(r.sound("0/c12"), nullptr);
    EXPECT_EQ(r.picture("gone"), nullptr) << "an arrived file that cannot be read is missing";
}

TEST(Resources, ACoarseLevelStandsInUntilTheFullDetailArrivesAndTakesItInPlace) {
    TempDir assets;
    // The index counts tell the levels apart: the full file has three triangles and so 9 indices,
    // the coarse one has one triangle and 3.
    assets.write("pictures/map.tgv", tgv("map", 3));
    assets.write("pictures/map-coarse.tgv", tgv("map"));
    assets.write("pictures/bad.tgv", "TGV1 but not really");
    assets.write("manifest.json", R"({"pictures": {
      "map": {"file": "pictures/map.tgv", "coarse": "pictures/map-coarse.tgv"},
      "hint": {"file": "pictures/bad.tgv", "coarse": "pictures/map-coarse.tgv"},
      "lost": {"file": "pictures/bad.tgv", "coarse": "pictures/map-coarse.tgv"},
      "late": {"file": "pictures/late.tgv", "coarse": "pictures/late-coarse.tgv"}}})");
    ArrivalByHand arrival;
    arrival.there = {"pictures/map-coarse.tgv"};
    engine::Log::clear();
    engine::Resources r(assets.path(), &arrival);

    const engine::Picture* map = r.picture("map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name, "map");
    EXPECT_EQ(map->fullMesh().indices.size(), 3u) << "the coarse level";
    // Kept across the change of level below, to check that a mesh handed out earlier outlives it.
    const render::VectorMesh* coarse = &map->meshFor(100);
    EXPECT_EQ(r.picture("late"), nullptr) << "neither level is there";
    EXPECT_EQ(arrival.hurried, (std::set<std::string, std::less<>>{"pictures/late-coarse.tgv"}))
        << "only what nothing stands in for is hurried, at its coarse level, which comes first";
    // Nothing new has arrived since the lookup, so there is no finer level to take.
    EXPECT_FALSE(r.takeFinerLevels());

    arrival.there.insert("pictures/map.tgv");
    // Has to be looked up before bad.tgv arrives: that way it starts on its coarse level and meets
    // the damaged file in takeFinerLevels. "lost" below takes the other path and meets it in the
    // lookup itself.
    const engine::Picture* hint = r.picture("hint");
    ASSERT_NE(hint, nullptr);
    arrival.there.insert("pictures/bad.tgv");
    // One call handles both waiting pictures. It returns true because map got its detail, although
    // hint could not.
    EXPECT_TRUE(r.takeFinerLevels());
    EXPECT_EQ(r.picture("map"), map) << "taken in place: whoever shows it shows the detail";
    EXPECT_EQ(map->fullMesh().indices.size(), 9u);
    // Both levels were written with the same bounds, so the picture keeps its size when the detail
    // comes in.
    EXPECT_FLOAT_EQ(map->width(), 4);
    EXPECT_EQ(coarse->indices.size(), 3u) << "a mesh drawn before stays alive";
    EXPECT_EQ(hint->fullMesh().indices.size(), 3u) << "a damaged full file leaves the coarse";
    EXPECT_TRUE(std::any_of(
        engine::Log::lines().begin(), engine::Log::lines().end(),
        [](const std::string& l) { return l.rfind("assets: damaged picture", 0) == 0; }));
    EXPECT_NE(std::find(engine::Log::lines().begin(), engine::Log::lines().end(),
                        "assets: hint stays at its coarse level"),
              engine::Log::lines().end());
    const engine::Picture* lost = r.picture("lost");
    ASSERT_NE(lost, nullptr) << "looked up after its damaged full file came";
    EXPECT_EQ(lost->fullMesh().indices.size(), 3u) << "the coarse level";
    // Counted rather than searched for, so that a second report of the same picture would fail the
    // test.
    EXPECT_EQ(std::count(engine::Log::lines().begin(), engine::Log::lines().end(),
                         "assets: lost stays at its coarse level"),
              1);
    // The damaged files of hint and lost are not tried again, and neither file of "late" has
    // arrived.
    EXPECT_FALSE(r.takeFinerLevels()) << "each is taken once";
}

TEST(Resources, TheMenusFontStandsInWhileTheWholeFontIsOnItsWay) {
    TempDir assets;
    assets.write("manifest.json", R"({"pictures": {}, "sounds": {},
      "font": "fonts/Sans.otf", "menuFont": "fonts/Sans-menu.otf"})");
    ArrivalByHand arrival;
    engine::Resources r(assets.path(), &arrival);
    // The path is given even though no such file exists, so a caller still has to deal with a font
    // that will not open.
    EXPECT_EQ(r.fontFile(), assets / "fonts/Sans.otf") << "neither is there: the whole one";
    arrival.there = {"fonts/Sans-menu.otf"};
    // The same object now answers differently: the choice is made at the call and not kept, so a
    // caller has to ask again to get the whole font.
    EXPECT_EQ(r.fontFile(), assets / "fonts/Sans-menu.otf");
    arrival.there.insert("fonts/Sans.otf");
    EXPECT_EQ(r.fontFile(), assets / "fonts/Sans.otf");
    // With no arrival object each file counts as present, so the menu font is not chosen.
    EXPECT_EQ(engine::Resources(assets.path()).fontFile(), assets / "fonts/Sans.otf")
        << "where every file is there from the start";
}

TEST(Resources, ASoundMayPlayARangeOfItsFileAndADamagedRangeIsMissingAndSaysSo) {
    TempDir assets;
    assets.write("manifest.json", R"({"sounds": {
      "0/c1": {"file": "sounds/0/names.ogg", "range": [2048, 9000]},
      "c1": {"file": "sounds/0/names.ogg", "range": [2048, 9000]},
      "switch": {"file": "sounds/switch.ogg"},
      "negative": {"file": "sounds/0/names.ogg", "range": [-1, 9000]},
      "empty": {"file": "sounds/0/names.ogg", "range": [2048, 0]},
      "short": {"file": "sounds/0/names.ogg", "range": [2048]},
      "fraction": {"file": "sounds/0/names.ogg", "range": [0.5, 10]},
      "text": {"file": "sounds/0/names.ogg", "range": "2048+9000"},
      "nofile": {"range": [0, 10]}}})");
    engine::Log::clear();
    engine::Resources r(assets.path());
    // None of the sound files is written: a range is judged by its form in the manifest, not
    // against the length of the audio.
    const engine::SoundClip* name = r.sound("0/c1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->file, assets / "sounds/0/names.ogg");
    EXPECT_EQ(name->range, (engine::SampleRange{2048, 9000}));
    EXPECT_EQ(r.sound("c1")->range, name->range);
    EXPECT_EQ(r.sound("switch")->range, std::nullopt) << "the whole file";
    for (const std::string bad : {"negative", "empty", "short", "fraction", "text", "nofile"}) {
        // Cleared after the manifest was read and just before the lookup, so the single line comes
        // from asking for this one entry. It also shows that one bad entry leaves the others
        // usable.
        engine::Log::clear();
        EXPECT_EQ(r.sound(bad), nullptr) << bad;
        ASSERT_EQ(engine::Log::lines().size(), 1u) << bad;
        EXPECT_EQ(engine::Log::lines()[0].rfind("assets: damaged sound entry " + bad + ": ", 0), 0u)
            << engine::Log::lines()[0];
    }
}

// A picture's meshes are decoded when first drawn: damage within their data shows then.
TEST(Resources, APictureWhoseMeshDataIsDamagedDrawsNothingAndSaysSoOnce) {
    TempDir assets;
    // The offset in the replacement below adds up to 4 + 6 + 16 + 4 + 12 + 4 + 4 = 50, which holds
    // for a name of two characters; a longer name would move it. Four bytes replace four, so the
    // lengths stored in the file still fit and the damage lies in the mesh data alone.
    std::string damaged = tgv("12");
    // The full mesh's vertex data: after magic 4, name 4 + 2, bounds 16, mesh count 4, its
    // tolerance and counts 12, its empty vertex sources' length 4 and its block's length 4.
    damaged.replace(50, 4, "\xff\xff\xff\xff");
    assets.write("pictures/12.tgv", tgv("12"));
    assets.write("pictures/bad.tgv", damaged);
    assets.write("manifest.json", R"({"pictures": {"12": {"file": "pictures/12.tgv"},
                                                   "bad": {"file": "pictures/bad.tgv"}}})");
    engine::Log::clear();
    engine::Resources r(assets.path());

    const engine::Picture* whole = r.picture("12");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->meshFor(1).indices.size(), 3u);
    // Comparing addresses shows that both calls give the same stored mesh, not two equal copies.
    EXPECT_EQ(&whole->meshFor(1), &whole->fullMesh()) << "one level, decoded once";
    // The second vertex that tgv() writes is at (3, -2), so its x came through encoding and
    // decoding.
    EXPECT_FLOAT_EQ(whole->fullMesh().vertices[1].x, 3);

    const engine::Picture* bad = r.picture("bad");
    ASSERT_NE(bad, nullptr) << "what lies around its meshes is whole";
    // This call and the next both reach the damaged data, and each gives an empty mesh instead of
    // failing.
    EXPECT_TRUE(bad->meshFor(1).indices.empty());
    EXPECT_TRUE(bad->fullMesh().vertices.empty());
    // The whole log is compared, so it also shows that looking both pictures up and drawing the
    // intact one logged nothing.
    EXPECT_EQ(engine::Log::lines(),
              std::vector<std::string>{
                  "assets: damaged picture bad: vector picture mesh data is damaged"});
}

// A stretched picture's corner bands: read with the picture's bounds, and refused with the
// whole entry where they are not four bands that leave a middle.
TEST(Resources, APicturesSliceIsReadWithItsBoundsAndASliceThatDoesNotFitIsDamaged) {
    TempDir assets;
    assets.write("pictures/12.tgv", tgv("12"));
    // The picture is 4 wide and 6 high. The slice [1, 2, 3, 4] just fits: left 1 and right 3 make
    // 4, bottom 2 and top 4 make 6. "overlapping" asks for 2.5 + 2 = 4.5 across and is refused.
    assets.write("manifest.json", R"({"pictures": {
      "plain": {"file": "pictures/12.tgv"},
      "sliced": {"file": "pictures/12.tgv", "slice": [1, 2, 3, 4]},
      "short": {"file": "pictures/12.tgv", "slice": [1, 1, 1]},
      "negative": {"file": "pictures/12.tgv", "slice": [-0.5, 1, 1, 1]},
      "overlapping": {"file": "pictures/12.tgv", "slice": [2.5, 1, 2, 1]},
      "text": {"file": "pictures/12.tgv", "slice": [1, "1", 1, 1]}}})");
    engine::Log::clear();
    engine::Resources r(assets.path());
    ASSERT_NE(r.picture("plain"), nullptr);
    EXPECT_FALSE(r.picture("plain")->slice);
    const engine::Picture* sliced = r.picture("sliced");
    ASSERT_NE(sliced, nullptr);
    ASSERT_TRUE(sliced->slice);
    const render::Slice& s = *sliced->slice;
    // The first four values are the picture's bounds, copied into the slice. The last four fix the
    // order of the manifest's numbers: left, bottom, right, top.
    EXPECT_EQ(
        std::vector<float>({s.minX, s.minY, s.maxX, s.maxY, s.left, s.bottom, s.right, s.top}),
        std::vector<float>({-1, -2, 3, 4, 1, 2, 3, 4}));
    EXPECT_TRUE(engine::Log::lines().empty());
    for (const std::string bad : {"short", "negative", "overlapping", "text"}) {
        engine::Log::clear();
        EXPECT_EQ(r.picture(bad), nullptr) << bad;
        ASSERT_EQ(engine::Log::lines().size(), 1u) << bad;
        EXPECT_EQ(engine::Log::lines()[0].rfind("assets: damaged picture entry " + bad + ": ", 0),
                  0u)
            << engine::Log::lines()[0];
    }
}
