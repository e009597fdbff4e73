// The in-game clock, the score out of 100 and the rank it earns.
//
// Sections
//   1. Clock   clockMinutes, clockText
//   2. Score   foundOptional, score
//   3. Rank    rank
#include "velmora/engine/scoring.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

long long floorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

long long floorMod(long long a, long long b) { return a - floorDiv(a, b) * b; }

// Nearest integer with halves going up (2.5 → 3, −2.5 → −2), as the browser's Math.round does.
double roundHalfUp(double value) {
  const double down = std::floor(value);
  return value - down >= 0.5 ? down + 1 : down;
}

}  // namespace

// ─── 1. Clock ────────────────────────────────────────────────────────────────────────────────────

std::optional<long long> clockMinutes(const CaseDefinition& game, long long ticks) {
  if (!game.rules.clock) return std::nullopt;
  const ClockRule& clock = *game.rules.clock;
  // A hand-written case may give 0 or a negative rate; such a clock runs at one tick a minute
  // instead of dividing by zero.
  const long long perMinute = clock.ticksPerMinute > 0 ? clock.ticksPerMinute : 1;
  return std::min(clock.start + floorDiv(ticks, perMinute), clock.cap);
}

std::string clockText(const CaseDefinition& game, long long ticks) {
  const std::optional<long long> minutes = clockMinutes(game, ticks);
  if (!minutes) return "";
  // No wrap at midnight: the cap keeps a case day below 24:00.
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", floorDiv(*minutes, 60), floorMod(*minutes, 60));
  return text;
}

// ─── 2. Score ────────────────────────────────────────────────────────────────────────────────────

int foundOptional(const CaseDefinition& game, const GameState& state) {
  if (!game.rules.score) return 0;
  const auto& flags = game.rules.score->optionalFlags;
  return static_cast<int>(std::count_if(flags.begin(), flags.end(), [&](const std::string& flag) {
    return state.hasFlag(flag);
  }));
}

int score(const CaseDefinition& game, const GameState& state) {
  if (!game.rules.score) return 0;
  const ScoreRule& rule = *game.rules.score;
  const auto listed = static_cast<double>(rule.optionalFlags.size());
  const double found = listed == 0 ? 0 : roundHalfUp(rule.optionalWeight * foundOptional(game, state) / listed);
  double penalty = 0;
  if (rule.penaltyCounter) {
    penalty = std::min(static_cast<double>(state.counter(*rule.penaltyCounter)) * rule.penaltyEach, rule.penaltyMax);
  }
  const double raw = rule.base + found + rule.bonus - penalty;
  if (std::isnan(raw)) return 0;
  // Base, bonus and penalty may be fractional in a hand-written case; the score shown is whole.
  return static_cast<int>(roundHalfUp(std::clamp(raw, 0.0, 100.0)));
}

// ─── 3. Rank ─────────────────────────────────────────────────────────────────────────────────────

const Rank* rank(const CaseDefinition& game, const GameState& state) {
  if (game.ranks.empty()) return nullptr;
  const double reached = score(game, state);
  for (const Rank& candidate : game.ranks) {
    if (candidate.min <= reached) return &candidate;
  }
  return &game.ranks.back();
}

}  // namespace velmora
