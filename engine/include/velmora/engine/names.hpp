// Enumerations that JSON spells by name (a command's type, an exit's direction, a hotspot's
// kind, ...): each has one table from value to name, read both ways.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace velmora {

// Specialised for each named enumeration E with
//   static constexpr std::array<std::pair<E, std::string_view>, N> table;
// holding every value of E once, with its name as JSON writes it.
template <class E>
struct JsonNames;

// The value's JSON name.
template <class E>
constexpr std::string_view nameOf(E value) {
  for (const auto& [known, name] : JsonNames<E>::table) {
    if (known == value) return name;
  }
  return {};
}

// The value of that JSON name; nullopt for a name the table does not hold.
template <class E>
constexpr std::optional<E> named(std::string_view name) {
  for (const auto& [value, known] : JsonNames<E>::table) {
    if (known == name) return value;
  }
  return std::nullopt;
}

// True when the table names the values 0 to N − 1 in order, each with a name: checked beside each
// table, so that a value is never listed twice and none before the last is left out.
template <class E, std::size_t N>
constexpr bool completeTable(const std::array<std::pair<E, std::string_view>, N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(table[i].first) != i || table[i].second.empty()) return false;
  }
  return true;
}

}  // namespace velmora
