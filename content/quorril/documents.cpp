// The 28 papers of the case: Lena's treasure-hunt notes and diary, Marek's slips and lists, the
// pharmacy receipt, the pawn tickets, the photo frame, the torn note with Zofia's number, the TV's list.
//
// Sections
//   1. Colours and marks   colour, the mark records papers are drawn with
//   2. Paper               the five presets and the two folds
//   3. Constructors        blocks, notes, slips, diary pages
//   4. Drawn papers        blister, pawn ticket, frame back, diary cover
//   5. The torn note       tear lines, crossing point, pieces, the note itself
//   6. The texts           every document in the order of the case's document map
//
// Every random look here comes from a seeded generator with the seed written beside it, so the
// torn edges and pressed-out pockets are the same on every run and in every language.

#include "documents.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "velmora/content/quorril.hpp"
#include "velmora/engine/random.hpp"
#include "velmora/render/outline.hpp"

namespace velmora::quorril::detail {

// ─── 1. Colours and marks ────────────────────────────────────────────────────────────────────────

std::string colour(Rgb rgb, int alpha) {
  // The buffer fits the result exactly: "#" plus four pairs of hex digits is nine characters, and
  // the tenth holds the terminating zero.
  char text[10];
  // Masking with 0xff keeps every channel to two digits, so the text can't outgrow the buffer; a
  // value outside 0 to 255 wraps instead of being clamped, so 256 prints as 00. Example: the stamp
  // ink {40, 60, 150} with alpha 200 becomes "#283c96c8".
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", rgb.r & 0xff, rgb.g & 0xff, rgb.b & 0xff, alpha & 0xff);
  return text;
}

namespace {

// Paper bases are stored as three plain numbers without alpha, while marks and text blocks take
// the "#rrggbbaa" string from colour. The two forms are not interchangeable.
Json rgbJson(Rgb rgb) { return Json::array({rgb.r, rgb.g, rgb.b}); }

// Starts from an explicit array so that an empty polygon gives [] and not a JSON null. The points
// keep their order, which decides how the line runs.
Json pointsJson(const Polygon& points) {
  Json out = Json::array();
  for (const Point& p : points) out.push_back(Json::array({p[0], p[1]}));
  return out;
}

// Fill, stroke and width are optional on every mark; an empty colour means "not painted".
struct Paint {
  std::string fill;
  std::string stroke;
  double width = 0;
};

// Adds paint to a mark whose geometry is already set. An unset value leaves its key out
// altogether, so a reader of the mark can tell "no stroke" from a stroke in some colour.
void putPaint(Json& mark, const Paint& paint) {
  if (!paint.fill.empty()) mark["fill"] = paint.fill;
  if (!paint.stroke.empty()) mark["stroke"] = paint.stroke;
  if (paint.width > 0) mark["width"] = paint.width;
}

// The closed flag is written even when false, unlike the paint keys. Outlines such as the boat's
// hull pass true and need not repeat their first point at the end.
Json lineMark(const Polygon& points, bool closed, const Paint& paint) {
  Json mark{{"type", "line"}, {"points", pointsJson(points)}, {"closed", closed}};
  putPaint(mark, paint);
  return mark;
}

Json ellipseMark(double cx, double cy, double rx, double ry, const Paint& paint) {
  Json mark{{"type", "ellipse"}, {"cx", cx}, {"cy", cy}, {"rx", rx}, {"ry", ry}};
  putPaint(mark, paint);
  return mark;
}

// Filled by position in the drawings below, so the order of the fields matters: a rounded
// rectangle without a turn still has to pass 0 for rot before its radius, as in {360, 900, 180,
// 180, 0, 20}.
struct RectShape {
  double x = 0, y = 0, w = 0, h = 0;
  double rot = 0;
  double radius = 0;
};

// Turn and corner radius go into the mark only when they are not zero, so a plain upright
// rectangle carries just its position and size.
Json rectMark(const RectShape& r, const Paint& paint) {
  Json mark{{"type", "rect"}, {"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
  if (r.rot != 0) mark["rot"] = r.rot;
  if (r.radius != 0) mark["radius"] = r.radius;
  putPaint(mark, paint);
  return mark;
}

// A rubber stamp: the rectangle printed unevenly, the unevenness seeded.
Json stampMark(const RectShape& r, double rough, std::uint32_t seed, const Paint& paint) {
  // The rectangle is built with empty paint and painted at the end, so that stamps share
  // rectMark's handling of turn and radius and add their two extra keys before the colours.
  Json mark = rectMark(r, {});
  mark["rough"] = rough;
  mark["seed"] = seed;
  putPaint(mark, paint);
  return mark;
}

}  // namespace

// ─── 2. Paper ────────────────────────────────────────────────────────────────────────────────────

Json squaredPaper(std::uint32_t seed, double width) {
  // The seed serves twice: it is stored for the surface and it also drives the one draw that
  // shifts the squares, so sheets with different seeds need not have their grid in the same place.
  SeededRandom draw(seed);
  const auto offset = static_cast<long long>(std::floor(draw() * 39));
  // The margin line hangs off the right edge: on the 1000 wide notes it falls at x = 880, just
  // past the body text, which ends at 70 + 800 = 870. The width passed in must therefore be the
  // width of the document.
  return Json{{"seed", seed},
              {"base", rgbJson({246, 245, 240})},
              {"grain", 2.2},
              {"lighting", true},
              {"crumple", 0.03},
              {"grid", {{"step", 38}, {"offset", offset}, {"color", "#7896b946"}, {"width", 2}}},
              {"margin", {{"x", width - 120}, {"color", "#c85a5a5a"}, {"width", 2}}}};
}

// Returns a sheet without folds. Callers add "folds" to the finished surface or overwrite single
// keys, as the school letter does with its lower crumple.
Json plainPaper(std::uint32_t seed, Rgb base, double grain) {
  return Json{{"seed", seed}, {"base", rgbJson(base)}, {"grain", grain}, {"lighting", true}, {"crumple", 0.03}};
}

// Slips get a vignette where the squared and plain papers get lighting. Crumple is a parameter
// because the back of the betting slip asks for 0.06 itself.
Json slipPaper(std::uint32_t seed, double crumple) {
  return Json{
      {"seed", seed}, {"base", rgbJson({244, 243, 240})}, {"grain", 1.6}, {"vignette", 0.06}, {"crumple", crumple}};
}

// The rule step of 62 must stay equal to the line height in diaryPage. The text there starts at
// 104, so the first rule at 150 lies 46 below the top of the first line, and the equal steps keep
// that distance down the whole page.
Json ruledPaper(std::uint32_t seed) {
  return Json{{"seed", seed},
              {"base", rgbJson({249, 247, 240})},
              {"grain", 2},
              {"lighting", true},
              {"rules", {{"start", 150}, {"step", 62}, {"color", "#6e8cbe50"}, {"width", 2}}},
              {"margin", {{"x", 90}, {"color", "#c85a5a5a"}, {"width", 2}}}};
}

// Sets neither crumple nor lighting; pawnTicket adds the crumple and the fold it needs afterwards.
Json tintedPaper(std::uint32_t seed, Rgb base) {
  return Json{{"seed", seed}, {"base", rgbJson(base)}, {"grain", 2.5}, {"vignette", 0.12}};
}

// A fold is x1, y1, x2, y2 in fractions of the page, not in page units, which is why the same fold
// serves a note 855 high and one 1656 high.
Json horizontalFold() { return Json::array({0, 0.5, 1, 0.5}); }
Json verticalFold() { return Json::array({0.5, 0, 0.5, 1}); }

// ─── 3. Constructors ─────────────────────────────────────────────────────────────────────────────

namespace {

// Sets position and type but no content. The caller then supplies a text, a literal or a key; the
// drawn label, the pencil line and the TV rows use this directly because they point at a key.
TextBlock placedBlock(std::string name, double x, double y, double w, double h, std::string font, double size,
                      std::string colour) {
  TextBlock block;
  block.name = std::move(name);
  block.x = x, block.y = y, block.w = w, block.h = h;
  block.font = std::move(font);
  block.size = size;
  block.color = std::move(colour);
  block.align = "left";
  return block;
}

// Takes the block by value and hands it back, so it can wrap a constructor call inside an
// initialiser list, also together with centred.
TextBlock withLineHeight(TextBlock block, double lineHeight) {
  block.lineHeight = lineHeight;
  return block;
}

TextBlock centred(TextBlock block) {
  block.align = "center";
  return block;
}

// Notes pass the same seed here as for their paper, so one number fixes the whole look of a sheet.
Json tornTop(std::uint32_t seed) { return Json{{"type", "torn-top"}, {"seed", seed}, {"holes", true}}; }

// Till slips come off the roll torn at top and bottom; their sides are the roll's clean edges.
Json jaggedEnds(std::uint32_t seed) {
  // The sides run round the slip: the first and third entries are the torn ends, the second and
  // fourth the straight edges.
  return Json{{"type", "jagged"}, {"seed", seed}, {"sides", Json::array({true, false, true, false})}};
}

}  // namespace

// For wording that belongs in the string tables: the content goes into `text`, the field that
// prepareCase replaces with a key.
TextBlock textBlock(std::string name, std::string text, double x, double y, double w, double h, std::string font,
                    double size, std::string colour) {
  TextBlock block = placedBlock(std::move(name), x, y, w, h, std::move(font), size, std::move(colour));
  block.text = std::move(text);
  return block;
}

// Same layout as textBlock, but the content goes into `literal` and leaves `text` empty. It is
// used here for things that read the same in every language, such as the ticket number, the phone
// number, a name or signatures.
TextBlock literalBlock(std::string name, std::string literal, double x, double y, double w, double h, std::string font,
                       double size, std::string colour) {
  TextBlock block = placedBlock(std::move(name), x, y, w, h, std::move(font), size, std::move(colour));
  block.literal = std::move(literal);
  return block;
}

// Height is chosen by the caller to suit the length of the text; width, paper and text position
// are fixed. The four notes built with it here are 855 to 1656 high, so all of them take the
// two-fold branch.
Document noteDocument(std::string text, std::uint32_t seed, double height, double rot, double size) {
  Document d;
  // The 1000 here and the one given to squaredPaper below must change together, or the margin line
  // leaves its place beside the text.
  d.size = {1000, height};
  d.rot = rot;
  d.surface = squaredPaper(seed, 1000);
  // A short page fits a pocket folded once; a long one had to be folded across and down.
  (*d.surface)["folds"] =
      height > 700 ? Json::array({horizontalFold(), verticalFold()}) : Json::array({horizontalFold()});
  d.outline = tornTop(seed);
  // The body starts at 78 and is height - 120 tall, so it ends 42 above the bottom edge: for the
  // first note, 1510 high, the block is 1390 tall and ends at 1468.
  d.blocks = {textBlock("body", std::move(text), 70, 78, 800, height - 120, "hand", size, colour(kInkBlue))};
  return d;
}

// Till slips share the width of 620, and slipLine is laid out for it: a block of 540 starting at
// 40 leaves 40 free on either side. Paper and torn ends take the same seed.
Document slipDocument(std::uint32_t seed, double height, double rot, std::vector<TextBlock> blocks) {
  Document d;
  d.size = {620, height};
  d.rot = rot;
  d.surface = slipPaper(seed);
  d.outline = jaggedEnds(seed);
  d.blocks = std::move(blocks);
  return d;
}

// Slip blocks sit on a grid of 37, the line height, and their heights are 37 per row plus 8: one
// row is 45, two are 82, three are 119. The next block starts 37 per row further down, so three
// address rows from 107 lead to 218. The monospaced font is what lets spaces in the text line up
// the columns.
TextBlock slipLine(std::string name, std::string text, double y, double height, std::string align, bool bold) {
  TextBlock block = textBlock(std::move(name), std::move(text), 40, y, 540, height, bold ? "mono_bold" : "mono", 30,
                              colour({48, 48, 52}, 245));
  block.align = std::move(align);
  block.lineHeight = 37;
  return block;
}

// The body holds 1240 / 62 = 20 lines, blank ones included, and a longer entry would need more
// room than the block has. Text starts at 115, to the right of the margin line that ruledPaper
// draws at 90.
Document diaryPage(std::string text, std::uint32_t seed, double rot) {
  Document d;
  d.size = {1050, 1400};
  d.rot = rot;
  d.surface = ruledPaper(seed);
  d.blocks = {
      withLineHeight(textBlock("body", std::move(text), 115, 104, 860, 1240, "hand", 50, colour(kInkPurple)), 62)};
  return d;
}

// ─── 4. Drawn papers ─────────────────────────────────────────────────────────────────────────────

namespace {

// The foil is shared by the pockets, the pressed-out ones show the dark tray behind the torn foil.
Json blisterPocket(int row, int column) {
  // Pocket centres run from 110 to 790 across and lie at 120 and 300 down, on a sheet of 900 by
  // 420. The separating lines and labels in blister are derived from the same steps of 170 and
  // 180, so a change here has to be made there too.
  const double cx = 110 + 170 * column, cy = 120 + 180 * row;
  Json marks = Json::array();
  // The first two pockets of the upper row are the pressed-out ones; the other eight stay closed.
  if (row == 0 && column < 2) {
    marks.push_back(ellipseMark(cx, cy, 55, 38, {colour({160, 162, 170}, 255), "", 0}));
    // Seeded by column, so the two holes tear differently and yet look the same on every run.
    SeededRandom draw(static_cast<std::uint32_t>(column + 1));
    Polygon torn;
    // Goes round the full circle in 21 steps and includes both ends. The last point has the
    // direction of the first but draws its own distances, which leaves a small notch where the
    // outline closes.
    for (int k = 0; k <= 21; ++k) {
      const double angle = 2 * std::numbers::pi * k / 21;
      // x and y each take their own draw, and the two separate statements fix the order in which
      // the generator is used; swapping them would change the shape. The factor of at most 1.05
      // keeps the tear within 52.5 by 35.7, inside the 55 by 38 foil ellipse beneath it.
      const double x = cx + 50 * std::cos(angle) * uniform(draw, 0.7, 1.05);
      const double y = cy + 34 * std::sin(angle) * uniform(draw, 0.7, 1.05);
      torn.push_back({x, y});
    }
    marks.push_back(lineMark(torn, true, {colour({70, 70, 78}, 255), colour({235, 236, 240}, 255), 4}));
  } else {
    // A closed pocket has no fill, so the foil shows through. A light ring with a darker one 5
    // units further in suggests the raised edge.
    marks.push_back(ellipseMark(cx, cy, 55, 38, {"", colour({235, 236, 240}, 200), 5}));
    marks.push_back(ellipseMark(cx, cy, 50, 33, {"", colour({130, 132, 140}, 160), 3}));
  }
  return marks;
}

Document blister(std::string label) {
  Document d;
  d.size = {900, 420};
  d.rot = -4;
  d.surface =
      Json{{"seed", 11},     {"base", rgbJson({196, 198, 204})}, {"grain", 5}, {"grainBlur", 0.6}, {"sheen", 14},
           {"crumple", 0.06}};
  d.outline = Json{{"type", "rounded"}, {"inset", 10}, {"radius", 26}};
  Json marks = Json::array();
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 5; ++column)
      for (Json& mark : blisterPocket(row, column)) marks.push_back(std::move(mark));
  // Halves the sheet at 210, midway between the pocket rows at 120 and 300.
  marks.push_back(lineMark({{0, 210}, {900, 210}}, false, {"", colour({150, 152, 160}, 160), 3}));
  // Six lines for five columns: 25, 195 and so on to 875. Each inner one lies midway between two
  // pocket centres, for example 195 between 110 and 280.
  for (int k = 0; k <= 5; ++k) {
    const double x = 25 + 170 * k;
    marks.push_back(lineMark({{x, 0}, {x, 420}}, false, {"", colour({150, 152, 160}, 110), 2}));
  }
  d.marks = std::move(marks);
  // Foil prints the name on every pocket; one text serves all ten through the shared key.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 5; ++column) {
      // The label is 160 wide and starts at 30 + 170 * column, which puts its middle at 110 + 170
      // * column, the centre of the pocket above it.
      TextBlock b = centred(placedBlock("label", 30 + 170 * column, 168 + 180 * row, 160, 34, "sans_bold", 22,
                                        colour({40, 90, 150}, 200)));
      // The key is spelled out by hand from the document id "blister" in addDocuments and the
      // block name "label". Keep the three in step when renaming.
      b.key = "doc.blister.label";
      if (row == 0 && column == 0) b.text = label;
      d.blocks.push_back(std::move(b));
    }
  return d;
}

// Gathers the wording apart from the layout. The rows are matched to the layout by index and not
// by name, so their order must be the one pawnTicket lists.
struct PawnTexts {
  std::string shop, address, title, number;
  std::array<std::pair<std::string, std::string>, 5> rows;  // label and value of date, pledger, pledge, loan, fees
  std::string footer, stamp;
};

// Declared early so that the drawing code can use it while the wording stays with the other texts
// in section 6. Both declarations are in the same unnamed namespace and therefore name one
// function.
PawnTexts pawnTexts();

}  // namespace

// Builds the ticket for both "pawn_blur" and "pawn_sharp". Everything but the blur of the value
// blocks is identical, so an edit to the layout or wording reaches both versions.
Document pawnTicket(bool blur) {
  const PawnTexts texts = pawnTexts();
  const Rgb brown{70, 50, 40}, label{90, 72, 60}, stampInk{40, 60, 150};
  Document d;
  // Both versions carry the same ns. Their wording has to stay identical as well, because
  // prepareCase rejects one key that is produced with two different texts.
  d.ns = "pawn";
  d.size = {1200, 820};
  d.rot = 2;
  d.surface = tintedPaper(21, {238, 229, 204});
  (*d.surface)["folds"] = Json::array({verticalFold()});
  (*d.surface)["crumple"] = 0.035;

  Json marks = Json::array();
  marks.push_back(rectMark({30, 30, 1140, 760}, {"", colour(brown, 255), 3}));
  marks.push_back(lineMark({{60, 150}, {1140, 150}}, false, {"", colour({90, 70, 50}, 255), 2}));
  // Six writing lines, from 286 to 566, for six lines of values: the pledge takes two, the other
  // four rows one each. A line lies 36 below the top of the text line it belongs to, since the
  // rows start at 250 and share the step of 56.
  for (int k = 0; k <= 5; ++k) {
    const double y = 286 + 56 * k;
    marks.push_back(lineMark({{250, y}, {1140, y}}, false, {"", colour({150, 130, 110}, 255), 1}));
  }
  // The stamp frame and the stamp text further down share the centre (950, 650) and the turn of
  // -10: 676 + 548 / 2 and 700 + 500 / 2 both give 950. Move or turn them together, or the words
  // slip out of the frame.
  marks.push_back(stampMark({676, 556, 548, 188, -10, 18}, 0.45, 21, {"", colour(stampInk, 200), 6}));
  d.marks = std::move(marks);

  d.blocks.push_back(textBlock("shop", texts.shop, 60, 50, 1080, 56, "sans_black", 40, colour(brown, 255)));
  d.blocks.push_back(textBlock("address", texts.address, 62, 106, 1080, 32, "sans", 22, colour(label, 255)));
  d.blocks.push_back(textBlock("title", texts.title, 60, 172, 560, 48, "sans_black", 34, colour(brown, 255)));
  d.blocks.push_back(
      literalBlock("number", texts.number, 680, 166, 460, 60, "mono_bold", 44, colour({160, 30, 30}, 255)));

  // The number is how many lines the value takes. It must match the line breaks in pawnTexts, and
  // the sum must stay equal to the number of writing lines drawn above.
  const std::array<std::pair<const char*, int>, 5> rows{
      {{"date", 1}, {"pledger", 1}, {"pledge", 2}, {"loan", 1}, {"fees", 1}}};
  // The running top of the current row. It advances by 56 per line, giving 250, 306, 362, 474 and
  // 530, so the two-line pledge pushes loan and fees down.
  double y = 250;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [row, lines] = rows[i];
    d.blocks.push_back(textBlock(std::string("label_") + row, texts.rows[i].first, 60, y + 2, 185, 34, "sans", 22,
                                 colour(label, 255)));
    TextBlock value = withLineHeight(textBlock(std::string("value_") + row, texts.rows[i].second, 250, y, 890,
                                               56.0 * lines, "mono", 27, colour({35, 35, 40}, 255)),
                                     56);
    // Blur falls on the handwritten-in values alone. Labels, shop, ticket number and stamp stay
    // readable in the blurred version.
    if (blur) value.blur = true;
    d.blocks.push_back(std::move(value));
    y += 56.0 * lines;
  }

