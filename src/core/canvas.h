#pragma once

#include "core/userData.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRef.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"
#include "engine/Vec.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class GameKind;

/// The behaviour of each of the four screen objects, and the game's whole shared state.
class canvas : public engine::Behaviour {
  public:
    canvas();

    static engine::ObjectRef CanvasSetting;
    static engine::ObjectRef CanvasMenu;
    /// The map screen; candidate pieces are its children.
    static engine::ObjectRef CanvasMap;
    /// The first object tagged "map_red"; hidden while the hint is held.
    static engine::ObjectRef Map_red_ParentTran;
    static engine::ObjectRef CanvasTitle;
    /// Where the screens are put, and the centre of the placement rectangle.
    static const engine::Vec3 CanvasOri;
    /// The map picture; placed pieces and markers are its children.
    static engine::ComponentRef<engine::SpriteDisplay> MapParent;
    /// The display of the map screen's child "Flag".
    static engine::ComponentRef<engine::SpriteDisplay> MapFlag;
    /// The map picture's world position at each game start, and the fixed point of zoom.
    static const engine::Vec3 MapOri;
    /// The map picture's current world position (its pan).
    static engine::Vec3 MapNew;
    /// Local position (within the map screen) of each new candidate piece: on the right
    /// edge of the visible screen, measured with the visible extent.
    static engine::Vec3 PieceStartPoint;
    /// The candidate's scale while it rests on its card, at interface scale 1: one size on
    /// screen at every zoom.
    static const float CardScale;
    /// The zoom at each game start and at which target points are given.
    static const float ConstScale;
    /// The current zoom of the map picture and the candidate.
    static float Scale;
    /// Per area index: placed in the current game.
    static std::array<bool, 115> success;
    /// The map's name labels, by area index.
    static std::vector<engine::ComponentRef<engine::TextLabel>> CountryLebels;
    static float worldScreenHeightHalf;
    static float worldScreenWidthHalf;
    static std::string SavePath;
    /// The settings record in force; none before the first set-up.
    static std::unique_ptr<userData> scoreObj;
    /// The save record as this program last read or wrote it: a save writes only the
    /// fields changed since, so another copy of the game's changes to the others stay.
    static std::optional<userData> savedScoreObj;
    /// The canvas whose set-up ran last.
    static engine::ComponentRef<canvas> instance;
    /// Seconds counted in the current game.
    static float runTime;
    /// The deck: the current game's area indices in shuffled order.
    static std::vector<int> IndexList;
    /// Position in the deck of the current candidate; -1 once the game is complete.
    static int CurrentCountry;
    /// The current candidate piece; none after the last one.
    static engine::ObjectRef mapgrid;
    static engine::ObjectRef spotTemp;
    /// The markers by area index, in the modes that show them (none for a placed area once
    /// it lost its marker).
    static std::vector<engine::ObjectRef> Spots;
    /// The area index of the current candidate.
    static int CandidateIndex;
    /// The picture of the candidate's card, on which it rests until it is dragged.
    static constexpr const char* CardPicture = "grab";
    /// Whether the candidate rests on its card, or is on its way back to it.
    static bool CandidateOnCard();
    /// True while the candidate is dragged and drawn at the map's scale.
    static bool CandidateDragged;
    /// The candidate piece's own sprite display.
    static engine::ComponentRef<engine::SpriteDisplay> clickBack;
    /// The number of areas in the current game's mode.
    static int PiecesCount;

    // Start-up and timer.
    /// Set-up: restores or makes the save record (first set-up only), measures the visible
    /// extent and builds the language tables.
    void setUp() override;
    /// Start: binds this screen by its upper-cased name and writes its texts.
    void start() override;
    /// Each frame: on the title screen, its line stays off the menu, whose title shows the
    /// game's name larger; on the map screen, controls under a dragged piece fade.
    void onFrame() override;
    /// The screen changed size: measures the visible extent again and keeps the map, the
    /// pan and the resting candidate within it.
    void onScreenResize() override;
    /// Measures the visible half-extents and the candidate's start point from the camera.
    static void MeasureScreen();
    /// One tick of the game timer (once a second, from the map screen's start).
    void TimeCount();
    /// Writes the save record to SavePath; a failure is logged and the record stays in force.
    static void SaveXml();
    /// The language code for the device language (`content::codeForDevice`); logs the device
    /// language.
    static std::string GetLanguage();

