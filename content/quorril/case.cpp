// The case assembled from its parts, and the puzzle types it is played with.

#include "velmora/content/quorril.hpp"

namespace velmora::quorril {

CaseDefinition authoredCase() {
  CaseDefinition game;
  // The parts fill disjoint fields, but the order still fixes the order of every map they touch.
  detail::addScenes(game);
  detail::addItemsDocumentsPuzzles(game);
  detail::addProgress(game);
  return game;
}

PuzzleTypes puzzleTypes() {
  PuzzleTypes types = builtinPuzzleTypes();
  types["quorril.phone"] = phonePuzzleType();
  return types;
}

}  // namespace velmora::quorril