  d.blocks.push_back(textBlock("footer", texts.footer, 60, 708, 1080, 32, "sans", 22, colour(label, 255)));
  // Centred inside a block placed by hand over the stamp frame; the two lines of 46 take up 92 of
  // its 120.
  TextBlock stamp = withLineHeight(
      centred(textBlock("stamp", texts.stamp, 700, 590, 500, 120, "type", 40, colour(stampInk, 200))), 46);
  stamp.rot = -10;
  d.blocks.push_back(std::move(stamp));
  return d;
}

namespace {

struct FrameTexts {
  std::string line1, line2, line3;
};

// Draws the back of the photo frame: border, two clips at the top and the tapering stand at the
// bottom. The stand begins at 770, below the last text block, which ends at 530 + 220 = 750.
Document frameBack(const FrameTexts& texts) {
  Document d;
  d.size = {900, 1150};
  d.rot = 1;
  d.surface =
      Json{{"seed", 31}, {"base", rgbJson({160, 128, 92})}, {"grain", 6}, {"grainBlur", 0.8}, {"vignette", 0.15}};
  d.marks = Json::array({
      rectMark({9, 9, 881, 1131}, {"", colour({120, 95, 70}, 255), 18}),
      rectMark({350, 60, 60, 30}, {colour({170, 170, 175}, 255), "", 0}),
      rectMark({490, 60, 60, 30}, {colour({170, 170, 175}, 255), "", 0}),
      lineMark({{410, 770}, {490, 770}, {470, 1090}, {430, 1090}}, true, {colour({130, 100, 72}, 255), "", 0}),
  });
  const std::string ink = colour({25, 35, 95});
  d.blocks = {
      textBlock("line1", texts.line1, 110, 250, 700, 100, "hand_bold", 76, ink),
      literalBlock("line2", texts.line2, 110, 345, 700, 100, "hand_bold", 76, ink),
      withLineHeight(textBlock("line3", texts.line3, 110, 530, 700, 220, "hand_bold", 76, ink), 92),
  };
  return d;
}

// One arrow is a shaft of 40 to the right at y = 450 and an open head that reaches back 12 from
// the tip and 10 to either side. The caller picks only the start x.
Json arrowMarks(double x, const Paint& ink) {
  return Json::array({lineMark({{x, 450}, {x + 40, 450}}, false, ink),
                      lineMark({{x + 28, 440}, {x + 40, 450}, {x + 28, 460}}, false, ink)});
}

// Lena's rebus, drawn on the pasted label in patch coordinates: flower → boat → cat.
Json rebusMarks() {
  // The outline ink for the whole rebus; its empty fill leaves the shapes open so that the label
  // shows through.
  const Paint ink{"", colour(kInkPurple), 4};
  Json marks = Json::array();
  // Six petals at steps of 60 degrees, 28 away from the centre (140, 440). The yellow centre
  // follows after the loop so that it comes on top of them.
  for (int k = 0; k < 6; ++k) {
    const double angle = k * std::numbers::pi / 3;
    marks.push_back(ellipseMark(140 + 28 * std::cos(angle), 440 + 28 * std::sin(angle), 16, 16, ink));
  }
  marks.push_back(ellipseMark(140, 440, 12, 12, {colour({230, 180, 30}, 255), ink.stroke, ink.width}));
  // The loop keeps the returned array alive until it ends, so its elements can be moved out
  // instead of copied.
  for (Json& m : arrowMarks(205, ink)) marks.push_back(std::move(m));
  // The boat is three marks: a closed hull, a mast rising from the middle of the deck, and a
  // closed sail beside it.
  marks.push_back(lineMark({{240, 460}, {360, 460}, {340, 490}, {260, 490}}, true, ink));
  marks.push_back(lineMark({{300, 460}, {300, 380}}, false, ink));
  marks.push_back(lineMark({{304, 382}, {350, 450}, {304, 450}}, true, ink));
  for (Json& m : arrowMarks(375, ink)) marks.push_back(std::move(m));
  // The cat is a head ellipse, two ears left open at the bottom where they meet the head, and two
  // filled dots for eyes.
  marks.push_back(ellipseMark(490, 452, 32, 28, ink));
  marks.push_back(lineMark({{460, 440}, {468, 402}, {484, 426}}, false, ink));
  marks.push_back(lineMark({{520, 440}, {512, 402}, {496, 426}}, false, ink));
  marks.push_back(ellipseMark(480, 450, 4, 4, {colour(kInkPurple), "", 0}));
  marks.push_back(ellipseMark(500, 450, 4, 4, {colour(kInkPurple), "", 0}));
  return marks;
}

// The lock is given in cover coordinates, unlike the rebus: 360 + 180 / 2 = 450 centres it on the
// cover, which is 900 wide.
Json drawnLock() {
  const std::string brass = colour({120, 95, 40}, 255);
  Json marks = Json::array({rectMark({360, 900, 180, 180, 0, 20}, {colour({185, 150, 70}, 255), brass, 5})});
  // Three wheels at 390, 435 and 480, each 34 wide. The literal 390.0 makes the sum a double; an
  // int sum would be a narrowing conversion, which braces do not allow.
  for (int k = 0; k < 3; ++k)
    marks.push_back(rectMark({390.0 + 45 * k, 950, 34, 80, 0, 6}, {colour({215, 185, 110}, 255), brass, 3}));
  return marks;
}

struct CoverTexts {
  std::string name, label, code;
};

Document diaryCover(const CoverTexts& texts) {
  Document d;
  d.size = {900, 1200};
  d.rot = -1.5;
  d.surface =
      Json{{"seed", 41},     {"base", rgbJson({58, 92, 84})}, {"grain", 5}, {"grainBlur", 1.4}, {"vignette", 0.2},
           {"crumple", 0.05}};
  // The label is a mark with a surface and marks of its own, so the rebus is placed relative to
  // its corner at (140, 220). The boat's sail, topmost at 380, thus lands at 600 on the cover,
  // just under the code text that ends at 465 + 130 = 595.
  Json patch{{"type", "patch"},
             {"x", 140},
             {"y", 220},
             {"w", 620},
             {"h", 520},
             {"surface", {{"seed", 42}, {"base", rgbJson({248, 244, 232})}, {"grain", 2}}},
             {"marks", rebusMarks()}};
  // The edge line and the label go in first and the lock is appended after them.
  Json marks = Json::array({rectMark({4, 4, 891, 1191, 0, 30}, {"", colour({30, 50, 45}, 255), 8}), patch});
  for (Json& m : drawnLock()) marks.push_back(std::move(m));
  d.marks = std::move(marks);
  // These blocks are placed on the cover itself, not in the patch. Moving the label means moving
  // them by hand as well.
  d.blocks = {
      literalBlock("name", texts.name, 210, 250, 480, 110, "hand_bold", 84, colour(kInkPurple)),
      textBlock("private", texts.label, 210, 355, 480, 100, "hand_bold", 70, colour({200, 30, 60})),
      withLineHeight(textBlock("code", texts.code, 210, 465, 500, 130, "hand", 50, colour(kInkPurple)), 56),
  };
  return d;
}

}  // namespace

