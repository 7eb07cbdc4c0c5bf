/*
 * Reads one stored effect record for the view. Plain attributes pass straight through, while the
 * nested stat, skill, dice and spell-level records and the linked connectors are turned into lists
 * on each call. The view holds just a reference, so the record must outlive it.
 */
#include "app/universal/stored_effects/effect_record_view.h"

#include "app/store/stored_dice.h"
#include "app/universal/stored_effects/stored_effect_slots.h"
#include "platform/foundation/assert.h"
#include "platform/store/attribute_type.h"

#include <algorithm>

namespace velmora {

std::optional<std::string> StoredEffectRecordView::type() const {
  return record_.type();
}

std::int64_t StoredEffectRecordView::level() const {
  return record_.level();
}

platform::store::SqlValue StoredEffectRecordView::columnValue(std::size_t property) const {
  return record_.columnValue(property);
}

StatSelections StoredEffectRecordView::stats() const {
  return getStatSelectionsFrom(record_.stats(), false, true);
}

std::optional<StatSelections> StoredEffectRecordView::secondaryStats() const {
  // A missing record becomes no value here, while stats() has no such test and returns a selection
  // in either case.
  if (record_.secondaryStats() == nullptr) return std::nullopt;
  return getStatSelectionsFrom(record_.secondaryStats(), false, true);
}

std::optional<std::vector<quorin::DnDSkills>> StoredEffectRecordView::skills() const {
  return getSkillSelectionsFrom(record_.skills(), false, false).skills;
}

std::vector<std::shared_ptr<quorin::VLDiceRoll>> StoredEffectRecordView::dice() const {
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> rolls;
  // Dice that getDiceRollFrom gives no roll for are left out, so the result can be shorter than
  // the stored list.
  for (const VLCDDice* stored : record_.dice())
    if (auto roll = getDiceRollFrom(stored)) rolls.push_back(std::move(roll));
  return rolls;
}

std::vector<VLCDConnector*> StoredEffectRecordView::storedConnectors(ConnectorList list) const {
  switch (list) {
  case ConnectorList::spells:
    return record_.spells();
  case ConnectorList::casterClasses:
    return record_.casterClasses();
  case ConnectorList::races:
    return record_.races();
  case ConnectorList::subraces:
    return record_.subraces();
  case ConnectorList::equipment:
    return record_.equipment();
  case ConnectorList::languages:
    return record_.languages();
  }
  platform::foundation::unreachable("a connector list without a stored set");
}

std::vector<ConnectorName> StoredEffectRecordView::connectors(ConnectorList list) const {
  std::vector<VLCDConnector*> stored = storedConnectors(list);
  // Nulls go first because the comparison below dereferences both pointers.
  std::erase(stored, nullptr);
  // The primary key fixes the order, whatever order the record's getter returned the connectors
  // in.
  std::sort(stored.begin(), stored.end(), [](const VLCDConnector* lhs, const VLCDConnector* rhs) {
    return lhs->primaryKey() < rhs->primaryKey();
  });
  std::vector<ConnectorName> names;
  for (const VLCDConnector* connector : stored)
    names.push_back({connector->name(), connector->isCustom()});
  return names;
}

std::optional<std::vector<std::int64_t>> StoredEffectRecordView::spellLevels() const {
  const VLCDSpellLevelObject* flags = record_.spellLevels();
  // No record gives no value, whereas a record with no flag set gives an empty list.
  if (flags == nullptr) return std::nullopt;
  std::vector<std::int64_t> levels;
  for (const auto& slot : effect_slots::spellLevels())
    if (platform::store::attribute_types::Bool::read(flags->columnValue(static_cast<std::size_t>(slot.flag))))
      levels.push_back(slot.level);
  return levels;
}

} // namespace velmora
