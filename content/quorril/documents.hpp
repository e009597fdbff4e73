// The building blocks of the case's papers, and the three builders behind addItemsDocumentsPuzzles.
//
// Sections
//   1. Colours        inks and the "#rrggbbaa" form every document colour takes
//   2. Paper          the five paper presets (surface records)
//   3. Documents      the constructors the case's documents are written with
//   4. The torn note  tear lines, their crossing point and the outlines of the five pieces
//   5. Builders       addItems, addDocuments, addPuzzles
//
// Private to the content library; the tests include it to check the presets and the geometry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "velmora/engine/case.hpp"

namespace velmora::quorril::detail {

// ─── 1. Colours ──────────────────────────────────────────────────────────────────────────────────

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// "#rrggbbaa" in lower-case hex; ink without an alpha of its own is laid on at 235.
std::string colour(Rgb rgb, int alpha = 235);

inline constexpr Rgb kInkBlue{28, 42, 118};
inline constexpr Rgb kInkBlack{30, 30, 34};
inline constexpr Rgb kInkPencil{95, 95, 100};
inline constexpr Rgb kInkHeat{120, 72, 30};
inline constexpr Rgb kInkPurple{60, 28, 120};

// ─── 2. Paper ────────────────────────────────────────────────────────────────────────────────────

// Exercise-book squares with a red margin 120 px from the right edge; the grid starts at a seeded
// offset so no two notes line up the same.
Json squaredPaper(std::uint32_t seed, double width);
Json plainPaper(std::uint32_t seed, Rgb base = {247, 244, 236}, double grain = 2);
// Thermal-printer paper: cold white, fine grain, a little shadow at the edges.
Json slipPaper(std::uint32_t seed, double crumple = 0.05);
// A diary page: blue rules every 62 px from 150 down, a margin at 90.
Json ruledPaper(std::uint32_t seed);
Json tintedPaper(std::uint32_t seed, Rgb base);

// The two folds that recur: across the middle, and down the middle.
Json horizontalFold();
Json verticalFold();

// ─── 3. Documents ────────────────────────────────────────────────────────────────────────────────

TextBlock textBlock(std::string name, std::string text, double x, double y, double w, double h, std::string font,
                    double size, std::string colour);
TextBlock literalBlock(std::string name, std::string literal, double x, double y, double w, double h, std::string font,
                       double size, std::string colour);

// A page torn out of a squared exercise book along its punched holes; tall pages were folded twice.
Document noteDocument(std::string text, std::uint32_t seed, double height, double rot, double size = 50);
// A till receipt, torn off the roll with jagged top and bottom.
Document slipDocument(std::uint32_t seed, double height, double rot, std::vector<TextBlock> blocks);
TextBlock slipLine(std::string name, std::string text, double y, double height, std::string align, bool bold = false);
Document diaryPage(std::string text, std::uint32_t seed, double rot);
// Both pawn tickets share the namespace "pawn"; only the blurred one smudges its values.
Document pawnTicket(bool blur);
// A piece of the torn note: the outline made ragged and cut out of "zofia_note".
Document tornPiece(const Polygon& outline, double rot, std::uint32_t seed);

// ─── 4. The torn note ────────────────────────────────────────────────────────────────────────────

// On a line sorted along `axis` (0 x, 1 y), the other coordinate at `v`, interpolated on the segment
// that ends at the first point reaching v (the first segment when none does).
double interpolate(const Polygon& line, double v, int axis);

struct TearLines {
  Polygon across;  // left to right, a little below a third of the way down
  Polygon down;    // top to bottom, about a quarter of the way in
  Point crossing;  // where the two tears meet
};
TearLines tearLines();

struct PieceOutlines {
  Polygon top, bottomLeft, bottomRight, topAndLeft, bottom;
};
PieceOutlines pieceOutlines(const TearLines& tears);

// ─── 5. Builders ─────────────────────────────────────────────────────────────────────────────────

void addItems(CaseDefinition& game);      // items, combinations, generic lines
void addDocuments(CaseDefinition& game);  // the 28 documents
void addPuzzles(CaseDefinition& game);    // the two locks, the phone and the final call

}  // namespace velmora::quorril::detail
