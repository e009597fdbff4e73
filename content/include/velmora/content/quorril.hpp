// The shipped case "quorril": a Sunday afternoon in a Berlin flat, a drugged detective, a missing
// garnet earring.
//
// Sections
//   1. The case        authoredCase, puzzleTypes, walkthrough
//   2. Media           assetUrl and its shortcuts
//   3. Building parts  the pieces authoredCase is assembled from (one source file each)
//
// The authored case holds its English texts inline; prepareCase (text.hpp) turns them into text
// keys before play.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "velmora/content/text.hpp"
#include "velmora/engine/case.hpp"
#include "velmora/engine/driver.hpp"
#include "velmora/engine/puzzles.hpp"

namespace velmora::quorril {

// ─── 1. The case ─────────────────────────────────────────────────────────────────────────────────

// The whole case with its English texts, built once per call.
CaseDefinition authoredCase();
// The case's own type "quorril.phone": a locked phone that takes a PIN and then calls numbers.
PuzzleType phonePuzzleType();
// The built-in types plus "quorril.phone".
PuzzleTypes puzzleTypes();
// The reference solution, 41 steps from a new game to the ending.
std::vector<WalkthroughStep> walkthrough();
// Findings of `velmora-cli check` that the case keeps on purpose, one "kind: message  # reason" each.
const std::vector<std::string>& checkAllowList();
// The case's translations, locale code to table ("de-DE", "ru-RU"), in code order; English is the
// table prepareCase collects. Parsed once.
const std::vector<std::pair<std::string, StringTable>>& locales();

// ─── 2. Media ────────────────────────────────────────────────────────────────────────────────────

// The served URL of a media file by kind ("scenes", "overlays", "items", "docs", "video"), name and
// extension. Throws CaseFault "missing asset " + kind + "/" + name + "." + extension when the
// build's table has no such file.
std::string assetUrl(const std::string& kind, const std::string& name, const std::string& extension = "webp");
// The media table: logical path ("scenes/living.webp") to served URL. Until one is installed the
// native table serves every file the case names flat from /assets/ under its logical name (tests,
// velmora-cli); the game page installs the web build's table before it builds the case. Installing
// replaces the whole table; an empty table brings the native one back.
using AssetTable = std::unordered_map<std::string, std::string>;
void installAssetTable(AssetTable table);
inline std::string sceneImage(const std::string& name) { return assetUrl("scenes", name); }
inline std::string itemImage(const std::string& name) { return assetUrl("items", name); }
inline std::string docImage(const std::string& name) { return assetUrl("docs", name); }
inline std::string overlayImage(const std::string& name) { return assetUrl("overlays", name); }
inline std::string video(const std::string& name) { return assetUrl("video", name, "mp4"); }

// ─── 3. Building parts ───────────────────────────────────────────────────────────────────────────

namespace detail {

// The 20 scenes with their hotspots, exits, overlays, and the 16 transitions.
void addScenes(CaseDefinition& game);
// The 19 items, 8 combinations, the generic lines, the 27 documents and the 4 puzzles.
void addItemsDocumentsPuzzles(CaseDefinition& game);
// id, titles, start, intro, epilogue, objectives, hints, ranks, the case file, rules, save
// version and the case's interface texts.
void addProgress(CaseDefinition& game);

}  // namespace detail

}  // namespace velmora::quorril
