// The built-in puzzle types and the conversation queries.
//
// Sections
//   1. Reading JSON   field access, whole numbers, string lists
//   2. Combination    a lock with digit wheels
//   3. Keypad         a numeric keypad that counts failures
//   4. Dialogue       a multiple-choice questioning
//   5. Conversation   topics asked of a partner
//   6. Talk           availableTopics, activeMembers, topicAsker, askers
//   7. The table      builtinPuzzleTypes
//   8. Questioning    optionOrder
//
// Puzzle states come back from saves that may have been edited by hand, and nothing checks them on
// the way in. Every type therefore reads each of its fields defensively: a field of the wrong type
// (or a state that is no record at all) reads as that field's initial value, and the state the type
// returns is always well formed. Keys a type does not know are left where they are.

#include "velmora/engine/puzzles.hpp"

#include "velmora/engine/random.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace velmora {

namespace {

// ─── 1. Reading JSON ─────────────────────────────────────────────────────────────────────────────

const Json& nullJson() {
  static const Json value;
  return value;
}

// The value under `key`, or null when the record is no object or lacks the key.
const Json& field(const Json& record, const char* key) {
  if (!record.is_object()) return nullJson();
  auto it = record.find(key);
  return it == record.end() ? nullJson() : *it;
}

// A count kept in a puzzle state: a whole number from 0 up. A fractional number reads as its floor,
// as the save reader does with the game's own counts; anything else is not a count.
std::optional<long long> countValue(const Json& value) {
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(n);
  }
  if (value.is_number_integer()) {
    auto n = value.get<long long>();
    if (n < 0) return std::nullopt;
    return n;
  }
  if (value.is_number_float()) {
    double n = std::floor(value.get<double>());
    // 2^63 is the first double past the range of long long; NaN fails both tests.
    if (!(n >= 0.0 && n < 9223372036854775808.0)) return std::nullopt;
    return static_cast<long long>(n);
  }
  return std::nullopt;
}

// An integer JSON value as long long; nullopt for anything else, fractions included.
std::optional<long long> integerValue(const Json& value) {
  if (value.is_number_unsigned()) return countValue(value);
  if (value.is_number_integer()) return value.get<long long>();
  return std::nullopt;
}

long long countField(const Json& state, const char* key) { return countValue(field(state, key)).value_or(0); }

bool boolField(const Json& state, const char* key) {
  const Json& value = field(state, key);
  return value.is_boolean() && value.get<bool>();
}

// A well-formed copy to write into: the stored record when it is one, else a new record.
Json baseRecord(const Json& state) { return state.is_object() ? state : Json::object(); }

