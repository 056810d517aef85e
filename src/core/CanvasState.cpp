/*
 * Defines the state that the canvas objects share and puts it back as it was at program start.
 * ResetToProgramStart() repeats the initial values by hand, then has the other classes that keep
 * state of their own do the same. A new static member, or a changed initial value, therefore needs
 * the same change in that method.
 */
#include "core/canvas.h"

#include "core/ControlFade.h"
#include "core/GameReview.h"
#include "core/GameTally.h"
#include "core/KnownMap.h"
#include "core/LearningClock.h"
#include "core/RecordBook.h"
#include "core/secondaudio.h"

using engine::ComponentRef;
using engine::ObjectRef;
using engine::Vec3;

ObjectRef canvas::CanvasSetting;
ObjectRef canvas::CanvasMenu;
ObjectRef canvas::CanvasMap;
ObjectRef canvas::Map_red_ParentTran;
ObjectRef canvas::CanvasTitle;
const Vec3 canvas::CanvasOri{632, 213, -5};
ComponentRef<engine::SpriteDisplay> canvas::MapParent;
ComponentRef<engine::SpriteDisplay> canvas::MapFlag;
const Vec3 canvas::MapOri{572, 192, 0};
// Copies MapOri, which has to be defined above it, as the statics of one file are initialised in
// the order of their definitions.
Vec3 canvas::MapNew = canvas::MapOri;
Vec3 canvas::PieceStartPoint{400, 0, 1};
const float canvas::CardScale = 64;
const float canvas::ConstScale = 50;
float canvas::Scale = 50;
// The size is fixed for all modes, so an index into it has to stay below 115.
std::array<bool, 115> canvas::success{};
std::vector<ComponentRef<engine::TextLabel>> canvas::CountryLebels;
float canvas::worldScreenHeightHalf = 0;
float canvas::worldScreenWidthHalf = 0;
std::string canvas::SavePath;
std::unique_ptr<userData> canvas::scoreObj;
// The record as last read or written, which SaveXml() compares with; while it is empty, the whole
// record is written.
std::optional<userData> canvas::savedScoreObj;
ComponentRef<canvas> canvas::instance;
float canvas::runTime = 0;
std::vector<int> canvas::IndexList;
// A negative value stops the clock in TimeCount().
int canvas::CurrentCountry = 0;
ObjectRef canvas::mapgrid;
ObjectRef canvas::spotTemp;
std::vector<ObjectRef> canvas::Spots;
int canvas::CandidateIndex = 0;
bool canvas::CandidateDragged = false;
float canvas::LabelsScale = 0;
Vec3 canvas::LabelsPan;
std::vector<canvas::LaidName> canvas::LaidNames;
std::vector<ObjectRef> canvas::LeaderLines;
ComponentRef<engine::SpriteDisplay> canvas::clickBack;
int canvas::PiecesCount = 0;

canvas::canvas() {
    // start() schedules the operation by this name, so the two strings must stay equal.
    defineOperation("TimeCount", [this] { TimeCount(); });
}

void canvas::ResetToProgramStart() {
    CanvasSetting = CanvasMenu = CanvasMap = Map_red_ParentTran = CanvasTitle = {};
    MapParent = MapFlag = clickBack = {};
    MapNew = MapOri;
    Scale = 50;
    success.fill(false);
    CountryLebels.clear();
    worldScreenHeightHalf = worldScreenWidthHalf = 0;
    PieceStartPoint = {400, 0, 1};
    SavePath.clear();
    // With scoreObj empty, the next setUp() loads the files again. The saved copy goes with it, so
    // that a new record is not compared with an old one.
    scoreObj.reset();
    savedScoreObj.reset();
    instance = {};
    runTime = 0;
    IndexList.clear();
    CurrentCountry = 0;
    mapgrid = spotTemp = {};
    Spots.clear();
    CandidateIndex = 0;
    CandidateDragged = false;
    LabelsScale = 0;
    LabelsPan = {};
    LaidNames.clear();
    LeaderLines.clear();
    PiecesCount = 0;
    secondaudio::ResetToProgramStart();
    RecordBook::ResetToProgramStart();
    // Gives faded controls their opacity back before the list of them is emptied.
    ControlFade::Reset();
    GameTally::ResetToProgramStart();
    LearningClock::ResetToProgramStart();
    GameReview::ResetToProgramStart();
    KnownMap::ResetToProgramStart();
}
