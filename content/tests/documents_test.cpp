// The papers of the shipped case: map order and text keys, the paper presets, the note constructor,
// the torn note's geometry, and whether every text fits the box it is printed in.

#include "../quorril/documents.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "velmora/content/quorril.hpp"
#include "velmora/engine/random.hpp"
#include "velmora/render/outline.hpp"

namespace velmora::quorril::detail {
namespace {

// Tests the papers of the case against values worked out separately from the code that builds
// them. The case part is built once and shared read-only by the tests, which reach it through
// document and block; both throw on an unknown name. The structure tests pin order, keys and
// literals, the paper tests pin surfaces and marks, and the torn-note tests rebuild the tear lines
// and compare the pieces with them. The last group estimates how text wraps and asks whether it
// fits without shrinking.
const CaseDefinition& shippedPart() {
  // Building on first use, not at program start, lets a fault in the case surface inside the test
  // that asked for it. An initializer that throws leaves the static unset, so the next caller
  // tries again.
  static const CaseDefinition game = [] {
    CaseDefinition g;
    // No scenes are added. The tests compare the "scene.living.tv" keys as strings and so do not
    // need the living room itself.
    addItemsDocumentsPuzzles(g);
    return g;
  }();
  return game;
}

// Throwing with the id makes a renamed paper fail by name instead of through a null pointer. The
// reference stays valid for the whole run, because the case behind it is static.
const Document& document(const std::string& id) {
  const Document* d = shippedPart().documents.find(id);
  if (!d) throw std::runtime_error("no document " + id);
  return *d;
}

// Block names repeat from paper to paper ("body", "header"), so a lookup needs the document id
// too. The first block with the name is returned.
const TextBlock& block(const std::string& id, const std::string& name) {
  for (const TextBlock& b : document(id).blocks)
    if (b.name == name) return b;
  throw std::runtime_error("no block " + name + " in " + id);
}

// ─── Structure ───────────────────────────────────────────────────────────────────────────────────

TEST(QuorrilDocuments, MapKeepsTheCaseOrder) {
  // The whole list is compared, so a paper that is missing, added or moved fails. The order also
  // carries into the key test below, where a key's place is that of the first paper to use it.
  const std::vector<std::string> expected{
      "note1",         "note2",        "note4",   "note5",     "note3_blank",   "note3_heated", "blister",
      "betting_front", "betting_back", "receipt", "pawn_blur", "pawn_sharp",    "marek_list",   "frame_back",
      "diary_cover",   "diary1",       "diary2",  "diary3",    "diary4",        "zofia_note",   "torn_a",
      "torn_b",        "torn_c",       "torn_ab", "torn_bc",   "school_letter", "earring_macro", "tv_history"};
  std::vector<std::string> ids;
  for (const auto& [id, d] : shippedPart().documents) ids.push_back(id);
  EXPECT_EQ(ids, expected);
}

// The key a text block registers under, as preparation derives it.
std::string blockKey(const std::string& id, const Document& d, const TextBlock& b) {
  // An explicit key wins, then the document's namespace, then its id. The block "title" of
  // pawn_blur, whose namespace is "pawn", gives "doc.pawn.title"; the body of note1, without
  // either, gives "doc.note1.body".
  return b.key.value_or("doc." + d.ns.value_or(id) + "." + b.name);
}

TEST(QuorrilDocuments, TextBlocksGiveTheFortyEightKeysInOrder) {
  const std::vector<std::string> expected{
      "doc.note1.body",          "doc.note2.body",           "doc.note4.body",
      "doc.note5.body",          "doc.note3.pencil",         "doc.note3.hidden",
      "doc.blister.label",       "doc.betting_front.header", "doc.betting_front.address",
      "doc.betting_front.body",  "doc.betting_front.result", "doc.betting_back.body",
      "doc.receipt.header",      "doc.receipt.address",      "doc.receipt.body",
      "doc.receipt.total",       "doc.receipt.thanks",       "doc.pawn.shop",
      "doc.pawn.address",        "doc.pawn.title",           "doc.pawn.label_date",
      "doc.pawn.value_date",     "doc.pawn.label_pledger",   "doc.pawn.value_pledger",
      "doc.pawn.label_pledge",   "doc.pawn.value_pledge",    "doc.pawn.label_loan",
      "doc.pawn.value_loan",     "doc.pawn.label_fees",      "doc.pawn.value_fees",
      "doc.pawn.footer",         "doc.pawn.stamp",           "doc.marek_list.body",
      "doc.frame_back.line1",    "doc.frame_back.line3",     "doc.diary_cover.private",
      "doc.diary_cover.code",    "doc.diary1.body",          "doc.diary2.body",
      "doc.diary3.body",         "doc.diary4.body",          "doc.zofia_note.top",
      "doc.zofia_note.middle",   "doc.zofia_note.sign",      "doc.school_letter.school",
      "doc.school_letter.class", "doc.school_letter.title",  "doc.school_letter.body"};
  std::vector<std::string> keys;
  std::vector<std::string> keyOnly, screenKeys;
  for (const auto& [id, d] : shippedPart().documents)
    for (const TextBlock& b : d.blocks) {
      // Blocks fall into three kinds: those with their own text, which register a key, those with
      // a literal, which need none, and those that merely point to a key filled elsewhere.
      if (b.text) {
        const std::string key = blockKey(id, d, b);
        // Both pawn tickets carry the same fifteen texts under one namespace. Keeping the first
        // occurrence counts them once; without it the list would have at least 63 entries instead
        // of 48.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
      } else if (!b.literal) {
        // ASSERT leaves the test on failure, so the key is dereferenced on the next line only when
        // it exists. The TV's keys are held apart because no paper supplies their text, and the
        // final check on borrowed keys would reject them.
        ASSERT_TRUE(b.key) << id << "." << b.name << " has neither text, literal nor key";
        (id == "tv_history" ? screenKeys : keyOnly).push_back(*b.key);
      }
    }
  // The TV's list shows the texts of the screen in the living room, title and profile first.
  std::vector<std::string> screen{"scene.living.tv.title", "scene.living.tv.profile"};
  // The question column comes before the time column within a row: q1, t1, q2, t2 and so on, which
  // makes fourteen keys with title and profile.
  for (const char* row : {"1", "2", "3", "4", "5", "6"})
    for (const char* column : {"q", "t"}) screen.push_back(std::string("scene.living.tv.") + column + row);
  EXPECT_EQ(screenKeys, screen);
  EXPECT_EQ(keys, expected);
  // The nine further blister labels and the heated note's pencil line borrow a key another block fills.
  EXPECT_EQ(keyOnly.size(), 10u);
  for (const std::string& key : keyOnly)
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << " is never given a text";
}

TEST(QuorrilDocuments, LiteralBlocksAreTheUntranslatedOnes) {
  struct Case {
    std::string doc, block, literal;
  };
  // Zofia's number is printed with spaces, while the walkthrough dials the same digits without
  // them. Change one and the other must change too.
  const Case cases[] = {
      {"pawn_blur", "number", "No. 26-04417"},
      {"frame_back", "line2", "Hel, 29.06.2019"},
      {"diary_cover", "name", "Lena"},
      {"zofia_note", "number", "0159 0372 6481"},
      {"school_letter", "signatures", "P. Hoffmann\nA. Demir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc + "." + c.block);
    const TextBlock& b = block(c.doc, c.block);
    EXPECT_EQ(b.literal, c.literal);
    // A block holding both would be taken for a translated one, since the key test looks at the
    // text first.
    EXPECT_FALSE(b.text);
  }
  int literals = 0;
  for (const auto& [id, d] : shippedPart().documents)
    for (const TextBlock& b : d.blocks) literals += b.literal ? 1 : 0;
  EXPECT_EQ(literals, 6);  // the sharp pawn ticket repeats the number
}

TEST(QuorrilDocuments, BothPawnTicketsDifferOnlyInTheBlurOfTheirValues) {
  const Document& blurred = document("pawn_blur");
  const Document& sharp = document("pawn_sharp");
  ASSERT_EQ(blurred.blocks.size(), 16u);
  ASSERT_EQ(sharp.blocks.size(), blurred.blocks.size());
  EXPECT_EQ(blurred.ns, "pawn");
  EXPECT_EQ(sharp.ns, "pawn");
  // The tickets are compared block by block at the same index, so both must list their blocks in
  // the same order.
  for (std::size_t i = 0; i < blurred.blocks.size(); ++i) {
    const TextBlock& b = blurred.blocks[i];
    SCOPED_TRACE(b.name);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. It picks the date, pledger, pledge, loan and fees values; labels and the ticket number
    // must stay sharp.
    const bool value = b.name.rfind("value_", 0) == 0;
    EXPECT_EQ(b.blur.value_or(false), value);
    EXPECT_FALSE(sharp.blocks[i].blur.value_or(false));
    EXPECT_EQ(sharp.blocks[i].text, b.text);
  }
  // The pledge takes two lines of 56, and the loan starts right after it.
  EXPECT_EQ(block("pawn_blur", "value_pledge").h, 112);
  EXPECT_EQ(block("pawn_blur", "value_loan").y, 474);
  // The fees row starts 58 below the loan, 532 - 474. A change to the pledge's height has to be
  // carried through the rows beneath it.
  EXPECT_EQ(block("pawn_blur", "label_fees").y, 532);
}

// ─── Paper ───────────────────────────────────────────────────────────────────────────────────────

TEST(QuorrilPaper, PresetsBuildTheirSurfaceRecords) {
  struct Case {
    std::string name;
    Json actual;
    const char* expected;
  };
  // Whole records are compared, so an extra or missing setting fails as surely as a wrong value.
  // In the squared rows the margin line stands 120 in from the paper's width: 1000 gives 880 and
  // 620 gives 500.
  const Case cases[] = {
      {"squared, seed 101", squaredPaper(101, 1000),
       R"({"seed":101,"base":[246,245,240],"grain":2.2,"lighting":true,"crumple":0.03,
           "grid":{"step":38,"offset":5,"color":"#7896b946","width":2},
           "margin":{"x":880,"color":"#c85a5a5a","width":2}})"},
      {"squared, seed 104, narrow", squaredPaper(104, 620),
       R"({"seed":104,"base":[246,245,240],"grain":2.2,"lighting":true,"crumple":0.03,
           "grid":{"step":38,"offset":38,"color":"#7896b946","width":2},
           "margin":{"x":500,"color":"#c85a5a5a","width":2}})"},
      {"plain, defaults", plainPaper(111),
       R"({"seed":111,"base":[247,244,236],"grain":2,"lighting":true,"crumple":0.03})"},
      {"plain, own base and grain", plainPaper(61, {250, 250, 250}, 1.2),
       R"({"seed":61,"base":[250,250,250],"grain":1.2,"lighting":true,"crumple":0.03})"},
      {"slip, default crumple", slipPaper(3),
       R"({"seed":3,"base":[244,243,240],"grain":1.6,"vignette":0.06,"crumple":0.05})"},
      {"slip, own crumple", slipPaper(5, 0.06),
       R"({"seed":5,"base":[244,243,240],"grain":1.6,"vignette":0.06,"crumple":0.06})"},
      {"ruled", ruledPaper(121),
       R"({"seed":121,"base":[249,247,240],"grain":2,"lighting":true,
           "rules":{"start":150,"step":62,"color":"#6e8cbe50","width":2},
           "margin":{"x":90,"color":"#c85a5a5a","width":2}})"},
      {"tinted", tintedPaper(21, {238, 229, 204}), R"({"seed":21,"base":[238,229,204],"grain":2.5,"vignette":0.12})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, Json::parse(c.expected));
  }
}

TEST(QuorrilPaper, ColoursAreLowerCaseHexWithAlpha) {
  // Without a second argument the alpha is 235, the "eb" at the end; 230 gives "e6". The last row
  // shows that each channel keeps two digits even at zero.
  EXPECT_EQ(colour(kInkBlue), "#1c2a76eb");
  EXPECT_EQ(colour(kInkHeat, 230), "#78481ee6");
  EXPECT_EQ(colour({255, 214, 90}, 255), "#ffd65aff");
  EXPECT_EQ(colour({0, 0, 0}, 0), "#00000000");
}

TEST(QuorrilPaper, NotesTallerThan700AreFoldedTwice) {
  struct Case {
    double height;
    Json folds;
  };
  // A fold is a line from x, y to x, y in fractions of the sheet, so the first runs across at half
  // height and the second down the middle.
  const Json across = Json::array({0, 0.5, 1, 0.5});
  const Json down = Json::array({0.5, 0, 0.5, 1});
  // The limit itself still has one fold; 701 is the first whole height with two.
  const Case cases[] = {
      {700, Json::array({across})},
      {701, Json::array({across, down})},
      {1510, Json::array({across, down})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const Document d = noteDocument("text", 7, c.height, 1.5, 54);
    EXPECT_EQ(d.surface->at("folds"), c.folds);
    EXPECT_EQ(*d.outline, Json::parse(R"({"type":"torn-top","seed":7,"holes":true})"));
    ASSERT_EQ(d.blocks.size(), 1u);
    const TextBlock& body = d.blocks[0];
    // The text box is the sheet less 120 in height, so a note of 700 leaves 580 for writing.
    EXPECT_EQ(body.h, c.height - 120);
    EXPECT_EQ(body.size, 54);
    EXPECT_EQ(body.color, "#1c2a76eb");
  }
}

TEST(QuorrilPaper, HeatedNoteKeepsThePencilLineThroughItsKey) {
  // The heated sheet names the blank sheet's pencil key and carries no text of its own, so the
  // line is written in one place and cannot differ between the two.
  const Document& heated = document("note3_heated");
  EXPECT_EQ(heated.surface->at("scorch"),
            Json::parse(R"({"x":480,"y":420,"rx":420,"ry":240,"strength":[0.05,0.12,0.24]})"));
  EXPECT_FALSE(document("note3_blank").surface->contains("scorch"));
  const TextBlock& pencil = block("note3_heated", "pencil");
  EXPECT_FALSE(pencil.text);
  EXPECT_EQ(pencil.key, "doc.note3.pencil");
  EXPECT_TRUE(block("note3_blank", "pencil").text);
  EXPECT_EQ(block("note3_heated", "hidden").color, "#78481ee6");
}

TEST(QuorrilPaper, BlisterHasTwoPressedOutPocketsAndTenLabels) {
  const Document& d = document("blister");
  // Two pressed pockets at two marks each, eight whole ones at two and seven seams make 4 + 16 + 7
  // = 27. The pressed ones come first, which puts their torn foil at indices 1 and 3 and the first
  // ring of a whole pocket at 4.
  const Json& marks = *d.marks;
  // Two pressed pockets (hole and torn foil), eight whole ones (two rings each), seven seams.
  ASSERT_EQ(marks.size(), 27u);
  struct Case {
    std::size_t mark, point;
    double x, y;
  };
  // Recomputed by hand from Mulberry32 with seeds 1 and 2.
  const Case cases[] = {{1, 0, 155.97379396029282, 120.0}, {3, 5, 283.64329176480953, 146.12513367079407}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    const Json& torn = marks[c.mark];
    EXPECT_EQ(torn["closed"], true);
    ASSERT_EQ(torn["points"].size(), 22u);
    EXPECT_NEAR(torn["points"][c.point][0].get<double>(), c.x, 1e-9);
    EXPECT_NEAR(torn["points"][c.point][1].get<double>(), c.y, 1e-9);
  }
  EXPECT_EQ(marks[4]["type"], "ellipse");
  EXPECT_EQ(marks[4]["stroke"], "#ebecf0c8");
  ASSERT_EQ(d.blocks.size(), 10u);
  for (std::size_t i = 0; i < d.blocks.size(); ++i) {
    EXPECT_EQ(d.blocks[i].key, "doc.blister.label");
    EXPECT_EQ(d.blocks[i].text.has_value(), i == 0);
  }
  // Labels stand in two rows of five, 170 apart across and 180 down, from 30, 168. Index 9 is the
  // fifth column of the second row: 710, 348.
  EXPECT_EQ(d.blocks[9].x, 30 + 170 * 4);
  EXPECT_EQ(d.blocks[9].y, 168 + 180);
}

// ─── The torn note ───────────────────────────────────────────────────────────────────────────────

TEST(QuorrilTornNote, InterpolateReadsTheSegmentReachingTheValue) {
  struct Case {
    std::string name;
    Polygon line;
    double v;
    int axis;
    double expected;
  };
  // Axis 0 takes v as x and returns y; axis 1 does the reverse. For "along y", v = 2 is halfway up
  // the segment from 0 to 4, so x is half of 8. A value that no segment reaches falls back to the
  // first one, which is why 25 gives 25 and not a point on the falling side. In the last row the
  // zero length becomes 1, and (3 - 3) / 1 keeps the start's y.
  const Polygon tent{{0, 0}, {10, 10}, {20, 0}};
  const Case cases[] = {
      {"rising segment", tent, 5, 0, 5},
      {"falling segment", tent, 15, 0, 5},
      {"exactly on a point", tent, 10, 0, 10},
      {"before the start extends the first segment", tent, -5, 0, -5},
      {"past the end extends the first segment", tent, 25, 0, 25},
      {"along y", {{0, 0}, {8, 4}, {8, 10}}, 2, 1, 4},
      {"a segment without length divides by 1", {{3, 0}, {3, 10}}, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(interpolate(c.line, c.v, c.axis), c.expected);
  }
}

TEST(QuorrilTornNote, TearLinesAndTheirCrossingComeFromSeed51) {
  // The points across stand 60 apart, point 1 at 60 and point 20 at 1200, and then the line closes
  // at the right edge. As the draws for both lines follow one another, one more or fewer for the
  // first line would shift the whole second line.
  const TearLines tears = tearLines();
  ASSERT_EQ(tears.across.size(), 22u);
  ASSERT_EQ(tears.down.size(), 18u);
  struct Case {
    std::string name;
    Point actual, expected;
  };
  // Recomputed independently: all across draws come before the down draws.
  const Case cases[] = {
      {"across start", tears.across[0], {0, 395}},
      {"across 1", tears.across[1], {60, 373.82150874938816}},
      {"across 20", tears.across[20], {1200, 417.01257979962975}},
      {"across end", tears.across[21], {1250, 410}},
      {"down 0", tears.down[0], {333.64149761386216, 0}},
      {"down 17 stops at the bottom edge", tears.down[17], {319.487611877732, 1000}},
      {"crossing", tears.crossing, {331.8693337962368, 381.34215283374766}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.actual[0], c.expected[0], 1e-9);
    EXPECT_NEAR(c.actual[1], c.expected[1], 1e-9);
  }
}

// Shoelace formula: the modulo joins the last point to the first, and the absolute value makes the
// direction of travel irrelevant. A unit square sums to 2 and gives 1. It holds for outlines that
// do not cross themselves.
double area(const Polygon& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    twice += a[0] * b[1] - b[0] * a[1];
  }
  return std::abs(twice) / 2;
}

TEST(QuorrilTornNote, PiecesTileTheNote) {
  const PieceOutlines p = pieceOutlines(tearLines());
  // The counts follow from the crossing at x = 331.9. Six points across lie left of it and sixteen
  // right, and eleven points down lie below it. The top is 22 + 2 corners; bottom left is 6 + 1
  // crossing + 11 + 1 corner = 19; bottom right is 16 + 1 + 11 + 1 = 29; top and left joined are
  // 16 + 1 + 11 + 3 corners = 31.
  EXPECT_EQ(p.top.size(), 24u);
  EXPECT_EQ(p.bottomLeft.size(), 19u);
  EXPECT_EQ(p.bottomRight.size(), 29u);
  EXPECT_EQ(p.topAndLeft.size(), 31u);
  EXPECT_EQ(p.bottom.size(), 24u);
  // Three pieces adding up to the full sheet rule out a net gap or overlap. The next two checks do
  // the same for each joined pair, so that combining two scraps neither gains nor loses paper.
  EXPECT_NEAR(area(p.top) + area(p.bottomLeft) + area(p.bottomRight), 1250.0 * 1000, 1e-6);
  EXPECT_NEAR(area(p.topAndLeft), area(p.top) + area(p.bottomLeft), 1e-6);
  EXPECT_NEAR(area(p.bottom), area(p.bottomLeft) + area(p.bottomRight), 1e-6);
}

TEST(QuorrilTornNote, EachPieceIsItsWobbledOutlineCutFromTheNote) {
  struct Case {
    std::string id;
    Polygon outline;
    std::uint32_t seed;
    double rot, width, height;
  };
  const PieceOutlines p = pieceOutlines(tearLines());
  // Sizes recomputed independently from the same wobble.
  const Case cases[] = {
      {"torn_a", p.top, 1, 4, 1255, 427},        {"torn_b", p.bottomLeft, 2, -6, 345, 634},
      {"torn_c", p.bottomRight, 3, 7, 934, 635}, {"torn_ab", p.topAndLeft, 4, 2, 1255, 1005},
      {"torn_bc", p.bottom, 6, -3, 1255, 636},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Document& d = document(c.id);
    ASSERT_TRUE(d.crop);
    EXPECT_EQ(d.crop->of, "zofia_note");
    // The comparison is exact, which works because wobble gives the same points for the same seed.
    // Seed, 6 and 2.5 must match the values used when the piece is built.
    EXPECT_EQ(d.crop->outline, wobble(c.outline, c.seed, 6, 2.5));
    EXPECT_EQ(d.size[0], c.width);
    EXPECT_EQ(d.size[1], c.height);
    EXPECT_EQ(d.rot, c.rot);
    // A piece has neither writing nor paper of its own; it is a window on zofia_note, so changes
    // to the note show in every scrap.
    EXPECT_TRUE(d.blocks.empty());
    EXPECT_FALSE(d.surface);
  }
}

TEST(QuorrilTornNote, NoteShowsTheTearBelowTheCrossingOnly) {
  const Document& d = document("zofia_note");
  const TearLines tears = tearLines();
  ASSERT_EQ(d.overlay->size(), 5u);
  EXPECT_EQ((*d.overlay)[0]["points"].size(), 22u);
  const Json& below = (*d.overlay)[1]["points"];
  // Of the eighteen points down, these are the last eleven. The first lies strictly below the
  // crossing, so the crossing itself is not among them.
  ASSERT_EQ(below.size(), 11u);
  EXPECT_GT(below[0][1].get<double>(), tears.crossing[1]);
  EXPECT_EQ(below[10][1], 1000);
  EXPECT_EQ((*d.overlay)[4]["rot"], -80);
  EXPECT_EQ(d.surface->at("lighting"), false);
  EXPECT_EQ(d.surface->at("crumple"), 0.05);
}

// ─── Texts fit their boxes ───────────────────────────────────────────────────────────────────────

// A rough measure of the paper view: an average glyph width per font role, greedy wrapping at word
// boundaries, and the view's own shrinking in steps of 2 px.
double glyphWidth(const std::string& font) {
  if (font.rfind("hand", 0) == 0) return 0.5;
  if (font == "sans") return 0.55;
  if (font == "sans_bold") return 0.58;
  if (font == "sans_black") return 0.65;
  return 0.6;  // mono, mono_bold, type
}

std::size_t codePoints(const std::string& text) {
  // In UTF-8 a continuation byte has the top bits 10, so counting the other bytes counts
  // characters: "ü" is two bytes and counts once.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::size_t wrappedLines(const std::string& text, std::size_t perLine) {
  std::size_t lines = 0;
  std::size_t start = 0;
  // The comparison includes the text's size so that an empty text, or one ending in a line break,
  // still counts its last empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(start, end - start);
    std::size_t used = 0, count = 1;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      std::size_t next = paragraph.find(' ', pos);
      if (next == std::string::npos) next = paragraph.size();
      const std::size_t word = codePoints(paragraph.substr(pos, next - pos));
      // With room for 7, "one two three" fills the first line exactly (3 + 1 + 3) and wraps once.
      // The test for used > 0 keeps an overlong first word from opening an empty line; such a word
      // is not split and counts as one line.
      if (used > 0 && used + 1 + word > perLine) {
        ++count;
        used = word;
      } else {
        used += (used > 0 ? 1 : 0) + word;
      }
      pos = next + 1;
    }
    lines += count;
    start = end + 1;
  }
  return lines;
}