// ─── 5. The torn note ────────────────────────────────────────────────────────────────────────────

double interpolate(const Polygon& line, double v, int axis) {
  // `axis` tells which coordinate v is, 0 for x and 1 for y, and the result is the other one. With
  // a single point there is no segment, so its other coordinate is returned; an empty line gives
  // 0.
  if (line.size() < 2) return line.empty() ? 0 : line.front()[1 - axis];
  const auto axisIndex = static_cast<std::size_t>(axis);
  const std::size_t other = 1 - axisIndex;
  // Looks for the first point at or beyond v, which relies on the points being in ascending order
  // along the axis. Both tears are built that way, across by x and down by y.
  auto reached = std::find_if(line.begin(), line.end(), [&](const Point& p) { return p[axisIndex] >= v; });
  // A value before the first point or past the last extends the first segment.
  const std::size_t i =
      reached == line.end() ? 1 : std::max<std::size_t>(static_cast<std::size_t>(reached - line.begin()), 1);
  const Point& a = line[i - 1];
  const Point& b = line[i];
  // Two neighbours at the same place along the axis would divide by zero, so their span counts as
  // 1. In the usual case the result is proportional: between (0, 395) and (60, 415), v = 30 on
  // axis 0 gives 395 + 20 * 30 / 60 = 405.
  double span = b[axisIndex] - a[axisIndex];
  if (span == 0) span = 1;
  return a[other] + (b[other] - a[other]) * (v - a[axisIndex]) / span;
}

