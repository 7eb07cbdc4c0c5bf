#pragma once

// A record with a value of its own in every member, for tests that pin a file format to committed
// text. Members are filled in the order the record declares them, found by their addresses, and
// not by the key table: a key table that pairs a name with the wrong member then writes a value
// the committed text does not hold under that name.

#include "app/content-codec/value.h"
#include "app/content-file/records/vl_dice_value.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace velmora::record::testing {

template <class T>
inline constexpr bool isSharedPointer = false;
template <class T>
inline constexpr bool isSharedPointer<std::shared_ptr<T>> = true;

/// The first type that is not a list, optional or shared value: what a member finally holds.
template <class T>
struct Innermost {
  using type = T;
};
template <class T>
struct Innermost<std::vector<T>> : Innermost<T> {};
template <class T>
struct Innermost<std::optional<T>> : Innermost<T> {};
template <class T>
struct Innermost<std::shared_ptr<T>> : Innermost<T> {};

/// The positions of `offsets` from the lowest to the highest: the order in which the members they
/// belong to are declared. Not a template, so that one sort serves every record.
inline std::vector<std::size_t> declarationOrder(std::span<const std::ptrdiff_t> offsets) {
  std::vector<std::size_t> order(offsets.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return offsets[a] < offsets[b]; });
  return order;
}

class DistinctRecordFiller {
public:
  /// A T whose every value differs from every other (booleans alternate, the most two values
  /// allow). Each kind of record is filled the first time it is met; met again (records nest each
  /// other and themselves) it is left at its defaults, or empty where optional, which keeps the
  /// file to every key once. Lists hold one element and optional values are present.
  template <class T>
  T make() {
    T value{};
    fill(value);
    return value;
  }

  /// The records met whose key table does not list the members in the order they are declared,
  /// as every table should: a name paired with the wrong member shows there even for booleans.
  const std::set<std::string>& recordsOutOfOrder() const { return outOfOrder_; }

private:
  template <class T>
  static constexpr bool isRecord = requires {
    Schema<T>::keys();
  };

  template <class T>
  bool metBefore() const {
    using Inner = typename Innermost<T>::type;
    if constexpr (isRecord<Inner>) {
      return met_.contains(typeid(Inner));
    } else {
      return false;
    }
  }

  // Fills in place: records returned by value cost a move of every nested record to compile.
  template <class T>
  void fill(T& value) {
    using platform::foundation::Data;
    using platform::foundation::Date;
    if constexpr (std::is_same_v<T, std::int64_t>) {
      value = ++counter_;
    } else if constexpr (std::is_same_v<T, double>) {
      value = static_cast<double>(++counter_) + 0.5;
    } else if constexpr (std::is_same_v<T, bool>) {
      value = ++counter_ % 2 == 1;
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = "text " + std::to_string(++counter_);
    } else if constexpr (std::is_same_v<T, Data>) {
      const auto text = "data " + std::to_string(++counter_);
      value = Data(text.begin(), text.end());
    } else if constexpr (std::is_same_v<T, Date>) {
      // Whole seconds after 2001-01-01, as the files count them.
      value = Date(std::chrono::seconds(978307200 + 86400 * ++counter_));
    } else if constexpr (std::is_same_v<T, std::shared_ptr<quorin::VLDice>>) {
      const std::int64_t num = ++counter_;
      const std::int64_t type = ++counter_;
      value = std::make_shared<quorin::VLDice>(num, type, ++counter_);
    } else if constexpr (isList<T>) {
      value.clear();
      if (!metBefore<T>()) fill(value.emplace_back());
    } else if constexpr (isSharedPointer<T>) {
      value.reset();
      if (metBefore<T>()) return;
      value = std::make_shared<typename T::element_type>();
      fill(*value);
    } else if constexpr (isOptional<T>) {
      value.reset();
      if (!metBefore<T>()) fill(value.emplace());
    } else {
      static_assert(isRecord<T>, "a value kind the filler does not know");
      fillRecord(value);
    }
  }

  using MemberFill = void (DistinctRecordFiller::*)(void* member);

  template <class T>
  void fillMember(void* member) {
    fill(*static_cast<T*>(member));
  }

  /// Defined in distinct_record_fill.h and instantiated in distinct_records.cpp: made in the test
  /// with every record nested in it, it was most of what the test cost to compile.
  template <class T>
  void fillRecord(T& record);

  std::int64_t counter_ = 0;
  std::set<std::type_index> met_;
  std::set<std::string> outOfOrder_;
};

} // namespace velmora::record::testing
