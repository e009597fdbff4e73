// A stored save text as the page reads it back: parsed with the nesting limit, then loadSave and
// the session's state reader. Neither may fail other than by refusing, and a save that loads must
// be one the session takes (the title offers Continue for it).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"
#include "velmora/engine/engine.hpp"

namespace {

const velmora::CaseDefinition& shippedCase() {
  static const velmora::CaseDefinition game =
      velmora::prepareCase(velmora::quorril::authoredCase(), velmora::quorril::puzzleTypes(),
                           velmora::builtinInterfaceTable())
          .game;
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& game = shippedCase();
  velmora::Json value;
  try {
    value = velmora::parseOutsideJson(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const velmora::Json::parse_error&) {
    return 0;
  }
  if (const auto state = velmora::loadSave(game, value)) {
    try {
      (void)velmora::stateFromJson(velmora::toJson(*state));
    } catch (...) {
      __builtin_trap();  // loaded, yet the session would refuse it
    }
  }
  try {
    (void)velmora::stateFromJson(velmora::unwrapSave(value).state);
  } catch (const velmora::CaseFault&) {
  }
  return 0;
}