// One generator supplies both tears, first 20 draws for the tear across and then 18 for the one
// down. Changing the first count or swapping the loops would therefore change the shape of the
// second tear too.
TearLines tearLines() {
  SeededRandom draw(51);
  TearLines tears;
  // The tear across starts and ends exactly on the paper's edges, x = 0 and x = 1250, so the
  // pieces cut along it close without a gap at the sides.
  tears.across.push_back({0, 395});
  for (int n = 0; n < 20; ++n) tears.across.push_back({60.0 + 60 * n, 395 + uniform(draw, -30, 30)});
  tears.across.push_back({1250, 410});
  // Steps of 60 give 0 to 960, and the eighteenth point, 1020, is cut back to 1000, the bottom
  // edge of the note. The line starts at the top edge although the note is torn downwards only
  // from the crossing; users of it drop the upper points.
  for (int n = 0; n < 18; ++n) tears.down.push_back({330 + uniform(draw, -14, 14), std::min(60.0 * n, 1000.0)});

  // Each tear is a function of the other's axis, so alternating between them settles on the meeting point.
  double x = 330;
  // The inner call reads the height of the tear across at x, the outer one the x of the tear down
  // at that height. Near the crossing the slopes are at most 60 / 60 and 28 / 60, so each round
  // shrinks the error to less than half. It starts at 14 or less, and eight rounds bring it to
  // about 0.03.
  for (int step = 0; step < 8; ++step) x = interpolate(tears.down, interpolate(tears.across, x, 0), 1);
  // y is read from the tear across at the final x, so the crossing lies exactly on that tear.
  tears.crossing = {x, interpolate(tears.across, x, 0)};
  return tears;
}