const Json& listField(const Json& record, const char* key) {
  static const Json empty = Json::array();
  const Json& value = field(record, key);
  return value.is_array() ? value : empty;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The code of a keypad or lock; a code that is not a string is matched by no input.
std::optional<std::string> codeOf(const Json& params) {
  const Json& code = field(params, "code");
  if (!code.is_string()) return std::nullopt;
  return code.get<std::string>();
}

// Codes compare as exact strings: an input that is not a string never equals the code, so it counts
// as a wrong entry rather than as no entry.
bool matchesCode(const Json& params, const Json& input) {
  auto code = codeOf(params);
  return code && input.is_string() && input.get<std::string>() == *code;
}

std::vector<Json> codeSolution(const Json& params, const GameState&) {
  auto code = codeOf(params);
  if (!code) return {};
  return {Json(*code)};
}

std::vector<std::string> noConditions(const Json&) { return {}; }
std::vector<std::string> noIssues(const Json&) { return {}; }

// ─── 2. Combination ──────────────────────────────────────────────────────────────────────────────

PuzzleStep combinationInput(const Json& params, const Json& state, const Json& input, const GameState&) {
  // The lock keeps no state: every try, right or wrong, costs a tick, and the code works again later.
  return {baseRecord(state), matchesCode(params, input) ? "solved" : "failed", true};
}

PuzzleType combinationType() {
  PuzzleType type;
  type.textFields = {"title", "prompt", "fail"};
  type.init = [](const Json&) { return Json::object(); };
  type.input = combinationInput;
  type.solution = codeSolution;
  type.conditions = noConditions;
  type.issues = noIssues;
  return type;
}

// ─── 3. Keypad ───────────────────────────────────────────────────────────────────────────────────

Json keypadState(long long fails, bool solved) {
  Json state = Json::object();
  state["fails"] = fails;
  state["solved"] = solved;
  return state;
}

PuzzleStep keypadInput(const Json& params, const Json& state, const Json& input, const GameState&) {
  long long fails = countField(state, "fails");
  bool solved = boolField(state, "solved");
  Json next = baseRecord(state);
  if (matchesCode(params, input)) {
    next["fails"] = fails;
    next["solved"] = true;
    // A keypad opened before answers "open", so the case can react differently to a second entry.
    return {std::move(next), solved ? "open" : "solved", false};
  }
  // Success never resets the failures; the count only saturates instead of overflowing.
  next["fails"] = fails == std::numeric_limits<long long>::max() ? fails : fails + 1;
  next["solved"] = solved;
  return {std::move(next), "failed", false};
}

PuzzleType keypadType() {
  PuzzleType type;
  type.textFields = {"title", "prompt", "fail", "hint"};
  type.init = [](const Json&) { return keypadState(0, false); };
  type.input = keypadInput;
  type.solution = codeSolution;
  type.conditions = noConditions;
  type.issues = noIssues;
  return type;
}

// ─── 4. Dialogue ─────────────────────────────────────────────────────────────────────────────────

// The wrong answers of the current question; entries that are not option indices are skipped.
std::vector<long long> wrongAnswers(const Json& state) {
  std::vector<long long> wrong;
  for (const Json& entry : listField(state, "wrong")) {
    auto index = integerValue(entry);
    if (index) wrong.push_back(*index);
  }
  return wrong;
}

Json dialogueState(const Json& state, long long index, const std::vector<long long>& wrong) {
  Json next = baseRecord(state);
  next["index"] = index;
  next["wrong"] = wrong;
  return next;
}

// The option index the input names: an integer within the question's options, else nothing.
std::optional<long long> optionIndex(const Json& question, const Json& input) {
  auto index = integerValue(input);
  const auto options = static_cast<long long>(listField(question, "options").size());
  if (!index || *index < 0 || *index >= options) return std::nullopt;
  return index;
}

PuzzleStep dialogueInput(const Json& params, const Json& state, const Json& input, const GameState&) {
  const Json& questions = listField(params, "questions");
  long long index = countField(state, "index");
  std::vector<long long> wrong = wrongAnswers(state);
  PuzzleStep step{dialogueState(state, index, wrong), std::nullopt, false};

  if (index >= static_cast<long long>(questions.size())) return step;  // every question answered
  const Json& question = questions[static_cast<std::size_t>(index)];
  auto option = optionIndex(question, input);
  if (!option || std::find(wrong.begin(), wrong.end(), *option) != wrong.end()) return step;

  // A question without an integer `correct` has no right answer: every option is wrong.
  auto correct = integerValue(field(question, "correct"));
  if (!correct || *option != *correct) {
    wrong.push_back(*option);
    step.state = dialogueState(state, index, wrong);
    step.outcome = "wrong";
    return step;
  }
  ++index;
  step.state = dialogueState(state, index, {});
  step.outcome = index < static_cast<long long>(questions.size()) ? "right" : "done";
  return step;
}

std::vector<Json> dialogueSolution(const Json& params, const GameState&) {
  std::vector<Json> inputs;
  for (const Json& question : listField(params, "questions")) inputs.push_back(field(question, "correct"));
  return inputs;
}

PuzzleType dialogueType() {
  PuzzleType type;
  type.textFields = {"title",
                     "subtitle",
                     "finish",
                     "intro",
                     "questions.*.question",
                     "questions.*.options.*",
                     "questions.*.right",
                     "questions.*.wrong"};
  type.init = [](const Json&) { return dialogueState(Json::object(), 0, {}); };
  type.input = dialogueInput;
  type.solution = dialogueSolution;
  type.conditions = noConditions;
  type.issues = noIssues;
  return type;
}

// ─── 5. Conversation ─────────────────────────────────────────────────────────────────────────────

// The topic records of a conversation; entries that are no records are no topics.
std::vector<const Json*> topicsOf(const Json& params) {
  std::vector<const Json*> topics;
  for (const Json& topic : listField(params, "topics"))
    if (topic.is_object()) topics.push_back(&topic);
  return topics;
}

Json conversationState(const Json& state, const std::vector<std::string>& asked) {
  Json next = baseRecord(state);
  next["asked"] = asked;
  return next;
}

PuzzleStep conversationInput(const Json& params, const Json& state, const Json& input, const GameState& game) {
  std::vector<std::string> asked = stringList(field(state, "asked"));
  PuzzleStep step{conversationState(state, asked), std::nullopt, false};
  if (!input.is_string()) return step;
  const std::string id = input.get<std::string>();
  for (const Json& topic : availableTopics(params, state, game)) {
    if (stringField(topic, "id") != id) continue;
    asked.push_back(id);
    step.state = conversationState(state, asked);
    step.outcome = id;
    step.tick = true;
    break;
  }
  return step;
}

// Asks the first available topic again and again; each round adds a topic not yet asked, so the
// search ends after at most one round per topic.
std::vector<Json> conversationSolution(const Json& params, const GameState& game) {
  std::vector<std::string> asked;
  std::vector<Json> inputs;
  for (;;) {
    auto topics = availableTopics(params, conversationState(Json::object(), asked), game);
    if (topics.empty()) return inputs;
    asked.push_back(stringField(topics.front(), "id"));
    inputs.emplace_back(asked.back());
  }
}

std::vector<std::string> conversationConditions(const Json& params) {
  std::vector<std::string> tokens;
  for (const Json* topic : topicsOf(params)) {
    auto when = stringList(field(*topic, "if"));
    tokens.insert(tokens.end(), when.begin(), when.end());
  }
  return tokens;
}

std::vector<std::string> conversationIssues(const Json& params) {
  std::vector<std::string> ids;
  for (const Json* topic : topicsOf(params)) ids.push_back(stringField(*topic, "id"));
  std::vector<std::string> issues;
  std::vector<std::string> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) issues.push_back("duplicate topic ids");
  for (const Json* topic : topicsOf(params)) {
    for (const std::string& missing : stringList(field(*topic, "after")))
      if (!contains(ids, missing))
        issues.push_back("topic " + stringField(*topic, "id") + " comes after unknown topic " + missing);
  }
  return issues;
}

