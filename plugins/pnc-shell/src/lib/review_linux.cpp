// Linux has no store review controller: the request finds none and does nothing, as an older
// system without one would.
#include "lib/pnc_shell.hpp"

namespace velmora::pnc_shell {

namespace {

class NoReviewController final : public ReviewPrompt {
 public:
  void request() override {}
};

}  // namespace

std::unique_ptr<ReviewPrompt> makeSystemReviewPrompt() { return std::make_unique<NoReviewController>(); }

}  // namespace velmora::pnc_shell
