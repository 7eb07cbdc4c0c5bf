#include "app/writers/data_migrations.h"

#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/store/velmora_model.h"
#include "framework/look/du_di_vozar.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <functional>
#include <string>

namespace velmora {

namespace {

using platform::foundation::log;

struct Update {
  SettingsKey key;
  std::function<bool()> run;
};

// The updates the program has, by key; the others wait for the parts they rewrite.
const std::array<Update, 2>& updates() {
  static const std::array<Update, 2> table{{
      {SettingsKey::CDUpdate_restingIndexUpdate, restingIndexUpdate},
      {SettingsKey::CDUpdate_webRelationshipColors, updateWebLineColors},
  }};
  return table;
}

template <class Entity>
std::vector<Entity*> fetchAll() {
  platform::store::FetchRequest request{std::string(Entity::entityName())};
  auto objects = CoreDataStack::persistentContainer().viewContext().template fetch<Entity>(request);
  if (!objects) {
    log("error");
    return {};
  }
  return std::move(*objects);
}

std::string featureNameOf(const CustomPNSpecialEffectObject& slot) {
  const CustomPEffects* effects = slot.chargeEffect();
  const CustomPFeature* feature = effects ? effects->feature() : nullptr;
  const auto name = feature ? feature->name() : std::nullopt;
  return name.value_or("error");
}

} // namespace

const std::vector<SettingsKey>& dataMigrationOrder() {
  static const std::vector<SettingsKey> order{
      SettingsKey::CDUpdate_removePatreonAndSpecialTiles, SettingsKey::CDUpdate_cleanScreens,
      SettingsKey::CDUpdate_restingIndexUpdate,           SettingsKey::CDUpdate_updatedGlossaryOptionTypes,
      SettingsKey::CDUpdate_customMonsterAlignments,      SettingsKey::CDUpdate_updatedEncounterOptionTypes,
      SettingsKey::CDUpdate_refreshAppLocations,          SettingsKey::CDUpdate_webRelationshipColors};
  return order;
}

void runDataMigrations() {
  for (const SettingsKey key : dataMigrationOrder()) {
    const std::string text(key.key());
    if (getOptionalBoolSetting(key) == true) {
      log("Complete : " + text);
      continue;
    }
    log("Updating : " + text);
    if (runDataMigration(key)) saveSetting(key, true);
  }
}

bool runDataMigration(SettingsKey code) {
  for (const Update& update : updates())
    if (update.key == code) return update.run();
  return false;
}

bool restingIndexUpdate() {
  StoreEdit edit("updating the rests of charges");
  for (CustomPEffects* effects : fetchAll<CustomPEffects>()) {
    for (CustomPNSpecialEffectObject* slot : effects->charges()) {
      const bool shortRest = slot->b5();
      if (shortRest) log("updating to short/long rest : " + featureNameOf(*slot));
      edit.change(slot->setI5(shortRest ? 0 : 1));
      if (!shortRest) log("updating to long rest : " + featureNameOf(*slot));
    }
  }
  return edit.commit();
}

bool updateWebLineColors() {
  using platform::graphics::Color;
  const auto& colors = quorin::DuDIvozar::actions();
  struct Relationship {
    const char* word;
    std::optional<std::int64_t> colorIndex;
  };
  const std::array<Relationship, 3> relationships{{
      {"friend", colors.indexFrom(Color::fromRgb255(118, 156, 71))},
      {"neutral", 7},
      {"enemy", colors.indexFrom(Color::fromRgb255(195, 62, 55))},
  }};
  std::int64_t coloured = 0;
  StoreEdit edit("colouring the web's lines");
  for (CWLine* line : fetchAll<CWLine>()) {
    const auto type = line->type();
    if (!type) continue;
    const std::string word = platform::foundation::lowercased(*type);
    for (const Relationship& relationship : relationships) {
      if (word != relationship.word) continue;
      if (relationship.colorIndex) {
        edit.change(line->setColorIndex(static_cast<std::int16_t>(*relationship.colorIndex)));
        ++coloured;
      }
      break;
    }
  }
  log("updateWebLineColors : " + std::to_string(coloured));
  return edit.commit();
}

} // namespace velmora