PuzzleType conversationType() {
  PuzzleType type;
  type.textFields = {"partner", "intro", "again", "leave", "topics.*.ask", "topics.*.reply.*"};
  type.init = [](const Json&) { return conversationState(Json::object(), {}); };
  type.input = conversationInput;
  type.solution = conversationSolution;
  type.conditions = conversationConditions;
  type.issues = conversationIssues;
  return type;
}

// ─── 6. Talk (helpers) ───────────────────────────────────────────────────────────────────────────

bool isPresent(const Json& params, const std::string& member) {
  // Only a list names who is present; without one (or with anything else) the whole party is.
  const Json& present = field(params, "present");
  return !present.is_array() || contains(stringList(present), member);
}

}  // namespace

// ─── 1. Reading JSON (public) ────────────────────────────────────────────────────────────────────

std::string stringField(const Json& record, const char* key, const std::string& fallback) {
  const Json& value = field(record, key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

std::vector<std::string> stringList(const Json& value) {
  std::vector<std::string> list;
  if (!value.is_array()) return list;
  for (const Json& entry : value)
    if (entry.is_string()) list.push_back(entry.get<std::string>());
  return list;
}

// ─── 6. Talk ─────────────────────────────────────────────────────────────────────────────────────

std::vector<Json> availableTopics(const Json& params, const Json& puzzleState, const GameState& game) {
  const std::vector<std::string> asked = stringList(field(puzzleState, "asked"));
  std::vector<Json> topics;
  for (const Json* topic : topicsOf(params)) {
    const Json& id = field(*topic, "id");
    if (!id.is_string() || contains(asked, id.get<std::string>())) continue;
    if (!conditionHolds(game, field(*topic, "if"))) continue;
    auto after = stringList(field(*topic, "after"));
    if (!std::all_of(after.begin(), after.end(), [&](const std::string& t) { return contains(asked, t); })) continue;
    topics.push_back(*topic);
  }
  return topics;
}

std::vector<std::string> activeMembers(const Party& party, const Json& params, const GameState& game) {
  std::vector<std::string> members;
  for (const auto& [id, member] : party.members) {
    if (id == party.lead || (isPresent(params, id) && conditionHolds(game, member.when))) members.push_back(id);
  }
  return members;
}

std::string topicAsker(const Party& party, const Json& params, const Json& topic, const GameState& game) {
  std::string asker = stringField(topic, "by");
  if (asker.empty()) {
    const Json& flavour = field(topic, "flavour");
    if (flavour.is_string()) {
      const std::string* member = party.flavours.find(flavour.get<std::string>());
      if (member) asker = *member;
    }
  }
  if (!asker.empty() && contains(activeMembers(party, params, game), asker)) return asker;
  return party.lead;
}

std::vector<std::string> askers(const Party& party, const Json& params, const GameState& game) {
  std::vector<std::string> result;
  for (const Json* topic : topicsOf(params)) {
    std::string asker = topicAsker(party, params, *topic, game);
    if (!contains(result, asker)) result.push_back(std::move(asker));
  }
  return result;
}

// Locks: when a keypad or a phone adds its hint to the failure text.

long long lockHintAfter(const Json& params) { return countValue(field(params, "hintAfter")).value_or(3); }

std::string lockHint(const Json& params, const Json& puzzleState) {
  std::string hint = stringField(params, "hint");
  if (hint.empty() || countField(puzzleState, "fails") < lockHintAfter(params)) return "";
  return hint;
}

// ─── 7. The table ────────────────────────────────────────────────────────────────────────────────

const PuzzleTypes& builtinPuzzleTypes() {
  static const PuzzleTypes types = {
      {"combination", combinationType()},
      {"keypad", keypadType()},
      {"dialogue", dialogueType()},
      {"conversation", conversationType()},
  };
  return types;
}

// ─── 8. Questioning ──────────────────────────────────────────────────────────────────────────────

std::vector<int> optionOrder(const std::string& puzzleId, int question, int count) {
  std::vector<int> order;
  for (int i = 0; i < count; ++i) order.push_back(i);
  // FNV-1a over "<puzzle id>.<question>" gives every question of every questioning its own seed.
  // Seeds of texts that differ only in their last character lie close together, and Mulberry32's
  // first draws follow its seed closely, so MurmurHash3's finaliser spreads the seed first.
  std::uint32_t seed = 2166136261u;
  for (unsigned char c : puzzleId + "." + std::to_string(question)) seed = (seed ^ c) * 16777619u;
  seed = (seed ^ (seed >> 16)) * 0x85ebca6bu;
  seed = (seed ^ (seed >> 13)) * 0xc2b2ae35u;
  seed ^= seed >> 16;
  SeededRandom draw = seededRandom(seed);
  // Fisher-Yates from the back: one draw per place.
  for (int i = count - 1; i > 0; --i) {
    const int j = std::min(i, static_cast<int>(draw() * (i + 1)));
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  return order;
}

}  // namespace velmora
