#pragma once

// Flag-set records: one Bool key per case of a rules enumeration, keyed by the case's raw value,
// so the record's key table is also its table of cases. Only true counts as set.

#include "app/content-codec/value.h"
#include "platform/foundation/assert.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace velmora::record {

inline bool isSet(const std::optional<bool>& flag) {
  return flag.value_or(false);
}
inline bool isSet(bool flag) {
  return flag;
}

template <class Record>
inline constexpr std::size_t flagCount = decltype(keysOf<Record>)::size;

/// The cases whose flags are set, in key order.
template <class Enumeration, class Record>
std::vector<Enumeration> setCases(const Record& record) {
  std::vector<Enumeration> cases;
  const auto appendIfSet = [&](const auto& key) {
    if (!isSet(record.*key.member)) return;
    const auto flagged = Enumeration::fromRawValue(key.name);
    if (platform::foundation::check(flagged.has_value(),
                                    "a flag key that is no raw value of its enumeration"))
      cases.push_back(*flagged);
  };
  keysOf<Record>.apply([&](const auto&... keys) { (appendIfSet(keys), ...); });
  return cases;
}

/// A record whose flag is true for each listed case; the others are left unset (absent, or false
/// for a required flag). Order and repeats in the list do not matter.
template <class Record, class Enumeration>
Record recordOfCases(const std::vector<Enumeration>& listed) {
  Record record{};
  const auto setIfListed = [&](const auto& key) {
    const bool isListed = std::any_of(listed.begin(), listed.end(),
                                      [&](const Enumeration& item) { return item.rawValue() == key.name; });
    if (isListed) record.*key.member = true;
  };
  keysOf<Record>.apply([&](const auto&... keys) { (setIfListed(keys), ...); });
  return record;
}

/// A record from one value per flag in key order: true sets the flag, false leaves it unset.
template <class Record>
Record recordOfFlags(const std::array<bool, flagCount<Record>>& flags) {
  Record record{};
  std::size_t position = 0;
  const auto setIfTrue = [&](const auto& key) {
    if (flags[position++]) record.*key.member = true;
  };
  keysOf<Record>.apply([&](const auto&... keys) { (setIfTrue(keys), ...); });
  return record;
}

} // namespace velmora::record