    // Game flow.
    /// Whether a game can be played: the assets' manifest was read (without it no piece has
    /// a picture and none snaps; the menu says so instead).
    static bool CanPlay();
    /// Starts a new game of the mode in force.
    static void resetCountry();
    /// Starts a practice game of some of the mode's areas: the same game, on them alone.
    static void resetPractice(std::vector<int> areas);
    /// Starts a learn round of the mode's areas due on the spaced schedule, weakest first,
    /// and a few never placed; with none due, the menu says when the next one is.
    static void resetLearn();
    /// Brings up the map screen empty, at the start zoom and pan: no piece, marker or name.
    static void openMapScreen();
    /// The deck as given; sets PiecesCount.
    static std::vector<int> dealtDeck(std::vector<int> deck);
    /// The start zoom and pan, once the markers are on the map.
    static void FrameStart();
    /// Removes the previous game's pieces, markers and names from the board.
    static void clearMap();
    /// The shuffled deck of the mode's area indices; sets PiecesCount.
    static std::vector<int> GetRandamListPieces();
    /// Shows the area at deck position i as the candidate (i == PiecesCount: none).
    static void ShowCandidatePiece(int i);
    /// The picture of area `index` of the mode on its card: the piece itself, or where the
    /// map's seam parts the piece, the area drawn whole ("m/ic").
    static const engine::Picture* CardAreaPicture(int index);
    /// Puts a marker on every area, in the modes that are not countries.
    static void SetSpot();
    /// The marker of an area just placed turns quiet.
    static void QuietSpot(int area);
    /// After a piece has snapped: the next candidate, or the end of the game (true).
    static bool isSuccess();
    /// Applies Scale to the candidate and the map picture.
    static void SetScale();
    /// Starts or ends the candidate's drag: at the map's scale and tinted while dragged, so
    /// that it stands out from the placed pieces; on its card at its own size otherwise.
    static void SetDragged(bool dragged);
    /// Whether a world point lies where pieces may be put.
    static bool CheckRect(engine::Vec3 move);
    /// The same of one axis: whether a world x (y) lies across (up and down) that rectangle.
    static bool PlaceableX(float x);
    static bool PlaceableY(float y);

    // The map's view.
    /// Zooms to `scale`, keeping the map point under the world point `focus` where it is; the
    /// names move with the map.
    static void ZoomAbout(float scale, engine::Vec2 focus);
    /// Whether the zoom is so far from the names' lay-out that they are worth laying out again.
    static bool NamesOutgrown();
    /// Lays out the names of the placed areas at the current zoom and pan: each on its own
    /// piece as drawn, or beside it with a leader line, or hidden until a zoom gives it room.
    static void PlaceLabels();
    /// The zoom and the pan the names were last laid out at.
    static float LabelsScale;
    static engine::Vec3 LabelsPan;
    /// A placed area's name as last laid out: shown, or hidden until a zoom gives it room, and
    /// its anchor (the middle of the text, or where its leader line meets the area) in the map
    /// picture's units.
    struct LaidName {
        int area;
        engine::Vec2 anchor;
        bool shown;
    };
    static std::vector<LaidName> LaidNames;
    /// The leader lines of the names laid beside their areas (children of the map picture),
    /// kept from one lay-out to the next.
    static std::vector<engine::ObjectRef> LeaderLines;
    /// A point of the map picture's units in the world, at the current zoom and pan.
    static engine::Vec2 MapToWorld(engine::Vec2 onMap);
    /// Whether one zoom step in `direction` (1 in, -1 out) is within the zoom limits.
    static bool CanZoom(int direction);
    /// The zoom a game starts at and zoom-out stops at: ConstScale, or less on a screen too
    /// narrow for the whole map's width at ConstScale (4:3), so that all of it shows.
    static float StartScale();
    /// One zoom step of 20 in `direction` about the world point `focus`, within the limits.
    static void ZoomStep(int direction, engine::Vec2 focus);
    /// The highest zoom the zoom-in button reaches from ConstScale (410); a pinch stops there.
    static float TopScale();
    /// Pans the map picture to `p`, as far as the pan bounds let it on each axis.
    static void PanTo(engine::Vec3 p);
    /// The nearest pan to `p` from which every part of the map can still be brought to the
    /// screen centre at the current zoom.
    static engine::Vec3 ClampPan(engine::Vec3 p);
    /// The map position a game starts at: no target of the mode lies under a control or a
    /// text panel, and as few as can be lie off the screen.
    static engine::Vec3 StartPan();
    /// Frames a finished board, from the start's zoom with the map in the middle of the screen,
    /// whatever the view was: the largest zoom up to the map's height filling the screen at
    /// which every piece's middle stays on the screen and clear of the controls, the
    /// congratulation and the review, and the pan at that zoom with as few of its pieces and as
    /// little land as can be under them.
    static void FrameFinish();

    // Settings screen.
    /// After a change of mode: the title, the save file and the mode buttons' highlight.
    static void SetSettingButton();
    /// Colours one mode button red (selected) or grey; the rest of its colour set is kept.
    static void SetButtonColor(bool selected, std::string_view buttonname);
    /// Marks the language in use on the settings screen, as the mode is marked.
    static void SetLanguageButtons();
    /// The map screen's captions that follow the language: the hint's, "play again" and the
    /// question asked before a game is left.
    static void WriteMapCaptions();
    /// Writes the menu's button captions in the language in force.
    static void WriteMenuCaptions();
    /// After a change of language: rewrites every language-dependent label.
    void SetLang();

    /// Captions every mode button of the settings screen with its mode's title.
    static void LabelModeButtons(engine::ObjectRef setting);

    /// Puts every shared field back to its program-start value.
    static void ResetToProgramStart();

  private:
    static void restoreOrCreateRecord();
    /// A game of the whole mode, or of these areas (shuffled for practice, as dealt for a
    /// learn round).
    static void startGame(GameKind kind, std::optional<std::vector<int>> areas);
    /// The deck of these areas in random order; sets PiecesCount.
    static std::vector<int> shuffledDeck(std::vector<int> pool);
};