// Cuts the 1250 by 1000 sheet along the tears into three single pieces and two joined pairs. All
// five outlines run the same way round: right along the top, down the right side, back along the
// bottom.
PieceOutlines pieceOutlines(const TearLines& tears) {
  const Point& p = tears.crossing;
  Polygon below, left, right;
  for (const Point& q : tears.down)
    if (q[1] > p[1]) below.push_back(q);
  // The strict comparisons leave out a point at the crossing itself. The outlines insert the
  // crossing where they need it, so it can't appear twice.
  for (const Point& q : tears.across) {
    if (q[0] < p[0]) left.push_back(q);
    if (q[0] > p[0]) right.push_back(q);
  }
  // Neighbouring pieces pass along their common edge in opposite directions, so the points are
  // needed in both orders.
  const Polygon acrossReversed(tears.across.rbegin(), tears.across.rend());
  const Polygon belowReversed(below.rbegin(), below.rend());
  const Polygon rightReversed(right.rbegin(), right.rend());
  auto join = [](std::initializer_list<Polygon> parts) {
    Polygon out;
    for (const Polygon& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  };
  PieceOutlines pieces;
  // From the top corners back along the whole tear, from (1250, 410) to (0, 395). Closing the
  // outline supplies the left edge.
  pieces.top = join({{{0, 0}, {1250, 0}}, acrossReversed});
  // Along the tear to the crossing, down to the bottom edge, then to the corner (0, 1000).
  pieces.bottomLeft = join({left, {p}, below, {{0, 1000}}});
  pieces.bottomRight = join({{p}, right, {{1250, 1000}}, belowReversed});
  // The joined piece skips the left part of the tear across, because there the two halves meet
  // again; only the right part and the tear down remain as torn edges.
  pieces.topAndLeft = join({{{0, 0}, {1250, 0}}, rightReversed, {p}, below, {{0, 1000}}});
  // Here the tear down is closed, so the outline follows the whole tear across and the two bottom
  // corners.
  pieces.bottom = join({tears.across, {{1250, 1000}, {0, 1000}}});
  return pieces;
}

Document tornPiece(const Polygon& outline, double rot, std::uint32_t seed) {
  // The size is measured on the roughened outline and the same outline becomes the crop, so the
  // two agree. Reading front() below needs an outline with at least one point.
  const Polygon ragged = wobble(outline, seed, 6, 2.5);
  double minX = ragged.front()[0], maxX = minX, minY = ragged.front()[1], maxY = minY;
  for (const Point& q : ragged) {
    minX = std::min(minX, q[0]), maxX = std::max(maxX, q[0]);
    minY = std::min(minY, q[1]), maxY = std::max(maxY, q[1]);
  }
  Document d;
  // Rounded up so that the fraction of a unit at the edge still fits into the document.
  d.size = {std::ceil(maxX - minX), std::ceil(maxY - minY)};
  d.rot = rot;
  // A piece has no text of its own: it shows a part of the document with the id "zofia_note", and
  // the outline stays in that note's coordinates. The id must match the one in addDocuments, and
  // an edit to the note shows up in all five pieces.
  d.crop = DocumentCrop{"zofia_note", ragged};
  return d;
}

namespace {

struct ZofiaTexts {
  std::string top, middle, number, sign;
};

// The note as Lena left it before tearing: the scars of the tear and the tape are drawn over the text.
Document zofiaNote(const ZofiaTexts& texts, const TearLines& tears) {
  Document d;
  d.ns = "zofia_note";
  d.size = {1250, 1000};
  d.rot = -1;
  d.surface = plainPaper(51, {250, 250, 246});
  (*d.surface)["crumple"] = 0.05;
  (*d.surface)["lighting"] = false;
  d.marks = Json::array({rectMark({0, 0, 1250, 60}, {colour({255, 214, 90}, 255), "", 0})});

  const Paint scar{"", colour({120, 110, 100}, 120), 2};
  // Picks the part of the tear down that pieceOutlines uses as well, the points under the
  // crossing. Drawing all points would put a scar on the top piece, which is whole.
  Polygon below;
  for (const Point& q : tears.down)
    if (q[1] > tears.crossing[1]) below.push_back(q);
  // Alpha 110 leaves the strips half transparent, so the writing under them can still be read.
  const Paint tape{colour({240, 236, 210}, 110), "", 0};
  // Tape strips are written as centre minus half their size: 420 - 130 and 360 - 35 place a strip
  // of 260 by 70 around (420, 360). To move one, change the first number of each pair.
  d.overlay = Json::array({
      lineMark(tears.across, false, scar),
      lineMark(below, false, scar),
      rectMark({420 - 130, 360 - 35, 260, 70, -8}, tape),
      rectMark({700 - 130, 380 - 35, 260, 70, 5}, tape),
      rectMark({520 - 130, 600 - 35, 260, 70, -80}, tape),
  });

  const std::string ink = colour({20, 70, 60});
  // The blocks are placed with the tears in mind: the top text ends at 96 + 290 = 386, about where
  // the tear across runs, and the rest starts at 424. The number's block spans 70 to 1170 and so
  // lies across the tear down near x = 330, which separates the two lower pieces.
  d.blocks = {
      withLineHeight(textBlock("top", texts.top, 70, 96, 1100, 290, "hand_zofia", 72, ink), 82),
      withLineHeight(textBlock("middle", texts.middle, 70, 424, 1100, 250, "hand_zofia", 72, ink), 82),
      literalBlock("number", texts.number, 70, 670, 1100, 90, "hand_zofia", 72, ink),
      textBlock("sign", texts.sign, 70, 752, 1100, 90, "hand_zofia", 72, ink),
  };
  return d;
}

// ─── 6. The texts ────────────────────────────────────────────────────────────────────────────────

// Lena writes for her mother, who has to find the present on her birthday: each riddle names the
// next hiding place without naming it outright.
Document note1() {
  // The last numbers are seed, height and turn. The height goes with the number of lines, so a
  // longer text needs a larger one.
  return noteDocument(
      "Happy birthday, Mama!\n"
      "(No peeking before the 29th!)\n"
      "\n"
      "Your present is hidden. Five notes, five places. Here is the first:\n"
      "\n"
      "I crow, but I never make a sound.\n"
      "I never sleep, and I never eat.\n"
      "I stand guard over the spices, high up by the sink.\n"
      "Look behind my tail!\n"
      "\n"
      "Lena xx",
      101, 1510, 0.40576066252282317);
}

Document note2() {
  // Passes its own letter size of 54, where the other notes leave it to the default.
  return noteDocument(
      "You climbed! Note 2:\n"
      "\n"
      "I'm brown and sweet and sticky, and you say I'm bad for your teeth. I live in a glass jar "
      "in the pantry.\n"
      "\n"
      "Look under my lid!",
      102, 986, -1.7591439680645822, 54);
}

Document note4() {
  return noteDocument(
      "Note 4 – nearly there!\n"
      "\n"
      "Go to our records in the corridor. I ringed one song for you in purple. Its title tells you "
      "where to look next.",
      104, 855, 2.299804650974777);
}

Document note5() {
  return noteDocument(
      "Note 5 – the last one!\n"
      "\n"
      "Your present hides in plain sight in the dish on the sideboard, among all the costume "
      "jewellery. It looks like the rest. Put on your reading glasses: the real one has a dark red "
      "stone.\n"
      "\n"
      "It's Oma's garnet. I hid it like this so nobody can take it. I'll get the other one back "
      "too. Promise.\n"
      "\n"
      "Happy birthday!\n"
      "Lena",
      105, 1656, 1.8904967453824622);
}

// The third note is written twice: once in pencil, once in lemon juice that only heat browns.
Document note3(bool heated) {
  // Put together by hand because noteDocument makes one body block and this sheet needs two. Both
  // versions use seed 103 for paper and edge, so it is visibly the same sheet before and after
  // heating.
  Document d;
  d.ns = "note3";
  d.size = {1000, 760};
  d.rot = -1.8;
  d.surface = squaredPaper(103, 1000);
  (*d.surface)["folds"] = Json::array({horizontalFold()});
  // The browning is an ellipse around (480, 420), over the area where the hidden line appears, 90
  // to 890 across and 330 to 590 down.
  if (heated)
    (*d.surface)["scorch"] = Json{{"x", 480}, {"y", 420}, {"rx", 420}, {"ry", 240}, {"strength", {0.05, 0.12, 0.24}}};
  d.outline = tornTop(103);
  TextBlock pencil = placedBlock("pencil", 70, 66, 800, 150, "hand", 46, colour(kInkPencil, 150));
  // The heated copy shows the pencil line through its key, so the two can never disagree.
  if (heated)
    pencil.key = "doc.note3.pencil";
  else
    pencil.text = "This note is shy.\nWarm it up, carefully!";
  d.blocks.push_back(std::move(pencil));
  // The hidden block exists only in the heated version; the blank one holds no trace of the
  // sentence.
  if (heated)
    d.blocks.push_back(textBlock("hidden", "Ask the fox by my bed what it reads at night.", 90, 330, 800, 260,
                                 "hand_bold", 58, colour(kInkHeat, 230)));
  return d;
}

Document bettingFront() {
  // The figures work out: 1.85 * 2.10 * 3.40 is 13.21 rounded, and 150 * 13.21 gives 1981.50.
  // Change one and the others must follow. The body block has room for eleven rows and uses nine,
  // which leaves two empty ones before the result at 625.
  return slipDocument(3, 760, 1.2,
                      {
                          slipLine("header", "LANZA SPORT", 70, 45, "center", true),
                          slipLine("address",
                                   "Rosenthaler Str. 3\n"
                                   "10119 Berlin-Mitte\n"
                                   "Tel. 030 2804 1177",
                                   107, 119, "center"),
                          slipLine("body",
                                   "Sat 26.09.2026  14:52\n"
                                   "ACCUMULATOR x3\n"
                                   "Union - Hertha    1  1.85\n"
                                   "Köln - Schalke    1  2.10\n"
                                   "Bremen - HSV      2  3.40\n"
                                   "Total odds       13.21\n"
                                   "Stake       EUR 150.00\n"
                                   "Possible win EUR 1981.50\n"
                                   "Customer: M. Wolski",
                                   218, 415, "left"),
                          slipLine("result", "*** NOT WON ***", 625, 45, "center", true),
                      });
}

// Marek's sums on the back of the lost slip, in his own scrawl.
Document bettingBack() {
  // Built without slipDocument because the paper is more crumpled than a slip's default. The sum
  // must hold: 1850 - 420 = 1430, with 420 being the loan on the pawn ticket.
  Document d;
  d.size = {620, 700};
  d.rot = -1.5;
  d.surface = slipPaper(5, 0.06);
  d.outline = jaggedEnds(5);
  d.blocks = {textBlock("body",
                        "Rocco 1850!!\n"
                        "by MONDAY\n"
                        "pawn +420\n"
                        "= 1430 short\n"
                        "the other one??",
                        50, 80, 520, 560, "hand_marek", 64, colour(kInkBlack))};
  return d;
}

Document receipt() {
  // The rows follow slipLine's grid: the body has nine rows from 218, so the total starts at 218 +
  // 9 * 37 = 551, and its two rows lead to 625. The date, Thursday the 24th, fits the weekdays in
  // the diary.
  return slipDocument(7, 760, -2,
                      {
                          slipLine("header", "LINDEN-APOTHEKE", 70, 45, "center", true),
                          slipLine("address",
                                   "Linienstr. 141\n"
                                   "10115 Berlin\n"
                                   "Tel. 030 2827 5510",
                                   107, 119, "center"),
                          slipLine("body",
                                   "Thu 24.09.2026  17:48\n"
                                   "Rx: Nowak, Irena\n"
                                   "Zopiclone 7.5 mg\n"
                                   "  20 tablets   EUR 5.00\n"
                                   "Collected by:\n"
                                   "  Wolski, Marek",
                                   218, 341, "left"),
                          slipLine("total",
                                   "TOTAL        EUR 5.00\n"
                                   "Paid in cash",
                                   551, 82, "left", true),
                          slipLine("thanks", "Get well soon!", 625, 45, "center"),
                      });
}

Document marekList() {
  // Repeats the 1850 of the betting slip's back and the 420 of the pawn ticket, so those amounts
  // have to be changed in all places together.
  Document d;
  d.size = {1000, 780};
  d.rot = -3;
  d.surface = plainPaper(111);
  (*d.surface)["folds"] = Json::array({horizontalFold()});
  d.blocks = {textBlock("body",
                        "MONDAY: 1850 for R.\n"
                        "earring 1 - 420, done\n"
                        "earring 2 - WHERE??\n"
                        "jewellery box - no\n"
                        "Z.'s drawers - no\n"
                        "Lena's room?",
                        70, 80, 870, 660, "hand_marek", 60, colour(kInkBlack))};
  return d;
}

// Lena at fifteen, writing only for herself: what she found out, what she did about it, and why.
Document diary1() {
  // The entry is dated a day after the pawn ticket, 18 September. The dates in the diary, receipt,
  // slip and ticket form one timeline.
  return diaryPage(
      "Saturday, 19 September\n"
      "\n"
      "One of Oma's garnet earrings is gone. The wedding ones, dark red, that live in Mama's jewellery "
      "box. I only opened it to look at them, like always, and there was just one.\n"
      "\n"
      "Marek said maybe Mama lost it. Mama never loses anything. He didn't look at me when he said it.",
      121, -0.99047643152204);
}

Document diary2() {
  // The 420 euros are the loan printed on the pawn ticket, which this entry says was locked away.
  return diaryPage(
      "Tuesday, 22 September\n"
      "\n"
      "Found a pawn ticket in Marek's jacket. One garnet earring, 420 euros. He PAWNED Oma's earring! "
      "For his stupid bets.\n"
      "\n"
      "I took the ticket and locked it in my backpack. I'll buy the earring back myself. My pocket "
      "money lives inside Big Quorril now, and I sewed him shut with thread from the sewing box.",
      122, 0.024044416184350714);
}

Document diary3() {
  // "Tuesday" is the 29th that the first note mentions, counting on from this Thursday the 24th.
  // The last paragraph gives the rule for the phone's PIN, so its wording must keep matching the
  // code the phone accepts.
  return diaryPage(
      "Thursday, 24 September\n"
      "\n"
      "The other earring isn't in the box any more, because I hid it. Mama's birthday is on Tuesday, "
      "so it's her present, at the end of a treasure hunt. Five notes. Marek will never get that far.\n"
      "\n"
      "I tore up the note with Mama's new number too. I want to tell her myself, before he tells her "
      "some story.\n"
      "\n"
      "My old phone stays on my desk. Its PIN is Oma's birthday the short way: day, month and the last "
      "two digits of the year, no zeros.",
      123, -1.0743273627577337);
}

Document diary4() {
  return diaryPage(
      "Sunday, 27 September\n"
      "\n"
      "Marek is on the phone with that Rocco again, shouting. Something about Monday and money. Mama's "
      "friend is coming at three, Mama said.\n"
      "\n"
      "I can't stay here. I'm going to Oma Irena's. I'll tell Mama everything on Tuesday.\n"
      "\n"
      "Big Quorril, guard the money!",
      124, 1.105873816212558);
}

// Marek's search history as the TV shows it, newest first: the same texts as the screen in the
// living room, on dark glass instead of paper, one row of two lines per search so that the page
// stays narrow enough to read on a phone held upright.
Document tvHistory() {
  // Makes a block that borrows its wording from the living room scene: the key is the block's name
  // under "scene.living.tv.". The name is copied into placedBlock, not moved, because the key
  // needs it afterwards.
  const auto keyed = [](std::string name, double y, double h, std::string font, double size, std::string colour) {
    TextBlock block = placedBlock(name, 70, y, 760, h, std::move(font), size, std::move(colour));
    block.key = "scene.living.tv." + name;
    return block;
  };
  const Rgb white{236, 238, 242}, grey{150, 158, 172};
  Document d;
  d.size = {900, 1120};
  d.surface = Json{{"seed", 31}, {"base", rgbJson({24, 28, 38})}, {"grain", 0.6}, {"vignette", 0.3}};
  Json marks = Json::array();
  d.blocks.push_back(keyed("title", 56, 64, "sans_black", 50, colour(white, 255)));
  d.blocks.push_back(keyed("profile", 128, 40, "sans", 30, colour(grey, 255)));
  for (int row = 1; row <= 6; ++row) {
    const double y = 210 + 140 * (row - 1);
    const std::string n = std::to_string(row);
    d.blocks.push_back(keyed("q" + n, y, 56, "sans", 40, colour(white, 255)));
    d.blocks.push_back(keyed("t" + n, y + 60, 40, "sans", 28, colour(grey, 255)));
    marks.push_back(lineMark({{70, y + 118}, {830, y + 118}}, false, {"", colour({70, 78, 96}, 255), 2}));
  }
  d.marks = std::move(marks);
  return d;
}

Document schoolLetter() {
  Document d;
  d.size = {1000, 1300};
  d.rot = 1.5;
  d.surface = plainPaper(61, {250, 250, 250}, 1.2);
  (*d.surface)["crumple"] = 0.02;
  // Folded in three to fit the envelope.
  (*d.surface)["folds"] = Json::array({Json::array({0, 0.33, 1, 0.33}), Json::array({0, 0.66, 1, 0.66})});
  // The signatures are a literal in a handwriting font, while the printed parts are translatable
  // text. The body ends at 292 + 700 = 992, clear of the signatures at 1076.
  d.blocks = {
      textBlock("school", "Elisabeth-Selbert-Schule Berlin-Mitte", 80, 76, 840, 48, "sans_bold", 34,
                colour({30, 30, 40}, 255)),
      textBlock("class", "Class 9b · Ms P. Hoffmann, form teacher", 80, 128, 840, 36, "sans", 26,
                colour({60, 60, 70}, 255)),
      textBlock("title", "Class trip to Rügen", 80, 212, 840, 60, "sans_black", 44, colour({20, 60, 120}, 255)),
      withLineHeight(textBlock("body",
                               "Dear Ms Nowak,\n"
                               "\n"
                               "from 12 to 16 October our class 9b goes on its trip to the island of Rügen. The cost "
                               "is 265 euros per pupil, including travel, youth hostel and meals.\n"
                               "\n"
                               "Lena's payment was due on 25 September and has not arrived yet. Please transfer it "
                               "soon or hand it to me in cash. If money is tight just now, talk to me: the school's "
                               "support fund can help.\n"
                               "\n"
                               "Kind regards",
                               80, 292, 840, 700, "sans", 26, colour({40, 40, 50}, 255)),
                     40),
      literalBlock("signatures", "P. Hoffmann\nA. Demir", 560, 1076, 400, 140, "hand_bold", 54, colour(kInkBlue)),
  };
  return d;
}

Document earringMacro() {
  Document d;
  d.size = {654, 858};
  d.rot = 0;
  // The document is just a photo. docImage throws CaseFault when the current media table lacks
  // docs/earring_macro.webp, so a table for the web build has to be installed before the documents
  // are built.
  d.photo = docImage("earring_macro");
  return d;
}

// Filled by position, in the order of PawnTexts' fields. The pledge is the one value with a line
// break, matching the 2 in pawnTicket's row list.
PawnTexts pawnTexts() {
  return {"KRAUSE & SOHN PAWNBROKERS",
          "Torstraße 61 · 10119 Berlin · Mon–Fri 9–18, Sat 10–14",
          "PAWN TICKET",
          "No. 26-04417",
          {{{"Date", "18.09.2026     due 18.12.2026"},
            {"Pledger", "Wolski, Marek   ID no. L4N7X2R91"},
            {"Pledge", "1 earring, 585 gold, drop-cut garnet,\nantique; single piece, no pair"},
            {"Loan", "EUR 420.00"},
            {"Fees", "EUR 12.60 per month until redeemed"}}},
          "Pledge released only against this ticket. Unredeemed pledges are auctioned.",
          "RECEIVED\n18 SEP 2026"};
}

}  // namespace

void addDocuments(CaseDefinition& game) {
  // The tears are computed once and used for both the scars on the mended note and the edges of
  // the pieces, so the two show the same tear.
  const TearLines tears = tearLines();
  const PieceOutlines pieces = pieceOutlines(tears);
  // The ids here are what other documents and keys refer to, such as "zofia_note" in tornPiece. In
  // frame_back the two lines belong together: 29.06 read month first gives 06, then 29.
  const std::pair<const char*, Document> documents[] = {
      {"note1", note1()},
      {"note2", note2()},
      {"note4", note4()},
      {"note5", note5()},
      {"note3_blank", note3(false)},
      {"note3_heated", note3(true)},
      {"blister", blister("Zopiclone")},
      {"betting_front", bettingFront()},
      {"betting_back", bettingBack()},
      {"receipt", receipt()},
      {"pawn_blur", pawnTicket(true)},
      {"pawn_sharp", pawnTicket(false)},
      {"marek_list", marekList()},
      {"frame_back",
       frameBack({"Lena & Mama", "Hel, 29.06.2019", "Our best day. My lock knows it: month first, then the day."})},
      {"diary_cover", diaryCover({"Lena", "Private!", "Flower, boat, cat —\n(a cat has 4 paws!)"})},
      {"diary1", diary1()},
      {"diary2", diary2()},
      {"diary3", diary3()},
      {"diary4", diary4()},
      {"zofia_note", zofiaNote({"Lena, my old phone died. Here is my new number for the weekend shift.",
                                "Any time, even in the ambulance. Don't lose it!", "0159 0372 6481", "Kisses, Mama"},
                               tears)},
      {"torn_a", tornPiece(pieces.top, 4, 1)},
      {"torn_b", tornPiece(pieces.bottomLeft, -6, 2)},
      {"torn_c", tornPiece(pieces.bottomRight, 7, 3)},
      {"torn_ab", tornPiece(pieces.topAndLeft, 2, 4)},
      {"torn_bc", tornPiece(pieces.bottom, -3, 6)},
      {"school_letter", schoolLetter()},
      {"earring_macro", earringMacro()},
      {"tv_history", tvHistory()},
  };
  // Puts the documents into the case in the order of the list, so moving an entry changes the
  // order of the document map. The list is const, so the case receives copies.
  for (const auto& [id, document] : documents) game.documents.put(id, document);
}

}  // namespace velmora::quorril::detail
