#pragma once

// The values a creator keeps across quitting, beside the texts, source and tags the frame keeps:
// one row a value, naming its key once (the field of "create_<kind>_<field>") with the member it is
// written from and read back into, as the store's attribute rows name each attribute once. The
// frame writes every row when the program quits and reads the rows back in their order at the next
// launch, so that no value can be written under one key and read under another.

#include "framework/data/equipment/dnd_currency.h"
#include "platform/ui/keyed_coder.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace velmora {

struct KeptField {
  /// The field of the key ("create_<kind>_<field>").
  std::string field;
  std::function<void(platform::ui::KeyedCoder&, const std::string& key)> encode;
  std::function<void(const platform::ui::KeyedCoder&, const std::string& key)> decode;
};

/// A flag; false when the state holds none.
inline KeptField keptFlag(std::string field, bool& member) {
  return {
      std::move(field),
      [&member](platform::ui::KeyedCoder& coder, const std::string& key) { coder.encodeBool(key, member); },
      [&member](const platform::ui::KeyedCoder& coder, const std::string& key) {
        member = coder.decodeBool(key);
      }};
}

/// A whole number; 0 when the state holds none.
template <std::integral Number>
requires(!std::same_as<Number, bool>) KeptField keptNumber(std::string field, Number& member) {
  return {std::move(field),
          [&member](platform::ui::KeyedCoder& coder, const std::string& key) {
            coder.encodeInteger(key, member);
          },
          [&member](const platform::ui::KeyedCoder& coder, const std::string& key) {
            member = static_cast<Number>(coder.decodeInteger(key));
          }};
}

/// A whole number read back within `lowest`...`highest`.
template <std::integral Number>
requires(!std::same_as<Number, bool>) KeptField
    keptNumber(std::string field, Number& member, std::int64_t lowest, std::int64_t highest) {
  return {std::move(field),
          [&member](platform::ui::KeyedCoder& coder, const std::string& key) {
            coder.encodeInteger(key, member);
          },
          [&member, lowest, highest](const platform::ui::KeyedCoder& coder, const std::string& key) {
            member = static_cast<Number>(std::clamp<std::int64_t>(coder.decodeInteger(key), lowest, highest));
          }};
}

/// A number that may be not given, kept as 0 then; a kept 0 comes back not given.
inline KeptField keptOptionalNumber(std::string field, std::optional<std::int64_t>& member) {
  return {std::move(field),
          [&member](platform::ui::KeyedCoder& coder, const std::string& key) {
            coder.encodeInteger(key, member.value_or(0));
          },
          [&member](const platform::ui::KeyedCoder& coder, const std::string& key) {
            const std::int64_t value = coder.decodeInteger(key);
            member = value != 0 ? std::optional(value) : std::nullopt;
          }};
}

/// A decimal; 0 when the state holds none.
inline KeptField keptDecimal(std::string field, double& member) {
  return {
      std::move(field),
      [&member](platform::ui::KeyedCoder& coder, const std::string& key) { coder.encodeDouble(key, member); },
      [&member](const platform::ui::KeyedCoder& coder, const std::string& key) {
        member = coder.decodeDouble(key);
      }};
}

/// A case of an enumeration, kept by its proper name and read back through `named`; a name `named`
/// does not know leaves the case as it is.
template <class Case>
KeptField keptProper(
    std::string field, Case& member,
    std::type_identity_t<std::function<std::optional<Case>(const std::optional<std::string>&)>> named) {
  return {std::move(field),
          [&member](platform::ui::KeyedCoder& coder, const std::string& key) {
            coder.encodeString(key, member.proper());
          },
          [&member, named = std::move(named)](const platform::ui::KeyedCoder& coder, const std::string& key) {
            if (auto kept = named(coder.decodeString(key))) member = *kept;
          }};
}

/// A coin, kept by its position among every coin; a position of no coin comes back as copper.
inline KeptField keptCurrency(std::string field, quorin::DnDCurrency& member) {
  return {std::move(field),
          [&member](platform::ui::KeyedCoder& coder, const std::string& key) {
            const auto& coins = quorin::DnDCurrency::allCases();
            coder.encodeInteger(key, std::ranges::find(coins, member) - coins.begin());
          },
          [&member](const platform::ui::KeyedCoder& coder, const std::string& key) {
            member = quorin::DnDCurrency::actions{}
                         .getCurrencyFromIndex(coder.decodeInteger(key))
                         .value_or(quorin::DnDCurrency::copper);
          }};
}

/// A value that writes and reads itself (a record of lists, a case kept by its position).
inline KeptField
keptValue(std::string field, std::function<void(platform::ui::KeyedCoder&, const std::string& key)> encode,
          std::function<void(const platform::ui::KeyedCoder&, const std::string& key)> decode) {
  return {std::move(field), std::move(encode), std::move(decode)};
}

} // namespace velmora
