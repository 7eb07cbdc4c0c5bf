#pragma once

// One field of an effect model and the slot of the generic effect record that holds it. A kind's
// list of these is the one description of its layout: the writers copy the fields into the slots
// through it and the readers copy them back through the same list, so the two cannot drift apart.

#include "app/store/stored_numbers.h"
#include "app/store/velmora_model.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

namespace velmora {

using EffectKey = CustomPNSpecialEffectObject::Key;

template <class Model>
struct EffectSlot {
  using Field = std::variant<std::optional<std::int64_t> Model::*, std::optional<double> Model::*,
                             bool Model::*, std::optional<std::string> Model::*>;
  EffectKey slot;
  Field field;
  /// What a whole-number field without a value is stored as.
  std::int64_t missing = 0;
  /// For fields where the model itself keeps 0 as no value (speeds).
  bool zeroReadsAsNone = false;
};

template <class Model>
using EffectSlots = std::span<const EffectSlot<Model>>;

namespace effect_slot_detail {

inline std::size_t index(EffectKey key) {
  return static_cast<std::size_t>(key);
}

template <class Model>
void write(CustomPNSpecialEffectObject& record, const Model& model, const EffectSlot<Model>& slot) {
  const std::size_t column = index(slot.slot);
  std::visit(
      [&](auto member) {
        const auto& value = model.*member;
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::optional<std::int64_t>>)
          platform::foundation::checkSucceeded(
              record.setColumnValue(column, storedInt16(value.value_or(slot.missing))),
              "a clamped value of a new effect record");
        else if constexpr (std::is_same_v<Value, std::optional<double>>)
          platform::foundation::checkSucceeded(record.setColumnValue(column, value.value_or(0.0)),
                                               "a clamped value of a new effect record");
        else if constexpr (std::is_same_v<Value, bool>)
          platform::foundation::checkSucceeded(
              record.setColumnValue(column, platform::store::attribute_types::Bool::write(value)),
              "a clamped value of a new effect record");
        else
          platform::foundation::checkSucceeded(
              record.setColumnValue(column, platform::store::attribute_types::String::write(value)),
              "a clamped value of a new effect record");
      },
      slot.field);
}

/// `Record` is a stored effect or any view of one that answers `columnValue`.
template <class Record, class Model>
void read(const Record& record, Model& model, const EffectSlot<Model>& slot) {
  namespace types = platform::store::attribute_types;
  const auto& stored = record.columnValue(index(slot.slot));
  std::visit(
      [&](auto member) {
        auto& value = model.*member;
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::optional<std::int64_t>>) {
          const std::int64_t whole = types::Int16::read(stored);
          value = whole == 0 && slot.zeroReadsAsNone ? std::nullopt : std::optional<std::int64_t>(whole);
        } else if constexpr (std::is_same_v<Value, std::optional<double>>) {
          // A multiplier without a value is stored as 0.0 and counts as 1 in a formula, so 0.0
          // must come back as no multiplier, not as a multiplier of 0 that drops the term.
          const double decimal = types::Double::read(stored);
          value = decimal == 0.0 ? std::nullopt : std::optional<double>(decimal);
        } else if constexpr (std::is_same_v<Value, bool>) {
          value = types::Bool::read(stored);
        } else {
          value = types::String::read(stored);
        }
      },
      slot.field);
}

} // namespace effect_slot_detail

template <class Model>
void writeSlots(CustomPNSpecialEffectObject& record, const std::type_identity_t<Model>& model,
                EffectSlots<Model> slots) {
  for (const auto& slot : slots)
    effect_slot_detail::write(record, model, slot);
}

template <class Model, class Record>
void readSlots(const Record& record, std::type_identity_t<Model>& model, EffectSlots<Model> slots) {
  for (const auto& slot : slots)
    effect_slot_detail::read(record, model, slot);
}

} // namespace velmora
