#pragma once

// How each value kind of a content-file record reads from and writes to JSON, and the key tables
// from which every record's reader and writer are made.
//
// A record is a plain struct that lists its keys once, in its own header:
//
//   template <>
//   struct velmora::record::Schema<DnDImportArmor> {
//     static constexpr auto keys() {
//       using R = DnDImportArmor;
//       return record::Keys{record::key("name", &R::name), record::key("tags", &R::tags)};
//     }
//   };
//
// Member types give the kinds: std::int64_t (a whole number written as one: no fraction, no
// exponent; one out of range refused), double, bool, std::string, Data (padded standard Base64), Date
// (seconds since 2001-01-01T00:00:00Z), std::vector<X>, and any record or type with its own Value. Presence
// follows the type too: std::optional<X> and std::shared_ptr<X> are optional (absent and null both
// read as empty; empty is left out when written), everything else is required. Keys a record does
// not list are ignored. Give every member a default member initializer ("{}" or "= 0"): records are
// built with designated initializers, and under -Wextra a member left out must have one.
//
// A type with a JSON form of its own specialises Value<T> with
//   static T read(const nlohmann::json&, Path&);   // calls path.fail(…) on bad input
//   static nlohmann::json write(const T&);
// and may read its own keys with readKey / writeKey, which keep the same presence rules.
//
// A Schema may also name `foreignKeys` (see refuseForeignKeys): keys whose presence refuses it.
//
// After its Schema, the record's header declares its reader, writer and comparison extern
//   extern template struct velmora::record::Value<DnDImportArmor>;
//   extern template bool velmora::record::equal(const DnDImportArmor&, const DnDImportArmor&);
// and one of records/record_codec_*.cpp instantiates them: made in every file that reads a record,
// with every record nested in it, they were most of what those files cost to compile.

#include "app/content-codec/path.h"
#include "platform/foundation/data.h"
#include "platform/foundation/date.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::record {

/// A record's keys: `static constexpr auto keys()` returning a Keys of key(…), in the order the
/// record declares them.
template <class T>
struct Schema;

template <class Record, class Member>
struct Key {
  std::string_view name;
  Member Record::*member;
};

template <class Record, class Member>
constexpr Key<Record, Member> key(std::string_view name, Member Record::*member) {
  return {name, member};
}

template <std::size_t Index, class K>
struct KeySlot {
  K key;
};

template <class Indices, class... K>
struct KeySlots;

template <std::size_t... Index, class... K>
struct KeySlots<std::index_sequence<Index...>, K...> : KeySlot<Index, K>... {
  constexpr KeySlots(K... keys) : KeySlot<Index, K>{keys}... {}

  /// Calls `f` once with every key, in order.
  template <class F>
  constexpr decltype(auto) apply(F&& f) const {
    return std::forward<F>(f)(static_cast<const KeySlot<Index, K>&>(*this).key...);
  }
};

/// A key table: every key side by side rather than in a std::tuple, whose nested bases and
/// constrained constructors made a table of tens of keys cost seconds to compile in every file
/// that includes the record's header.
template <class... K>
struct Keys : KeySlots<std::index_sequence_for<K...>, K...> {
  using KeySlots<std::index_sequence_for<K...>, K...>::KeySlots;
  static constexpr std::size_t size = sizeof...(K);
};

template <class... K>
Keys(K...) -> Keys<K...>;

/// A record's key table as a constant. keys() called at run time builds the table anew on every
/// call, and at -O0 every file that reads, writes or compares a record compiles that builder, with
/// the constructors of its every key, for each record it reaches.
template <class T>
inline constexpr auto keysOf = Schema<T>::keys();

template <std::size_t Index, class K>
constexpr const K& keyIn(const KeySlot<Index, K>& slot) {
  return slot.key;
}

/// Key `Index` of T's table, a constant of its own.
template <class T, std::size_t Index>
inline constexpr auto keyAt = keyIn<Index>(keysOf<T>);

template <class T, class F, std::size_t... Index>
void forEachKey(F& f, std::index_sequence<Index...>) {
  (f(keyAt<T, Index>), ...);
}

template <class T, class F, std::size_t... Index>
bool everyKey(F& f, std::index_sequence<Index...>) {
  return (f(keyAt<T, Index>) && ...);
}

/// Calls `f` with every key of T, in order. Unlike keysOf<T>.apply, a generic `f` is made once
/// per kind of member rather than once for the whole table, and the call for each key passes a
/// constant: at -O0 a record of hundreds of keys otherwise compiles hundreds of checked loads,
/// once for its reader, again for its writer and its comparison.
template <class T, class F>
void forEachKey(F&& f) {
  forEachKey<T>(f, std::make_index_sequence<decltype(keysOf<T>)::size>());
}

/// Whether `f` holds for every key of T, asked in order until one does not.
template <class T, class F>
bool everyKey(F&& f) {
  return everyKey<T>(f, std::make_index_sequence<decltype(keysOf<T>)::size>());
}

/// Reads and writes one value kind. The primary template serves records with a Schema.
template <class T>
struct Value {
  static T read(const nlohmann::json& json, Path& path);
  static nlohmann::json write(const T& value);
};

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool isOptional<std::shared_ptr<T>> = true;

/// The value of `name` in `object`: absent or null is empty for an optional type and a refusal
/// for any other ("missing", or for a null that the file does carry, "null where a value is
/// required", so that the refusal points at a key of the file).
template <class T>
T readKey(const nlohmann::json& object, std::string_view name, Path& path) {
  const auto step = path.enter(name);
  const auto found = object.find(name);
  const bool absent = found == object.end() || found->is_null();
  if constexpr (isOptional<T>) {
    if (absent) return T{};
  } else {
    if (absent) path.fail(found == object.end() ? "missing" : "null where a value is required");
  }
  return Value<T>::read(*found, path);
}

