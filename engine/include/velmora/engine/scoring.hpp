// The in-game clock, the score out of 100 and the rank it earns.
//
// Worked example: base 50, bonus 10, weight 40 over 8 optional flags, 4 points per mistake up to 50.
// 5 flags and 3 mistakes score 50 + 25 + 10 − 12 = 73. A clock starting at 991 with 3 ticks a
// minute and a cap of 1119 reads 16:31 at tick 0, 16:32 at tick 3 and stops at 18:39 from tick 384.
#pragma once

#include <optional>
#include <string>

#include "velmora/engine/case.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

// Minutes after midnight at that tick, stopped at the cap; nullopt when the case has no clock.
std::optional<long long> clockMinutes(const CaseDefinition& game, long long ticks);
// "HH:MM", or "" when the case has no clock.
std::string clockText(const CaseDefinition& game, long long ticks);
// How many of the score's optional flags are set; 0 without score rules.
int foundOptional(const CaseDefinition& game, const GameState& state);
// base + found part (halves up) + bonus − capped penalty, limited to 0..100; 0 without score rules.
int score(const CaseDefinition& game, const GameState& state);
// The first rank whose min the score reaches, else the last; nullptr when there are no ranks.
const Rank* rank(const CaseDefinition& game, const GameState& state);

}  // namespace velmora
