#include "AreaTable.h"

#include "content/AreaCatalogue.h"

#include <stdexcept>

namespace bake {

namespace {

using S = AreaSource;

// Areas Natural Earth does not have, traced from maps in degrees (longitude, latitude).
constexpr Point kKielCanal[] = {{9.15, 53.89}, {9.45, 54.05}, {9.67, 54.3}, {10.14, 54.37}};
// An open line, not a ring: the nine points run downstream from southeast to northwest, and their
// order is the river's course. Its row has source Line, as do the Kiel Canal's and the St.
// Lawrence's.
constexpr Point kChuRiver[] = {{76.2, 42.45}, {75.5, 42.75}, {74.6, 42.95},
                               {73.6, 43.35}, {72.5, 43.9},  {71.4, 44.3},
                               {70.3, 44.6},  {69.2, 44.9},  {68.6, 45.1}};
// An array of one point, so that a summit can go through traced like the lines and outlines.
constexpr Point kKangchenjunga[] = {{88.147, 27.703}};
// The 13 points go round once and the last doesn't repeat the first; the closing edge from (32.35,
// 30.5) to (32.3, 31.25) is implied, as in the other rings here. This one runs clockwise, but
// kYucatanBounds and kArcticWater run the other way, so code that reads the rings can't count on
// one winding.
constexpr Point kSinaiPeninsula[] = {{32.3, 31.25}, {33.0, 31.1}, {33.8, 31.15}, {34.22, 31.32},
                                     {34.9, 29.5},  {34.6, 28.9}, {34.45, 28.1}, {34.25, 27.73},
                                     {33.75, 28.1}, {33.2, 28.6}, {32.7, 29.6},  {32.55, 29.95},
                                     {32.35, 30.5}};
// Lies wholly inside kSinaiPeninsula. The two don't compete for the same ground, as the desert is
// a row of mode 7 and the peninsula one of mode 5.
constexpr Point kSinaiDesert[] = {{33.0, 30.9}, {34.2, 31.1}, {34.7, 29.8},
                                  {34.0, 28.9}, {33.2, 29.3}, {32.7, 30.1}};
// Goes down the west coast to the toe at (15.65, 38.0), round the heel at (18.35, 39.8) and up the
// Adriatic side, then closes across the north between 44 and 44.5 degrees. Sicily lies west of the
// toe and so stays out. The row carries no known area to compare this outline with.
constexpr Point kItalianPeninsula[] = {
    {8.9, 44.4},   {9.8, 44.1},   {10.3, 43.5},  {10.5, 42.95},  {11.8, 42.1},  {12.3, 41.7},
    {13.5, 41.2},  {14.2, 40.8},  {14.8, 40.6},  {15.6, 40.05},  {15.7, 39.4},  {16.0, 38.9},
    {15.65, 38.0}, {16.1, 37.95}, {16.6, 38.45}, {17.15, 38.95}, {17.1, 39.1},  {16.6, 39.6},
    {17.2, 40.45}, {17.9, 40.3},  {18.35, 39.8}, {18.5, 40.15},  {18.0, 40.65}, {16.9, 41.15},
    {16.1, 41.9},  {15.2, 41.95}, {14.2, 42.45}, {13.5, 43.6},   {12.6, 44.05}, {12.3, 44.45},
    {11.0, 44.2},  {9.8, 44.5}};
// The Gurbantunggut fills the middle of the Junggar Basin, widest in the west and tapering
// east; the Mojave lies between the Sierra Nevada, the Transverse Ranges and the Colorado.
constexpr Point kGurbantunggut[] = {{84.6, 45.25}, {85.2, 45.7},  {86.0, 45.95}, {86.9, 46.15},
                                    {87.7, 46.1},  {88.4, 45.8},  {89.1, 45.4},  {90.0, 45.05},
                                    {89.6, 44.85}, {88.8, 44.8},  {88.1, 44.6},  {87.4, 44.5},
                                    {86.7, 44.6},  {86.0, 44.65}, {85.3, 44.8},  {84.8, 44.95}};
// Serves two rows of mode 7: it is the outline of index 13 and is also cut out of the Great Basin,
// index 14. Moving a point here therefore changes both pieces, and the border between them stays
// shared.
constexpr Point kMojave[] = {{-118.8, 34.85}, {-118.3, 35.5},   {-118.0, 36.3},  {-117.4, 37.0},
                             {-116.5, 37.35}, {-115.5, 37.2},   {-114.6, 37.3},  {-113.6, 37.0},
                             {-113.3, 36.0},  {-113.6, 35.05},  {-114.0, 34.75}, {-114.4, 34.62},
                             {-114.9, 34.1},  {-115.35, 34.25}, {-115.9, 33.95}, {-116.5, 34.1},
                             {-117.4, 34.3},  {-118.3, 34.5}};

// Natural Earth has these deserts as their cores only. The Taklamakan fills the Tarim Basin
// inside its ring of oases; the Western Desert is the Great Sandy, Little Sandy and Gibson
// deserts, between the Pilbara, the Tanami and the Great Victoria Desert.
constexpr Point kTaklamakan[] = {
    {77.2, 38.6}, {77.6, 39.4}, {78.6, 39.9}, {79.8, 40.3}, {81.0, 40.7}, {82.5, 40.9},
    {84.0, 40.9}, {85.5, 40.8}, {86.8, 40.5}, {88.0, 40.1}, {88.8, 39.6}, {88.6, 39.2},
    {87.5, 38.9}, {86.3, 38.5}, {85.2, 38.1}, {84.0, 37.7}, {82.6, 37.2}, {81.2, 37.0},
    {80.0, 37.0}, {78.8, 37.3}, {77.8, 37.8}};
constexpr Point kGreatVictoria[] = {{123.5, -28.6}, {124.5, -27.4}, {126.5, -27.0}, {128.5, -26.7},
                                    {130.5, -26.9}, {132.5, -27.6}, {134.2, -28.4}, {134.6, -29.5},
                                    {133.5, -30.3}, {131.5, -30.4}, {129.5, -30.3}, {127.5, -30.2},
                                    {125.5, -30.0}, {124.0, -29.6}};
// The eastern side stops at 128.9 east, 0.2 degrees short of kTanami's western side at 129.1, so
// the neighbours stay apart.
constexpr Point kWesternDesert[] = {{120.5, -19.8}, {122.5, -18.6}, {124.5, -18.3}, {126.5, -18.5},
                                    {128.0, -19.2}, {128.9, -20.5}, {128.9, -23.0}, {128.5, -25.0},
                                    {127.5, -26.2}, {125.5, -26.3}, {123.5, -25.8}, {121.5, -25.3},
                                    {120.3, -24.2}, {120.6, -22.5}, {120.0, -21.0}};
constexpr Point kTanami[] = {{129.1, -18.5}, {130.5, -18.0}, {132.0, -18.6},
                             {133.3, -19.5}, {133.6, -20.8}, {133.0, -22.0},
                             {131.5, -22.6}, {130.0, -22.3}, {129.1, -21.5}};

// The usual bounds of regions that Natural Earth has only as fragments: the countries' land
// inside each ring is the region. Rings run out to sea where the region meets the coast.
constexpr Point kFloridaBounds[] = {{-83.95, 30.55}, {-79.0, 30.55}, {-79.0, 24.3}, {-83.95, 24.3}};
// Campeche, Yucatan and Quintana Roo, from the Laguna de Terminos to the Rio Hondo.
constexpr Point kYucatanBounds[] = {
    {-92.4, 18.7}, {-91.4, 17.8}, {-86.0, 17.8}, {-86.0, 22.5}, {-92.4, 22.5}};
// East of the Rift: Somalia, Djibouti and the Ogaden.
constexpr Point kHornBounds[] = {{41.6, 12.9}, {52.0, 12.9}, {52.0, -2.5}, {41.0, -2.5},
                                 {40.9, 4.0},  {40.2, 7.0},  {40.8, 9.0},  {41.9, 11.0}};
// South of the Kupa, Sava and Danube; west of the Bosporus and the Dardanelles, leaving the
// islands off Anatolia out and Crete in.
constexpr Point kBalkanBounds[] = {
    {13.4, 45.9},  {14.6, 45.8},  {15.2, 45.55}, {16.4, 45.45}, {17.0, 45.2},  {18.0, 45.1},
    {19.0, 44.95}, {20.4, 44.82}, {21.4, 44.75}, {22.4, 44.6},  {22.7, 44.2},  {23.0, 43.8},
    {24.0, 43.7},  {25.0, 43.65}, {26.0, 43.9},  {27.0, 44.1},  {27.9, 44.1},  {28.1, 44.5},
    {28.2, 45.2},  {29.7, 45.2},  {31.0, 45.2},  {31.0, 41.3},  {29.1, 41.25}, {28.95, 41.0},
    {27.5, 40.65}, {26.7, 40.35}, {26.2, 40.05}, {25.7, 39.8},  {25.7, 37.5},  {26.5, 36.0},
    {26.5, 34.5},  {19.0, 34.5},  {19.0, 39.5},  {18.0, 40.5},  {12.5, 44.5}};
// From the Commander Islands' strait to the isthmus at 60 degrees north.
constexpr Point kKamchatkaBounds[] = {{155.0, 50.5}, {164.2, 50.5}, {164.2, 57.0},
                                      {164.6, 59.9}, {159.0, 59.9}, {155.0, 57.0}};
// Sea on the west; on the east the foot of the Great Escarpment, from southern Angola to the
// Olifants River.
constexpr Point kNamibBounds[] = {
    {10.0, -13.5}, {12.9, -13.5}, {12.7, -15.5}, {12.6, -16.8}, {12.6, -18.0}, {13.1, -19.0},
    {13.7, -20.0}, {14.3, -21.0}, {14.9, -22.0}, {15.5, -23.0}, {15.8, -24.0}, {16.0, -25.0},
    {16.0, -26.0}, {16.1, -27.0}, {16.4, -28.0}, {16.9, -28.6}, {17.3, -29.5}, {17.7, -30.5},
    {18.1, -31.3}, {18.3, -31.8}, {10.0, -31.8}};
// Between the Pacific and the foot of the Andes, from Arica to Copiapo.
constexpr Point kAtacamaBounds[] = {{-72.0, -18.3}, {-69.9, -18.3}, {-69.6, -20.0}, {-69.3, -21.5},
                                    {-69.2, -23.0}, {-69.3, -24.5}, {-69.7, -26.0}, {-70.1, -27.5},
                                    {-70.6, -29.0}, {-70.9, -29.6}, {-72.0, -29.6}};
// Water rings: from the Strait of Gibraltar to the Levant, south of the Dardanelles (the
// Adriatic and Aegean are pieces of their own); the Black Sea with the Sea of Azov, north of
// the Bosporus.
constexpr Point kMediterraneanWater[] = {{-5.6, 34.5}, {-5.6, 36.6}, {0.0, 41.0},  {3.0, 43.8},
                                         {9.0, 44.8},  {13.0, 44.5}, {20.0, 42.0}, {24.0, 42.0},
                                         {26.0, 41.0}, {26.0, 40.1}, {29.0, 37.5}, {36.5, 37.5},
                                         {36.5, 31.0}, {33.0, 31.0}, {30.0, 30.5}, {10.0, 30.0}};
// A rectangle in degrees, from 56 north to the pole and once round the globe. The points at
// longitude 0 halve its long sides, so no edge spans more than 180 degrees. The ring alone would
// take in far too much, such as the Baltic and the North Sea; the seas listed in its row are there
// to be left out.
constexpr Point kArcticWater[] = {{-180.0, 56.0}, {0.0, 56.0}, {180.0, 56.0},
                                  {180.0, 90.0},  {0.0, 90.0}, {-180.0, 90.0}};
// The southern side has a step at 29.3 east. West of it the limit is 41.22 north, which stops
// short of the Bosporus; east of it the limit drops to 40.9 to take in the water along the
// Anatolian coast. Lowering the western part would let the strait in.
constexpr Point kBlackSeaWater[] = {{27.5, 41.22}, {29.3, 41.22}, {29.3, 40.9},
                                    {42.0, 40.9},  {42.0, 47.5},  {27.5, 47.5}};
// Natural Earth has only the stretch from Kingston to Cornwall; from Lake Ontario past Quebec
// to the estuary at Pointe-des-Monts.
constexpr Point kStLawrence[] = {{-76.45, 44.2}, {-76.2, 44.3},   {-75.79, 44.5}, {-75.3, 44.82},
                                 {-74.71, 45.0}, {-74.3, 45.2},   {-73.9, 45.4},  {-73.55, 45.52},
                                 {-73.3, 45.75}, {-73.1, 46.05},  {-72.85, 46.2}, {-72.55, 46.33},
                                 {-72.2, 46.5},  {-71.75, 46.65}, {-71.2, 46.82}, {-70.9, 46.95},
                                 {-70.5, 47.15}, {-70.0, 47.6},   {-69.6, 48.05}, {-68.8, 48.6},
                                 {-68.1, 49.0},  {-67.5, 49.2}};

// Starts on the Atlantic coast and runs clockwise: along the north to the Red Sea, down its shore
// and back west. The southern side keeps between 15 and 16.5 degrees north, where the Sahel
// begins. The row has a known area of 9.2 million km², so a shift of that long side shows up in
// the check.
constexpr Point kSahara[] = {
    {-17.0, 21.0}, {-16.0, 27.0}, {-13.0, 28.5}, {-9.0, 30.0},  {-3.0, 32.5},
    {3.0, 33.8},   {8.0, 34.0},   {10.0, 33.0},  {11.0, 32.0},  {15.0, 31.0},
    {20.0, 30.5},  {25.0, 31.0},  {29.0, 30.8},  {32.0, 30.0},  {33.5, 28.0},
    {35.0, 24.0},  {37.0, 21.0},  {37.0, 17.0},  {33.0, 15.5},  {25.0, 15.5},
    {15.0, 15.0},  {5.0, 16.0},   {-3.0, 16.0},  {-10.0, 16.5}, {-16.0, 16.0}};
// Ends at 52 degrees south, which leaves out Tierra del Fuego, as that island begins a little
// farther south. The western side follows the foot of the Andes near longitude -72.
constexpr Point kPatagonia[] = {
    {-69.5, -37.0}, {-62.5, -38.8}, {-62.2, -40.5}, {-65.0, -41.0}, {-65.0, -42.5}, {-64.0, -43.0},
    {-65.5, -45.0}, {-67.5, -46.5}, {-66.0, -47.5}, {-67.7, -49.5}, {-68.5, -50.5}, {-69.2, -52.0},
    {-71.5, -52.0}, {-72.2, -50.0}, {-71.8, -47.0}, {-71.6, -44.0}, {-71.8, -41.0}, {-71.0, -38.0}};
// Natural Earth's Southern Ocean starts at 61 degrees south; the game's reaches north to the
// open water below the southern capes: the water south of that line, round the world, which
// the three oceans give way to.
constexpr Point kSouthernOcean[] = {{-180.0, -56.5}, {0.0, -56.5}, {180.0, -56.5},
                                    {180.0, -85.0},  {0.0, -85.0}, {-180.0, -85.0}};

// Natural Earth has these ranges as a few scattered patches; these bands follow their main
// ridges. The Himalayas run east-west, so their band is widened north-south to read as a range.
constexpr Point kHimalayas[] = {
    {74.6, 36.2}, {76.0, 34.9}, {77.5, 33.5}, {79.0, 32.0}, {80.5, 31.1}, {82.0, 30.4},
    {83.5, 29.7}, {85.0, 29.4}, {86.5, 29.0}, {88.0, 28.8}, {89.5, 28.9}, {91.0, 29.1},
    {92.5, 28.9}, {94.0, 29.6}, {95.1, 30.6}, {95.1, 28.3}, {94.0, 27.3}, {92.5, 26.6},
    {91.0, 26.8}, {89.5, 26.6}, {88.0, 26.5}, {86.5, 26.7}, {85.0, 27.1}, {83.5, 27.4},
    {82.0, 28.1}, {80.5, 28.8}, {79.0, 29.7}, {77.5, 31.2}, {76.0, 32.6}, {74.6, 33.9}};
// The first twelve points go south along the eastern flank, the other twelve come back north along
// the western one, at the same latitudes in reverse. Opposite points thus give the band's width:
// at 60 north it runs from 58.3 to 60.1 east, 1.8 degrees or about 100 km. Move points in pairs to
// shift the ridge without changing the width.
constexpr Point kUralMountains[] = {
    {67.1, 68.4}, {65.9, 67.5}, {64.0, 66.3}, {61.5, 65.0}, {60.6, 63.5}, {60.1, 62.0},
    {60.1, 60.0}, {60.4, 58.0}, {60.3, 56.0}, {59.8, 54.5}, {59.4, 53.0}, {59.4, 51.5},
    {57.6, 51.5}, {57.2, 53.0}, {57.4, 54.5}, {58.1, 56.0}, {58.4, 58.0}, {58.3, 60.0},
    {58.3, 62.0}, {58.6, 63.5}, {59.5, 65.0}, {62.0, 66.3}, {64.1, 67.5}, {65.5, 68.4}};
// Built like the Urals, with twenty points down the eastern flank and twenty back up the western
// one at matching latitudes. The width varies with the range: 4 degrees of longitude at 18.5 south
// (-69.8 to -65.8), 2 degrees at 33 south (-71.0 to -69.0).
constexpr Point kAndes[] = {
    {-69.2, 9.8},   {-71.6, 7.5},   {-73.6, 5.0},   {-76.0, 2.0},   {-77.6, -1.0},  {-78.1, -4.5},
    {-76.7, -8.5},  {-74.0, -12.0}, {-69.7, -15.5}, {-65.8, -18.5}, {-65.3, -22.5}, {-67.0, -26.5},
    {-68.6, -30.0}, {-69.0, -33.0}, {-69.9, -37.0}, {-70.8, -41.0}, {-71.5, -45.0}, {-72.4, -49.0},
    {-72.0, -52.0}, {-69.9, -54.5}, {-71.1, -54.5}, {-73.6, -52.0}, {-74.0, -49.0}, {-73.1, -45.0},
    {-72.4, -41.0}, {-71.7, -37.0}, {-71.0, -33.0}, {-71.0, -30.0}, {-70.2, -26.5}, {-69.3, -22.5},
    {-69.8, -18.5}, {-73.3, -15.5}, {-76.6, -12.0}, {-78.5, -8.5},  {-79.9, -4.5},  {-79.4, -1.0},
    {-78.0, 2.0},   {-76.4, 5.0},   {-73.4, 7.5},   {-70.8, 9.8}};
// This range runs east-west, so here opposite points share a longitude: fifteen go east along the
// northern flank and fifteen return along the southern one. At longitude -5 the band reaches from
// 31.5 to 32.9 north, 1.4 degrees or about 155 km.
constexpr Point kAtlasMountains[] = {
    {-9.6, 31.2}, {-8.0, 31.7}, {-6.5, 32.3}, {-5.0, 32.9}, {-3.5, 33.3}, {-2.0, 33.6},
    {-0.5, 33.6}, {1.0, 34.3},  {2.5, 34.9},  {4.0, 35.4},  {5.5, 35.8},  {6.8, 36.0},
    {8.3, 36.2},  {9.3, 36.6},  {10.2, 37.0}, {10.2, 35.6}, {9.3, 35.2},  {8.3, 34.8},
    {6.8, 34.6},  {5.5, 34.4},  {4.0, 34.0},  {2.5, 33.5},  {1.0, 32.9},  {-0.5, 32.2},
    {-2.0, 32.2}, {-3.5, 31.9}, {-5.0, 31.5}, {-6.5, 30.9}, {-8.0, 30.3}, {-9.6, 29.8}};

constexpr GeoBox kMetropolitanFrance{-5.5, 41.0, 10.0, 51.5};
constexpr GeoBox kMainlandNorway{4.0, 57.5, 32.0, 71.5};
constexpr GeoBox kEuropeanNetherlands{3.0, 50.5, 7.5, 54.0};
constexpr GeoBox kMainlandEcuador{-82.0, -5.5, -75.0, 2.0};
constexpr GeoBox kIberia{-10.0, 35.9, 3.4, 44.0};
constexpr GeoBox kScandinavia{4.0, 55.0, 32.0, 71.5};
constexpr GeoBox kAsianTurkey{28.5, 35.5, 45.0, 42.5};
constexpr GeoBox kWorld{-180.0, -90.0, 180.0, 90.0};
// The Nile from where it leaves Lake Victoria: Natural Earth also draws it across the lake
// to the Kagera's mouth.
constexpr GeoBox kNileBelowLakeVictoria{28.0, 0.2, 36.0, 32.0};

// Islands far from their country's mainland that a map names as its own. The Aleutians west
// of the date line lie beyond the map's seam, at its other edge.
constexpr GeoBox kHawaiiAndAleutians[] = {
    {-161.0, 18.5, -154.5, 22.5}, {172.0, 51.0, 180.0, 55.0}, {-180.0, 51.0, -165.0, 55.0}};
constexpr GeoBox kKaliningradAndFranzJosefLand[] = {{19.5, 54.3, 23.0, 55.4},
                                                    {44.0, 79.5, 66.0, 82.5}};
constexpr GeoBox kCanaries[] = {{-18.5, 27.5, -13.0, 29.5}};
constexpr GeoBox kMadeiraAndAzores[] = {{-17.5, 32.5, -16.0, 33.3}, {-31.5, 36.8, -24.5, 40.0}};
constexpr GeoBox kChathamIslands[] = {{-177.0, -44.5, -175.5, -43.5}};

// Countries are mode 0, and theirs are the rows that carry a flag. Codes joined by "|" make one
// area of several features, as "SOM|SOL" does for index 40.
AreaRow country(int index, std::string_view codes, std::string_view flag,
                std::optional<GeoBox> keep = std::nullopt) {
    // Values go in by position, so a member added to AreaRow before keep shifts them here and in
    // the other braced rows. The members after keep (within, without, knownArea) take their
    // defaults.
    return {0, index, S::Country, codes, {}, flag, keep};
}

/// A country with outlying parts of its own kept, however small and far.
AreaRow countryWith(int index, std::string_view codes, std::string_view flag,
                    std::span<const GeoBox> outlying) {
    AreaRow row = country(index, codes, flag);
    row.outlying = outlying;
    return row;
}

// The names are stored letter for letter: nothing here trims or folds them, so the double space in
// "Amu  Darya" and the capitals in "ALPS" reach the lookup as written. Pass string literals, since
// a view of a temporary string would dangle once the table is built.
AreaRow named(int mode, int index, AreaSource source, std::string_view names) {
    return {mode, index, source, names, {}, {}, std::nullopt};
}

/// A region made of the features' land (or a Water row's sea) within its usual bounds, checked
/// against its real area when that is known (non-zero).
AreaRow bounded(int mode, int index, AreaSource source, std::string_view features,
                std::span<const Point> within, double knownArea) {
    // What features means depends on the source. For Country they are the lands to cut to the
    // ring; for Water they are the seas to take away from the water inside it, as the
    // Mediterranean's row does with the Adriatic and the Aegean.
    AreaRow row{mode, index, source, features, {}, {}, std::nullopt};
    row.within = within;
    row.knownArea = knownArea;
    return row;
}

/// The row with the real region's area (km²), which the bake checks its shape against.
AreaRow known(AreaRow row, double km2) {
    // Changes this one member of its own copy, so it can wrap any other helper, or a braced row,
    // in whatever order. The figure must be for the piece as cut: the Mediterranean's is 2.15
    // million km², not 2.5, because two of its seas are separate pieces.
    row.knownArea = km2;
    return row;
}

/// The row with a neighbour's outline left out of its shape.
AreaRow apartFrom(AreaRow row, std::span<const Point> neighbour) {
    // Holds one outline only: a second call on the same row would replace the first neighbour, not
    // add to it.
    row.without = neighbour;
    return row;
}

/// The row with its parts outside the box left out.
AreaRow keptWithin(AreaRow row, GeoBox box) {
    row.keep = box;
    return row;
}

// The cut uses the same ring that bounds the Southern Ocean's own row, index 24 of mode 2. Both
// sides of the border at 56.5 south thus come from one array, and moving it can't open a gap or an
// overlap between the four pieces.
AreaRow ocean(int index, std::string_view names) {
    return apartFrom(named(2, index, S::Marine, names), kSouthernOcean);
}

// The source decides how the points are to be read: Line as an open course, Outline as a ring,
// Summit as a single point. The names stay empty, as there is no feature to look up.
AreaRow traced(int mode, int index, AreaSource source, std::span<const Point> coordinates) {
    return {mode, index, source, {}, coordinates, {}, std::nullopt};
}

const std::vector<AreaRow>& rows() {
    static const std::vector<AreaRow> table = {
        countryWith(0, "RUS", "ru", kKaliningradAndFranzJosefLand),
        country(1, "CAN", "ca"),
        country(2, "CHN", "cn"),
        countryWith(3, "USA", "us", kHawaiiAndAleutians),
        country(4, "BRA", "br"),
        country(5, "AUS", "au"),
        country(6, "IND", "in"),
        country(7, "ARG", "ar"),
        country(8, "KAZ", "kz"),
        country(9, "DZA", "dz"),
        country(10, "COD", "cd"),
        country(11, "SAU", "sa"),
        country(12, "MEX", "mx"),
        country(13, "IDN", "id"),
        country(14, "SDN", "sd"),
        country(15, "LBY", "ly"),
        country(16, "IRN", "ir"),
        country(17, "MNG", "mn"),
        country(18, "PER", "pe"),
        country(19, "TCD", "td"),
        country(20, "NER", "ne"),
        country(21, "AGO", "ao"),
        country(22, "MLI", "ml"),
        country(23, "ZAF", "za"),
        country(24, "COL", "co"),
        country(25, "ETH", "et"),
        country(26, "BOL", "bo"),
        country(27, "MRT", "mr"),
        country(28, "EGY", "eg"),
        country(29, "TZA", "tz"),
        country(30, "NGA", "ng"),
        country(31, "VEN", "ve"),
        country(32, "PAK", "pk"),
        country(33, "NAM", "na"),
        country(34, "MOZ", "mz"),
        country(35, "TUR", "tr"),
        country(36, "CHL", "cl"),
        country(37, "ZMB", "zm"),
        country(38, "MMR", "mm"),
        country(39, "AFG", "af"),
        country(40, "SOM|SOL", "so"),
        country(41, "CAF", "cf"),
        country(42, "SDS", "ss"),
        country(43, "UKR", "ua"),
        country(44, "MDG", "mg"),
        country(45, "KEN", "ke"),
        country(46, "BWA", "bw"),
        country(47, "FRA", "fr", kMetropolitanFrance),
        country(48, "YEM", "ye"),
        country(49, "THA", "th"),
        countryWith(50, "ESP", "es", kCanaries),
        country(51, "TKM", "tm"),
        country(52, "CMR", "cm"),
        country(53, "PNG", "pg"),
        country(54, "SWE", "se"),
        country(55, "UZB", "uz"),
        country(56, "MAR", "ma"),
        country(57, "IRQ", "iq"),
        country(58, "PRY", "py"),
        country(59, "ZWE", "zw"),
        country(60, "NOR", "no", kMainlandNorway),
        country(61, "JPN", "jp"),
        country(62, "DEU", "de"),
        country(63, "COG", "cg"),
        country(64, "FIN", "fi"),
        country(65, "MYS", "my"),
        country(66, "VNM", "vn"),
        country(67, "CIV", "ci"),
        country(68, "POL", "pl"),
        country(69, "OMN", "om"),
        country(70, "ITA", "it"),
        country(71, "PHL", "ph"),
        country(72, "ECU", "ec", kMainlandEcuador),
        country(73, "BFA", "bf"),
        countryWith(74, "NZL", "nz", kChathamIslands),
        country(75, "GAB", "ga"),
        country(76, "SAH", "eh"),
        country(77, "GIN", "gn"),
        country(78, "GBR", "gb"),
        country(79, "UGA", "ug"),
        country(80, "GHA", "gh"),
        country(81, "ROU", "ro"),
        country(82, "LAO", "la"),
        country(83, "GUY", "gy"),
        country(84, "BLR", "by"),
        country(85, "KGZ", "kg"),
        country(86, "SEN", "sn"),
        country(87, "SYR", "sy"),
        country(88, "KHM", "kh"),
        country(89, "URY", "uy"),
        country(90, "SUR", "sr"),
        country(91, "TUN", "tn"),
        country(92, "BGD", "bd"),
        country(93, "NPL", "np"),
        country(94, "TJK", "tj"),
        country(95, "GRC", "gr"),
        country(96, "NIC", "ni"),
        country(97, "ERI", "er"),
        country(98, "PRK", "kp"),
        country(99, "MWI", "mw"),
        country(100, "BEN", "bj"),
        country(101, "HND", "hn"),
        country(102, "LBR", "lr"),
        country(103, "BGR", "bg"),
        country(104, "CUB", "cu"),
        country(105, "GTM", "gt"),
        country(106, "ISL", "is"),
        country(107, "KOR", "kr"),
        country(108, "HUN", "hu"),
        countryWith(109, "PRT", "pt", kMadeiraAndAzores),
        country(110, "LKA", "lk"),
        country(111, "PAN", "pa"),
        country(112, "NLD", "nl", kEuropeanNetherlands),
        country(113, "CHE", "ch"),
        country(114, "SGP", "sg"),

        // Each ocean with its marginal seas that are no pieces of their own.
        ocean(0, "NORTH PACIFIC OCEAN|SOUTH PACIFIC OCEAN|Gulf of Alaska|Cook Inlet|"
                 "Golfo de California|Golfo de Panamá|Philippine Sea|East China Sea|Yellow Sea|"
                 "Bo Hai|Taiwan Strait|Luzon Strait|Korea Strait|Inner Sea|Gulf of Thailand|"
                 "Gulf of Tonkin|Celebes Sea|Sulu Sea|Molucca Sea|Banda Sea|Ceram Sea|Java Sea|"
                 "Makassar Strait|Arafura Sea|Gulf of Carpentaria|Bismarck Sea|Solomon Sea|"
                 "Coral Sea|Great Barrier Reef|Tasman Sea|Bay of Plenty"),
        ocean(1, "NORTH ATLANTIC OCEAN|SOUTH ATLANTIC OCEAN|Sargasso Sea|Straits of Florida|"
                 "Chesapeake Bay|Gulf of Maine|Bay of Fundy|Gulf of St. Lawrence|Labrador Sea|"
                 "Davis Strait|Hudson Strait|Ungava Bay|Bay of Biscay|English Channel|"
                 "Irish Sea|Bristol Channel|Inner Seas|Gulf of Guinea|Golfo San Jorge|"
                 "Drake Passage|Scotia Sea|Strait of Gibraltar"),
        ocean(2, "INDIAN OCEAN|Mozambique Channel|Gulf of Aden|Gulf of Oman|Gulf of Kutch|"
                 "Laccadive Sea|Gulf of Mannar|Andaman Sea|Strait of Malacca|"
                 "Strait of Singapore|Timor Sea|Great Australian Bight"),
        named(2, 3, S::Marine, "Sea of Japan"),
        named(2, 4, S::Marine, "South China Sea"),
        named(2, 5, S::Marine, "Sea of Okhotsk|Shelikhova Gulf"),
        named(2, 6, S::Marine, "Bering Sea|Bristol Bay"),
        // Natural Earth leaves the East Siberian Sea and Foxe Basin out of every sea: the
        // Arctic is all the water round the pole but for the seas of other pieces and oceans.
        bounded(2, 7, S::Water,
                "NORTH ATLANTIC OCEAN|Labrador Sea|Davis Strait|Hudson Strait|Ungava Bay|"
                "Hudson Bay|James Bay|North Sea|Inner Seas|Baltic Sea|Gulf of Bothnia|"
                "Gulf of Finland|Bering Sea|Bristol Bay|Gulf of Alaska|Cook Inlet|"
                "NORTH PACIFIC OCEAN|Sea of Okhotsk|Shelikhova Gulf",
                kArcticWater, 0),
        traced(2, 8, S::Line, kKielCanal),
        // 2.5 million km² with the Adriatic and the Aegean, which are pieces of their own.
        bounded(2, 9, S::Water, "Adriatic Sea|Aegean Sea", kMediterraneanWater, 2'150'000),
        named(2, 10, S::Marine, "Adriatic Sea"),
        named(2, 11, S::Marine, "Aegean Sea"),
        named(2, 12, S::Marine, "North Sea"),
        named(2, 13, S::Marine, "Baltic Sea|Gulf of Bothnia|Gulf of Finland"),
        bounded(2, 14, S::Water, "", kBlackSeaWater, 475'000),
        named(2, 15, S::Marine, "Persian Gulf"),
        named(2, 16, S::Marine, "Red Sea"),
        named(2, 17, S::Marine, "Arabian Sea"),
        named(2, 18, S::Marine, "Bay of Bengal"),
        named(2, 19, S::Marine, "Caribbean  Sea|Gulf of Honduras"),
        named(2, 20, S::Marine, "Gulf of Mexico|Bahía de Campeche"),
        named(2, 21, S::Marine, "Hudson Bay|James Bay"),
        named(2, 22, S::River, "Panama Canal"),
        named(2, 23, S::River, "Suez Canal"),
        bounded(2, 24, S::Water, "", kSouthernOcean, 0),

        named(3, 0, S::River, "Amur"),
        named(3, 1, S::River, "Yellow|Huang"),
        named(3, 2, S::River, "Yangtze|Tongtian"),
        named(3, 3, S::River, "Mekong"),
        named(3, 4, S::River, "Ganges"),
        named(3, 5, S::River, "Indus"),
        named(3, 6, S::River, "Tigris|Dicle"),
        named(3, 7, S::River, "Euphrates|Firat|Al Furat"),
        keptWithin(named(3, 8, S::River, "Nile|White Nile|Mountain Nile|Albert Nile|Victoria Nile"),
                   kNileBelowLakeVictoria),
        named(3, 9, S::River, "Danube"),
        named(3, 10, S::River, "Rhine|Rhein"),
        named(3, 11, S::River, "Mississippi"),
        traced(3, 12, S::Line, kStLawrence),
        named(3, 13, S::River, "Amazonas"),
        named(3, 14, S::Marine, "Río de la Plata"),
        named(3, 15, S::River, "Thames"),
        named(3, 16, S::River, "Ebro"),
        named(3, 17, S::River, "Niger"),
        named(3, 18, S::River, "Congo"),
        named(3, 19, S::River, "Volga"),
        named(3, 20, S::River, "Ob"),
        named(3, 21, S::River, "Yenisey|Verkhniy Yenisey|Malyy Yenisey"),
        named(3, 22, S::River, "Lena"),
        named(3, 23, S::River, "Amu  Darya"),
        named(3, 24, S::River, "Syr  Darya"),
        named(3, 25, S::River, "Ayeyarwady"),
        named(3, 26, S::River, "Chao Phraya"),
        named(3, 27, S::River, "Hong"),
        traced(3, 28, S::Line, kChuRiver),
        named(3, 29, S::River, "Rio Grande"),

        named(4, 0, S::Lake, "Lake Superior"),
        named(4, 1, S::Lake, "Lake Michigan"),
        named(4, 2, S::Lake, "Lake Huron"),
        named(4, 3, S::Lake, "L. Erie"),
        named(4, 4, S::Lake, "L. Ontario"),
        named(4, 5, S::Lake, "Great Bear Lake"),
        named(4, 6, S::Lake, "Great Slave Lake"),
        named(4, 7, S::Lake, "Lake Baikal"),
        named(4, 8, S::Marine, "Caspian Sea"),
        named(4, 9, S::Lake, "Dead Sea"),
        named(4, 10, S::Lake, "Lake Victoria"),
        named(4, 11, S::Lake, "Lago Titicaca"),
        named(4, 12, S::Lake, "Lake Tanganyika"),
        named(4, 13, S::Lake, "Lake Malawi"),
        named(4, 14, S::Lake, "Lake Ladoga"),
        named(4, 15, S::Lake, "Qinghai Hu"),
        named(4, 16, S::Lake, "Lago de Nicaragua"),

        known(named(5, 0, S::Region, "KOREA"), 220'800),
        named(5, 1, S::Region, "Liaodong Pen."),
        named(5, 2, S::Region, "Shandong Pen."),
        bounded(5, 3, S::Country, "RUS", kKamchatkaBounds, 270'000),
        known(named(5, 4, S::Region, "MALAY PENINSULA"), 242'000),
        known({5, 5, S::Country, "IND|PAK|BGD|NPL|BTN", {}, {}, kWorld}, 4'400'000),
        known({5, 6, S::Country, "SAU|YEM|OMN|ARE|QAT|KWT", {}, {}, kWorld}, 3'237'500),
        known(traced(5, 7, S::Outline, kSinaiPeninsula), 60'000),
        bounded(5, 8, S::Country, "SOM|SOL|DJI|ETH", kHornBounds, 900'000),
        known({5, 9, S::Country, "TUR", {}, {}, kAsianTurkey}, 756'000),
        bounded(5, 10, S::Country, "ALB|BIH|BGR|GRC|KOS|MNE|MKD|SRB|HRV|SVN|ROU|TUR", kBalkanBounds,
                490'000),
        known(named(5, 11, S::Region, "CRIMEA"), 27'000),
        traced(5, 12, S::Outline, kItalianPeninsula),
        known({5, 13, S::Country, "ESP|PRT|AND", {}, {}, kIberia}, 583'000),
        known({5, 14, S::Country, "NOR|SWE", {}, {}, kScandinavia}, 750'000),
        known(named(5, 15, S::Region, "Nova Scotia"), 45'000),
        named(5, 16, S::Region, "ALASKA PENINSULA"),
        bounded(5, 17, S::Country, "USA", kFloridaBounds, 110'000),
        known(named(5, 18, S::Region, "BAJA CALIFORNIA"), 143'400),
        bounded(5, 19, S::Country, "MEX", kYucatanBounds, 142'000),

        traced(6, 0, S::Outline, kHimalayas),
        traced(6, 1, S::Outline, kUralMountains),
        named(6, 2, S::Region, "ALPS"),
        named(6, 3, S::Region, "PYRENEES"),
        named(6, 4, S::Region, "KJØLEN MOUNTAINS"),
        named(6, 5, S::Region, "ROCKY MOUNTAINS"),
        named(6, 6, S::Region, "APPALACHIAN MTS."),
        traced(6, 7, S::Outline, kAndes),
        named(6, 8, S::Region, "GREAT DIVIDING RANGE"),
        traced(6, 9, S::Outline, kAtlasMountains),
        named(6, 10, S::Peak, "Mt. Everest"),
        named(6, 11, S::Peak, "K2"),
        traced(6, 12, S::Summit, kKangchenjunga),
        named(6, 13, S::Peak, "Cerro Aconcagua"),
        named(6, 14, S::Peak, "Denali"),
        named(6, 15, S::Peak, "Mt. Kilimanjaro"),
        named(6, 16, S::Peak, "Gora Elbrus"),
        named(6, 17, S::Peak, "Mt. Blanc"),
        named(6, 18, S::Peak, "Matterhorn"),
        named(6, 19, S::Peak, "Fuji"),

        known(traced(7, 0, S::Outline, kSahara), 9'200'000),
        known(named(7, 1, S::Region, "KALAHARI DESERT"), 900'000),
        bounded(7, 2, S::Country, "AGO|NAM|ZAF", kNamibBounds, 130'000),
        known(named(7, 3, S::Region, "RUB’ AL KHALI"), 650'000),
        traced(7, 4, S::Outline, kSinaiDesert),
        known(named(7, 5, S::Region, "GOBI DESERT"), 1'295'000),
        known(traced(7, 6, S::Outline, kTaklamakan), 337'000),
        known(traced(7, 7, S::Outline, kGurbantunggut), 48'800),
        known(traced(7, 8, S::Outline, kGreatVictoria), 348'750),
        known(traced(7, 9, S::Outline, kWesternDesert), 552'500),
        known(traced(7, 10, S::Outline, kTanami), 184'500),
        known(traced(7, 11, S::Outline, kPatagonia), 673'000),
        bounded(7, 12, S::Country, "CHL", kAtacamaBounds, 105'000),
        known(traced(7, 13, S::Outline, kMojave), 124'000),
        known(apartFrom(named(7, 14, S::Region, "GREAT BASIN"), kMojave), 492'000),
        known(named(7, 15, S::Region, "CHIHUAHUAN DESERT"), 362'000),
        known(named(7, 16, S::Region, "SONORAN DESERT"), 260'000),
    };
    return table;
}

} // namespace

// Gives the rows in table order, by mode and then by index, as a view without a copy.
std::span<const AreaRow> areaRows() {
    return rows();
}

// Finds the row by a linear search over the 244 entries, and returns a reference into the static
// table, which callers may keep.
const AreaRow& areaRow(int mode, int index) {
    // The search uses the key that baseArea gives, not the arguments. A mode without rows of its
    // own can therefore be answered only if baseArea leads to one that has them.
    const content::AreaKey key = content::baseArea(mode, index);
    for (const AreaRow& row : rows()) {
        if (row.mode == key.mode && row.index == key.index) {
            return row;
        }
    }
    // The message names the mode and index asked for, which can differ from the key that was
    // searched.
    throw std::out_of_range("no area row for mode " + std::to_string(mode) + " index " +
                            std::to_string(index));
}

} // namespace bake
