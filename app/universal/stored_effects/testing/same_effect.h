#pragma once

// What an effect model holds, field by field by name, as texts: taken from the model that went
// into the store before the store is opened again (its stored content is gone then) and compared
// with the one read back, so that a field some layout forgets fails whichever kind it belongs to.
// Content named by connectors is listed by name in any order (the store keeps connectors as
// sets); a missing whole number is listed as 0, as it is stored.

#include "app/universal/classes/uvl_class.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/models/vl_dice_roll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

using EffectFields = std::map<std::string, std::string>;

inline std::string fieldText(bool value) {
  return value ? "true" : "false";
}
inline std::string fieldText(std::int64_t value) {
  return std::to_string(value);
}
inline std::string fieldText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}
inline std::string fieldText(const std::string& value) {
  return "\"" + value + "\"";
}
inline std::string fieldText(const UVLEquipment& equipment) {
  return equipment.name();
}
inline std::string fieldText(const UVLSpell& spell) {
  return spell.name();
}
inline std::string fieldText(const UVLLanguage& language) {
  return language.name();
}
inline std::string fieldText(const quorin::VLDiceRoll& roll) {
  return roll.description();
}
template <class Case>
requires requires(const Case& value) {
  value.rawValue();
}
std::string fieldText(const Case& value) {
  return std::string(value.rawValue());
}
template <class Value>
std::string fieldText(const std::shared_ptr<Value>& value) {
  if (!value) return "none";
  if constexpr (requires { value->name(); })
    return value->name();
  else
    return fieldText(*value);
}
template <class First, class Second>
std::string fieldText(const std::pair<First, Second>& pair) {
  return "(" + fieldText(pair.first) + ", " + fieldText(pair.second) + ")";
}
/// A missing whole number is stored as 0.
inline std::string fieldText(const std::optional<std::int64_t>& value) {
  return fieldText(value.value_or(0));
}
template <class Value>
std::string fieldText(const std::optional<Value>& value) {
  return value ? fieldText(*value) : "none";
}
/// Lists in the order they hold, except content that comes from connectors or dice (store sets).
template <class Value>
std::string fieldText(const std::vector<Value>& values) {
  std::vector<std::string> texts;
  for (const auto& value : values)
    texts.push_back(fieldText(value));
  constexpr bool isSet = requires(const Value& value) {
    value.name();
  }
  || requires(const Value& value) {
    value->name();
  }
  || requires(const Value& value) {
    value->description();
  };
  if (isSet) std::sort(texts.begin(), texts.end());
  std::string joined = "[";
  for (const auto& text : texts)
    joined += (joined.size() > 1 ? ", " : "") + text;
  return joined + "]";
}

template <class Model>
EffectFields effectFields(const Model& model) {
  EffectFields fields;
  fields["level"] = fieldText(model.level);
  // Texts that list content follow the store's set order, which is not promised.
  if constexpr (
      !requires { model.equipment; } && !requires { model.customSpells; } && !requires { model.languages; } &&
      !requires { model.races; }) {
    fields["readable"] = model.readable();
  }
#define EFFECT_FIELD(field)                                                                                  \
  if constexpr (requires { model.field; }) {                                                                 \
    fields[#field] = fieldText(model.field);                                                                 \
  }
  EFFECT_FIELD(type)
  EFFECT_FIELD(i1)
  EFFECT_FIELD(i2)
  EFFECT_FIELD(i3)
  EFFECT_FIELD(i4)
  EFFECT_FIELD(i5)
  EFFECT_FIELD(d1)
  EFFECT_FIELD(d2)
  EFFECT_FIELD(d3)
  EFFECT_FIELD(d5)
  EFFECT_FIELD(d6)
  EFFECT_FIELD(b1)
  EFFECT_FIELD(b2)
  EFFECT_FIELD(b3)
  EFFECT_FIELD(b5)
  EFFECT_FIELD(b6)
  EFFECT_FIELD(b7)
  EFFECT_FIELD(s1)
  EFFECT_FIELD(stats)
  EFFECT_FIELD(modifierStats)
  EFFECT_FIELD(m1Arr)
  EFFECT_FIELD(skills)
  EFFECT_FIELD(proficiencyIndex)
  EFFECT_FIELD(hasSpecialCircumstances)
  EFFECT_FIELD(specialCircumstancesNote)
  EFFECT_FIELD(isUnlimited)
  EFFECT_FIELD(name)
  EFFECT_FIELD(damageTypes)
  EFFECT_FIELD(conditions)
  EFFECT_FIELD(dice)
  EFFECT_FIELD(doesReplaceDamage)
  EFFECT_FIELD(weaponCombinations)
  EFFECT_FIELD(armorTypeFlags)
  EFFECT_FIELD(equipment)
  EFFECT_FIELD(languages)
  EFFECT_FIELD(races)
  EFFECT_FIELD(subraces)
  EFFECT_FIELD(prerequisiteLevel)
  EFFECT_FIELD(isCustom)
  EFFECT_FIELD(isAlwaysPrepared)
  EFFECT_FIELD(customSpells)
  EFFECT_FIELD(casters)
  EFFECT_FIELD(schools)
  EFFECT_FIELD(levels)
  EFFECT_FIELD(feature)
  EFFECT_FIELD(group)
  EFFECT_FIELD(additionalInfo)
#undef EFFECT_FIELD
  return fields;
}

/// The fields of each model, sorted: stored records come back as a set.
template <class Model>
std::vector<EffectFields> fieldsOf(const std::vector<std::shared_ptr<Model>>& models) {
  std::vector<EffectFields> fields;
  for (const auto& model : models)
    fields.push_back(effectFields(*model));
  std::sort(fields.begin(), fields.end());
  return fields;
}

template <class Model>
void expectSameEffect(const Model& in, const Model& out) {
  EXPECT_EQ(effectFields(in), effectFields(out));
}

} // namespace velmora::testing
