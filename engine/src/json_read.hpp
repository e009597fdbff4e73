// A reader over an untrusted JSON value that names the path of the first malformed value in its
// error ("case.scenes.hall.hotspots[2].shape: expected a list"). JSON null reads as absent.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velmora/engine/case.hpp"

namespace velmora::detail {

class Reader {
 public:
  Reader(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}
  Reader(const Json* value, std::string path) : value_(value), path_(std::move(path)) {}

  bool present() const { return value_ != nullptr && !value_->is_null(); }
  const std::string& path() const { return path_; }
  [[noreturn]] void fail(const std::string& message) const { throw CaseFault(path_ + ": " + message); }

  // A required key of this record.
  Reader at(const char* key) const {
    Reader child = opt(key);
    if (!child.present()) child.fail("missing");
    return child;
  }
  // An optional key of this record; absent when this value is absent.
  Reader opt(const char* key) const {
    std::string childPath = path_ + "." + key;
    if (!present()) return Reader(nullptr, std::move(childPath));
    object();
    auto it = value_->find(key);
    return Reader(it == value_->end() ? nullptr : &*it, std::move(childPath));
  }

  void object() const {
    if (present() && !value_->is_object()) fail("expected a record");
  }
  const Json& json() const { return *value_; }
  std::string str() const {
    if (!present() || !value_->is_string()) fail("expected a text");
    return value_->get<std::string>();
  }
  std::string strOr(const std::string& fallback) const { return present() ? str() : fallback; }
  // A value of a named enumeration; a name outside its table fails as "unknown " + what + " " + name.
  template <class E>
  E named(const char* what) const {
    std::string name = str();
    if (std::optional<E> value = velmora::named<E>(name)) return *value;
    fail("unknown " + std::string(what) + " " + name);
  }
  // An optional key of this record, read only when given.
  std::optional<std::string> optStr(const char* key) const {
    Reader v = opt(key);
    return v.present() ? std::optional(v.str()) : std::nullopt;
  }
  std::optional<double> optNumber(const char* key) const {
    Reader v = opt(key);
    return v.present() ? std::optional(v.number()) : std::nullopt;
  }
  std::optional<Json> optJson(const char* key) const {
    Reader v = opt(key);
    return v.present() ? std::optional(v.json()) : std::nullopt;
  }
  double number() const {
    if (!present() || !value_->is_number()) fail("expected a number");
    return value_->get<double>();
  }
  double numberOr(double fallback) const { return present() ? number() : fallback; }
  long long integer() const {
    double n = number();
    if (n != std::floor(n) || std::abs(n) > 9.0e15) fail("expected a whole number");
    return static_cast<long long>(n);
  }
  bool boolean() const {
    if (!present() || !value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
  }

  // Each element read by `read`; an absent list is empty.
  template <class T, class F>
  std::vector<T> list(F&& read) const {
    std::vector<T> out;
    if (!present()) return out;
    if (!value_->is_array()) fail("expected a list");
    out.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i)
      out.push_back(read(Reader(&(*value_)[i], path_ + "[" + std::to_string(i) + "]")));
    return out;
  }
  // Calls `visit(key, reader)` for each entry of this record, in order; absent means none.
  template <class F>
  void forEach(F&& visit) const {
    if (!present()) return;
    if (!value_->is_object()) fail("expected a record");
    for (auto it = value_->begin(); it != value_->end(); ++it) visit(it.key(), Reader(&it.value(), path_ + "." + it.key()));
  }

 private:
  const Json* value_;
  std::string path_;
};

}  // namespace velmora::detail
