// One input is a few request lines for a session on the shipped case, each from a new game: every
// line must get exactly one answer, a JSON record, whatever it holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"
#include "velmora/engine/engine.hpp"
#include "velmora/engine/protocol.hpp"

namespace {

velmora::Session& session() {
  static velmora::Session shipped = [] {
    auto prepared = velmora::prepareCase(velmora::quorril::authoredCase(), velmora::quorril::puzzleTypes(),
                                         velmora::builtinInterfaceTable());
    return velmora::Session(std::move(prepared.game), velmora::quorril::puzzleTypes());
  }();
  return shipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& s = session();
  static const velmora::GameState fresh = [&] {
    s.apply(velmora::Command::start());
    return s.state();
  }();
  s.setState(fresh);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string line(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const auto answer = velmora::Json::parse(s.handleLine(line), nullptr, false);
    if (!answer.is_object() || answer.empty()) __builtin_trap();
  }
  return 0;
}
