// The asset baker: reads Natural Earth and the area table, writes assets/ and the target
// points source. Usage: terragrid_bake --root REPO [--geodata DIR] [--preview DIR]
#include "AppIcons.h"
#include "AreaPlacement.h"
#include "AssetFolder.h"
#include "Credits.h"
#include "FitReport.h"
#include "FlagAtlas.h"
#include "FontSubset.h"
#include "GeoData.h"
#include "PictureBake.h"
#include "Preview.h"
#include "ShapeChecks.h"
#include "SoundBake.h"
#include "TargetPointsSource.h"
#include "content/AreaCatalogue.h"

#include <fstream>
#include <iostream>
#include <map>

using namespace bake;

namespace {

// Takes the arguments two at a time as a name and its value, so their order is free and a repeated
// name keeps its last value. A last name without a value is dropped: with only "--root" given,
// argc is 2, the loop never runs, and main prints the usage line.
std::map<std::string, std::string> parseArguments(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) {
        args[argv[i]] = argv[i + 1];
    }
    return args;
}

AreaShape millerShape(const GeoData& geo, const AreaRow& row) {
    return pieceInMillerPlane(geo.areaShape(row), row);
}

// The shapes of a mode are pushed in catalogue order, so a shape's position is the area's index
// within its mode.
ModeShapes millerShapes(const GeoData& geo) {
    ModeShapes shapes;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        // A mode that takes its areas from another gets no shapes of its own here, which keeps
        // shared areas from being built twice.
        if (content::modeInfo(mode).areasOf != mode) {
            continue;
        }
        for (int i = 0; i < content::areaCount(mode); ++i) {
            shapes[static_cast<std::size_t>(mode)].push_back(millerShape(geo, areaRow(mode, i)));
        }
    }
    return shapes;
}

} // namespace

// Exits with 0 on success, 1 when a step throws and 2 when the root is not given.
int main(int argc, char** argv) {
    try {
        auto args = parseArguments(argc, argv);
        if (!args.contains("--root")) {
            std::cerr << "usage: terragrid_bake --root REPO [--geodata DIR] [--preview DIR]\n";
            return 2;
        }
        const std::filesystem::path root = args["--root"];
        const std::filesystem::path geodata = args.contains("--geodata")
                                                  ? std::filesystem::path(args["--geodata"])
                                                  : root / ".." / "shared" / "geodata";

        const GeoData geo = GeoData::load(geodata);
        const ModeShapes shapes = millerShapes(geo);
        // Every fault is printed before the throw, so one run shows them all, and the throw comes
        // before the target points source is opened for writing.
        const std::vector<std::string> faults = shapeFaults(geo, shapes, std::cout);
        for (const std::string& fault : faults) {
            std::cerr << "shape fault: " << fault << "\n";
        }
        if (!faults.empty()) {
            throw std::runtime_error(std::to_string(faults.size()) + " shape faults");
        }
        const TargetFit fit = placeTargets(shapes);
        printFitReport(std::cout, fit, shapes);

        // The temporary stream closes at the end of this statement. Binary mode keeps line ends
        // the same on each platform.
        std::ofstream(root / "src" / "content" / "AreaTargetPoints.cpp", std::ios::binary)
            << targetPointsSource(fit.points);

        AssetFolder assets(root / "assets");
        const BakedPictures pictures = bakePictures(assets, geo, shapes, fit);
        bakeFlags(assets,
                  root / "tools" / "bake" / "node_modules" / "flag-icons" / "flags" / "4x3");
        bakeSounds(assets);
        bakeFont(assets, root);
        bakeCredits(assets);
        bakeAppIcons(assets, pictures.hint);
        // Stays after all the steps that are handed the asset folder; a new one belongs above it.
        assets.writeManifest();
        if (args.contains("--preview")) {
            renderPreviews(args["--preview"], pictures, fit);
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "bake failed: " << e.what() << "\n";
        return 1;
    }
}