/// readKey into a record's member: one function per kind of value that every record's reader
/// shares, rather than the read, the move and the destruction written out for each of its keys.
template <class T>
void readKeyInto(T& member, const nlohmann::json& object, std::string_view name, Path& path) {
  member = readKey<T>(object, name, path);
}

/// Sets `name` in `object`, leaving an empty optional value out.
template <class T>
void writeKey(nlohmann::json& object, std::string_view name, const T& value) {
  if constexpr (isOptional<T>) {
    if (!value) return;
  }
  object[std::string(name)] = Value<T>::write(value);
}

/// A record whose Schema also lists `static constexpr std::array<std::string_view, N> foreignKeys`
/// refuses an object that carries any of them: keys that mark another kind of file holding keys of
/// the same names, which trial decoding must not take for this kind.
template <class T>
void refuseForeignKeys(const nlohmann::json& object, Path& path) {
  if constexpr (requires { Schema<T>::foreignKeys; }) {
    for (const std::string_view name : Schema<T>::foreignKeys) {
      const auto found = object.find(name);
      if (found == object.end() || found->is_null()) continue;
      const auto step = path.enter(name);
      path.fail("belongs to another kind of record");
    }
  }
}

template <class T>
T Value<T>::read(const nlohmann::json& json, Path& path) {
  if (!json.is_object()) path.fail("expected a record");
  refuseForeignKeys<T>(json, path);
  T record{};
  forEachKey<T>([&](const auto& key) { readKeyInto(record.*key.member, json, key.name, path); });
  return record;
}

template <class T>
nlohmann::json Value<T>::write(const T& record) {
  auto json = nlohmann::json::object();
  forEachKey<T>([&](const auto& key) { writeKey(json, key.name, record.*key.member); });
  return json;
}

template <>
struct Value<std::int64_t> {
  static std::int64_t read(const nlohmann::json& json, Path& path);
  static nlohmann::json write(std::int64_t value) { return value; }
};

template <>
struct Value<double> {
  static double read(const nlohmann::json& json, Path& path);
  static nlohmann::json write(double value);
};

template <>
struct Value<bool> {
  static bool read(const nlohmann::json& json, Path& path);
  static nlohmann::json write(bool value) { return value; }
};

template <>
struct Value<std::string> {
  static std::string read(const nlohmann::json& json, Path& path);
  static nlohmann::json write(const std::string& value) { return value; }
};

template <>
struct Value<platform::foundation::Data> {
  static platform::foundation::Data read(const nlohmann::json& json, Path& path);
  static nlohmann::json write(const platform::foundation::Data& value);
};

template <>
struct Value<platform::foundation::Date> {
  static platform::foundation::Date read(const nlohmann::json& json, Path& path);
  static nlohmann::json write(platform::foundation::Date value);
};

/// Room set aside for a list's records before any of them is read: a file's own count is believed
/// only up to this many bytes (a few bytes of text can stand for a record of kilobytes); a longer
/// list grows as its records actually read.
inline constexpr std::size_t listReservationBytes = std::size_t{1} << 20;

template <class T>
constexpr std::size_t listReservation(std::size_t count) {
  return std::min(count, listReservationBytes / sizeof(T));
}

template <class T>
struct Value<std::vector<T>> {
  static std::vector<T> read(const nlohmann::json& json, Path& path) {
    if (!json.is_array()) path.fail("expected a list");
    std::vector<T> values;
    values.reserve(listReservation<T>(json.size()));
    for (std::size_t i = 0; i < json.size(); ++i) {
      const auto step = path.enter(i);
      values.push_back(Value<T>::read(json[i], path));
    }
    return values;
  }
  static nlohmann::json write(const std::vector<T>& values) {
    auto json = nlohmann::json::array();
    for (const auto& value : values)
      json.push_back(Value<T>::write(value));
    return json;
  }
};

template <class T>
struct Value<std::optional<T>> {
  static std::optional<T> read(const nlohmann::json& json, Path& path) {
    if (json.is_null()) return std::nullopt;
    return Value<T>::read(json, path);
  }
  static nlohmann::json write(const std::optional<T>& value) {
    return value ? Value<T>::write(*value) : nlohmann::json();
  }
};

template <class T>
struct Value<std::shared_ptr<T>> {
  static std::shared_ptr<T> read(const nlohmann::json& json, Path& path) {
    if (json.is_null()) return nullptr;
    return std::make_shared<T>(Value<T>::read(json, path));
  }
  static nlohmann::json write(const std::shared_ptr<T>& value) {
    return value ? Value<T>::write(*value) : nlohmann::json();
  }
};

/// Equal contents, key by key: unlike a defaulted operator==, records behind std::shared_ptr
/// compare by what they hold rather than by address.
template <class T>
bool equal(const T& a, const T& b);

template <class T>
inline constexpr bool isList = false;
template <class T>
inline constexpr bool isList<std::vector<T>> = true;

template <class T>
bool equal(const T& a, const T& b) {
  if constexpr (isList<T>) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!equal(a[i], b[i])) return false;
    return true;
  } else if constexpr (isOptional<T>) {
    if (!a || !b) return !a == !b;
    return equal(*a, *b);
  } else if constexpr (requires { Schema<T>::keys(); }) {
    return everyKey<T>([&](const auto& key) { return equal(a.*key.member, b.*key.member); });
  } else {
    return a == b;
  }
}

} // namespace velmora::record
