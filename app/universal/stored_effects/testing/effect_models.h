#pragma once

// Effect models and content for the tests of stored effects: a formula with every term set, a
// dice roll with every field set, and built-in or home-made equipment to name.

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "framework/models/vl_dice_roll.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

/// A formula with every term the model has set, multipliers present and absent alike.
template <class Model>
void setFormula(Model& model) {
  model.i1 = 3;
  if constexpr (requires { model.d1; }) model.d1 = 1.5;
  model.b2 = true;
  model.d2 = 0.5;
  model.b3 = true; // its multiplier absent: counts as 1
  model.i4 = 2;
  if constexpr (requires { model.d5; }) {
    model.b5 = true;
    model.d5 = 2.0;
  }
  if constexpr (requires { model.d6; }) {
    model.b6 = true;
    model.d6 = 0.25;
  }
  model.b7 = true;
  model.stats = {quorin::DnDStats::dexterity, quorin::DnDStats::wisdom};
  model.m1Arr = {1.0, 0.5};
}

inline std::shared_ptr<quorin::VLDiceRoll> fireRoll() {
  return std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(2, 6, 3), quorin::DnDDamageTypes::fire, 1, 3, 2, 4, true, false, true,
      false, 5, std::vector<quorin::DnDStats>{quorin::DnDStats::wisdom});
}

inline UVLEquipment builtInEquipment(quorin::DnDEquipment equipment) {
  return *getEquipmentFrom(std::optional<quorin::DnDEquipment>(equipment));
}

inline UVLEquipment homeMadeWeapon(ScopedStore& store, const std::string& name) {
  auto* weapon = store.context().insert<CustomPWeapon>();
  EXPECT_TRUE(weapon->setName(name));
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::weapon;
  equipment.weapon = UVLWeapon{true, std::nullopt, weapon};
  return equipment;
}

} // namespace velmora::testing
