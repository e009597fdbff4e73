// The case's own puzzle type "quorril.phone": Lena's old phone, locked by a PIN, that can then call
// the numbers the case lists.
//
// Sections
//   1. Reading state   the two fields of a phone's state, read defensively
//   2. Inputs          a PIN entry, a call
//   3. The type        phonePuzzleType
//
// The state comes back from saves that may have been edited by hand: an `unlocked` that is not a
// boolean reads as locked, a `fails` that is not a count as 0, and a state that is no record at all
// as a new phone. Keys the phone does not know stay where they are.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "velmora/content/quorril.hpp"

namespace velmora::quorril {

namespace {

// ─── 1. Reading state ────────────────────────────────────────────────────────────────────────────

const Json* fieldOf(const Json& record, const char* key) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

bool unlockedOf(const Json& state) {
  const Json* value = fieldOf(state, "unlocked");
  return value && value->is_boolean() && value->get<bool>();
}

// A whole number from 0 up; a fraction reads as its floor, anything else (negative, huge, text) as 0.
long long failsOf(const Json& state) {
  const Json* value = fieldOf(state, "fails");
  if (!value) return 0;
  if (value->is_number_unsigned()) {
    const auto n = value->get<std::uint64_t>();
    return n > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()) ? 0 : static_cast<long long>(n);
  }
  if (value->is_number_integer()) return std::max<long long>(value->get<long long>(), 0);
  if (value->is_number_float()) {
    const double n = std::floor(value->get<double>());
    return n >= 0.0 && n < 9223372036854775808.0 ? static_cast<long long>(n) : 0;
  }
  return 0;
}

Json phoneState(const Json& stored, bool unlocked, long long fails) {
  Json state = stored.is_object() ? stored : Json::object();
  state["unlocked"] = unlocked;
  state["fails"] = fails;
  return state;
}

// ─── 2. Inputs ───────────────────────────────────────────────────────────────────────────────────

PuzzleStep enterPin(const Json& params, const Json& state, const Json& pin) {
  const bool unlocked = unlockedOf(state);
  const long long fails = failsOf(state);
  const Json* expected = fieldOf(params, "pin");
  // A PIN that is not text matches nothing and counts as a wrong entry, as a typo would.
  if (expected && expected->is_string() && pin.is_string() && pin.get<std::string>() == expected->get<std::string>())
    return {phoneState(state, true, fails), unlocked ? "open" : "solved", false};
  const long long more = fails == std::numeric_limits<long long>::max() ? fails : fails + 1;
  return {phoneState(state, unlocked, more), "failed", false};
}

std::string withoutBlanks(std::string dialled) {
  std::erase_if(dialled, [](char c) { return c == ' ' || c == '\t'; });
  return dialled;
}

PuzzleStep dial(const Json& params, const Json& state, const Json& call) {
  PuzzleStep step{phoneState(state, unlockedOf(state), failsOf(state)), std::nullopt, false};
  // A locked phone dials nothing, and a dialled value that is not text is no call.
  if (!unlockedOf(state) || !call.is_string()) return step;
  const std::string digits = withoutBlanks(call.get<std::string>());
  const auto numbers = stringList(fieldOf(params, "numbers") ? *fieldOf(params, "numbers") : Json());
  const bool known = std::find(numbers.begin(), numbers.end(), digits) != numbers.end();
  step.outcome = known ? "call:" + digits : "unknown";
  step.tick = true;
  return step;
}

PuzzleStep phoneInput(const Json& params, const Json& state, const Json& input, const GameState&) {
  if (const Json* pin = fieldOf(input, "pin")) return enterPin(params, state, *pin);
  if (const Json* call = fieldOf(input, "call")) return dial(params, state, *call);
  return {phoneState(state, unlockedOf(state), failsOf(state)), std::nullopt, false};
}

std::vector<Json> phoneSolution(const Json& params, const GameState&) {
  std::vector<Json> inputs;
  inputs.push_back(Json{{"pin", stringField(params, "pin")}});
  const Json* numbers = fieldOf(params, "numbers");
  for (const std::string& number : stringList(numbers ? *numbers : Json())) inputs.push_back(Json{{"call", number}});
  return inputs;
}

}  // namespace

// ─── 3. The type ─────────────────────────────────────────────────────────────────────────────────

PuzzleType phonePuzzleType() {
  PuzzleType type;
  type.textFields = {"hint", "contacts", "unknown"};
  type.init = [](const Json&) { return phoneState(Json::object(), false, 0); };
  type.input = phoneInput;
  type.solution = phoneSolution;
  type.conditions = [](const Json&) { return std::vector<std::string>{}; };
  type.issues = [](const Json&) { return std::vector<std::string>{}; };
  return type;
}

}  // namespace velmora::quorril