// The size the view would settle on.
double fittedSize(const TextBlock& b, const std::string& text) {
  double size = b.size;
  double lineHeight = b.lineHeight.value_or(1.25 * b.size);
  auto height = [&] {
    // The lambda reads size and lineHeight by reference, so each call measures the current step.
    // At least one character per line is assumed, even in a box narrower than a glyph.
    const auto perLine = static_cast<std::size_t>(std::max(1.0, std::floor(b.w / (glyphWidth(b.font) * size))));
    return static_cast<double>(wrappedLines(text, perLine)) * lineHeight;
  };
  while (height() > b.h + 2 && size > 10) {
    // The line height has to shrink before the size does, since the ratio needs the old size: 67.5
    // at 54 becomes 65 at 52.
    lineHeight *= (size - 2) / size;
    size -= 2;
  }
  return size;
}

TEST(QuorrilDocuments, EveryTextFitsItsBox) {
  for (const auto& [id, d] : shippedPart().documents)
    for (const TextBlock& b : d.blocks) {
      // Blocks that only borrow a key have neither text nor literal here and are skipped, so their
      // boxes are not measured.
      const std::string text = b.text ? *b.text : b.literal.value_or("");
      if (text.empty()) continue;
      SCOPED_TRACE(id + "." + b.name);
      // Lena's lock rhyme on the frame is quoted whole; the view writes it a little smaller.
      const double least = id == "frame_back" && b.name == "line3" ? b.size * 2 / 3 : b.size;
      // Fitting starts at the block's own size, so for all but the one exception this demands that
      // not a single shrinking step was needed.
      EXPECT_GE(fittedSize(b, text), least);
    }
}

}  // namespace
}  // namespace velmora::quorril::detail
