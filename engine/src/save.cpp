// The save record: wrapping, unwrapping, migrating and validating a stored game.
//
// Sections
//   1. Reading fields   typed readers that answer nullopt for a value of the wrong type
//   2. Validation       validateState
//   3. The record       saveVersion, wrapSave, unwrapSave, loadSave
//
// A stored value comes from disk and may be anything: the readers never throw, and a single defect
// anywhere makes the whole value unplayable.

#include "velmora/engine/save.hpp"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <vector>

namespace velmora {

namespace {

// ─── 1. Reading fields ───────────────────────────────────────────────────────────────────────────

const Json* member(const Json& record, const char* key) {
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

// A stored count. JSON has one kind of number, so a hand-edited save may hold 3.5 where a count
// belongs: it reads as its floor. A number too large to count with is a defect like any other.
std::optional<long long> readNumber(const Json* value) {
  if (!value) return std::nullopt;
  if (value->is_number_unsigned()) {
    auto n = value->get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(n);
  }
  if (value->is_number_integer()) return value->get<long long>();
  if (value->is_number_float()) {
    double n = std::floor(value->get<double>());
    // ±2^63 bound the doubles that fit a long long; NaN fails both tests.
    if (!(n >= -9223372036854775808.0 && n < 9223372036854775808.0)) return std::nullopt;
    return static_cast<long long>(n);
  }
  return std::nullopt;
}

std::optional<std::string> readString(const Json* value) {
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<std::vector<std::string>> readStrings(const Json* value) {
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<std::string> list;
  list.reserve(value->size());
  for (const Json& entry : *value) {
    if (!entry.is_string()) return std::nullopt;
    list.push_back(entry.get<std::string>());
  }
  return list;
}

std::optional<JournalEntry> readJournalEntry(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  auto key = readString(member(value, "key"));
  auto ticks = readNumber(member(value, "ticks"));
  if (!key || !ticks) return std::nullopt;
  JournalEntry entry;
  entry.ticks = *ticks;
  entry.key = std::move(*key);
  entry.extra = journalExtra(value);
  return entry;
}

std::optional<std::vector<JournalEntry>> readJournal(const Json* value) {
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<JournalEntry> journal;
  for (const Json& entry : *value) {
    auto read = readJournalEntry(entry);
    if (!read) return std::nullopt;
    journal.push_back(std::move(*read));
  }
  return journal;
}

std::optional<std::vector<std::pair<std::string, long long>>> readCounters(const Json* value) {
  if (!value || !value->is_object()) return std::nullopt;
  std::vector<std::pair<std::string, long long>> counters;
  for (const auto& [name, count] : value->items()) {
    auto n = readNumber(&count);
    if (!n) return std::nullopt;
    counters.emplace_back(name, *n);
  }
  return counters;
}

// ─── 2. Validation (steps) ───────────────────────────────────────────────────────────────────────

// The lists and plain values; the scene and the items are checked against the case separately.
bool readPlainFields(const Json& value, GameState& state) {
  auto scene = readString(member(value, "scene"));
  auto visited = readStrings(member(value, "visited"));
  auto flags = readStrings(member(value, "flags"));
  auto inventory = readStrings(member(value, "inventory"));
  auto journal = readJournal(member(value, "journal"));
  auto log = readStrings(member(value, "log"));
  auto ticks = readNumber(member(value, "ticks"));
  auto rotation = readNumber(member(value, "rotation"));
  auto counters = readCounters(member(value, "counters"));
  const Json* puzzles = member(value, "puzzles");
  auto ended = readString(member(value, "ended"));
  if (!scene || !visited || !flags || !inventory || !journal || !log || !ticks || !rotation || !counters ||
      !puzzles || !puzzles->is_object() || !ended)
    return false;
  state.scene = std::move(*scene);
  state.visited = std::move(*visited);
  state.flags = std::move(*flags);
  state.inventory = std::move(*inventory);
  state.journal = std::move(*journal);
  state.log = std::move(*log);
  state.ticks = *ticks;
  state.rotation = *rotation;
  state.counters = std::move(*counters);
  state.puzzles = *puzzles;
  state.ended = std::move(*ended);
  return true;
}

bool knownToCase(const CaseDefinition& game, const GameState& state) {
  if (!game.scenes.contains(state.scene)) return false;
  for (const std::string& item : state.inventory)
    if (!game.items.contains(item)) return false;
  return true;
}

// A migration written for the stored format may stumble over a stored value it did not expect; that
// is a defect of the value, so it ends the load like any other.
std::optional<Json> migrate(const Json& state, long long from, long long to, const Migrations& migrations) {
  Json current = state;
  for (long long version = from; version < to; ++version) {
    auto it = migrations.find(version);
    if (it == migrations.end() || !it->second) return std::nullopt;
    try {
      auto next = it->second(current);
      if (next) current = std::move(*next);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return current;
}

}  // namespace

// ─── 2. Validation ───────────────────────────────────────────────────────────────────────────────

std::optional<GameState> validateState(const CaseDefinition& game, const Json& value) {
  if (!value.is_object()) return std::nullopt;
  GameState state;
  if (!readPlainFields(value, state) || !knownToCase(game, state)) return std::nullopt;
  // The session's own reader decides last (counts must stay exact in the page's numbers, for
  // one), so that a save that loads is one that plays.
  try {
    (void)stateFromJson(toJson(state));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return state;
}

// ─── 3. The record ───────────────────────────────────────────────────────────────────────────────

long long saveVersion(const CaseDefinition& game) { return game.saveVersion.value_or(1); }

Json wrapSave(const CaseDefinition& game, const GameState& state) {
  Json record = Json::object();
  record["version"] = saveVersion(game);
  record["state"] = toJson(state);
  return record;
}

UnwrappedSave unwrapSave(const Json& stored) {
  if (stored.is_object()) {
    const Json* state = member(stored, "state");
    auto version = readNumber(member(stored, "version"));
    if (state && version) return {*version, *state};
  }
  // Saves from before the record carried a version are the bare state.
  return {1, stored};
}

std::optional<GameState> loadSave(const CaseDefinition& game, const Json& stored, const Migrations& migrations) {
  UnwrappedSave save = unwrapSave(stored);
  const long long current = saveVersion(game);
  if (save.version > current) return std::nullopt;  // written by a newer format
  auto migrated = migrate(save.state, save.version, current, migrations);
  if (!migrated) return std::nullopt;
  return validateState(game, *migrated);
}

}  // namespace velmora
