#pragma once

// One generic effect record as the rule-effect readers see it: its kind text, level, numbered
// slots in the store's value form, and the nested ability, skill and dice records already read as
// lists. A stored effect and an effect record of a content file both answer it, so one layout
// (stored_effect_slots.h) turns either back into the same model.

#include "app/store/velmora_model.h"
#include "app/universal/stored_effects/stat_selections.h"
#include "framework/models/vl_dice_roll.h"
#include "platform/store/value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A reference to other content by name, as an effect record keeps it.
struct ConnectorName {
  std::optional<std::string> name;
  bool isCustom = false;
};

/// The lists of references an effect record has.
enum class ConnectorList { spells, casterClasses, races, subraces, equipment, languages };

class EffectRecordView {
public:
  virtual ~EffectRecordView() = default;

  virtual std::optional<std::string> type() const = 0;
  virtual std::int64_t level() const = 0;
  /// A slot of `CustomPNSpecialEffectObject::Key` in the store's form; an empty value reads as the
  /// attribute's default.
  virtual platform::store::SqlValue columnValue(std::size_t property) const = 0;
  /// The flagged abilities of `stats`, with six decimals by ability position.
  virtual StatSelections stats() const = 0;
  /// None without a `secondaryStats` record.
  virtual std::optional<StatSelections> secondaryStats() const = 0;
  /// The flagged skills; none without a skill record.
  virtual std::optional<std::vector<quorin::DnDSkills>> skills() const = 0;
  virtual std::vector<std::shared_ptr<quorin::VLDiceRoll>> dice() const = 0;
  /// In the order the record keeps them.
  virtual std::vector<ConnectorName> connectors(ConnectorList list) const = 0;
  /// The chosen spell levels, ascending (0 for cantrips); none without a spell-level record.
  virtual std::optional<std::vector<std::int64_t>> spellLevels() const = 0;
};

/// A stored effect record seen through the view.
class StoredEffectRecordView final : public EffectRecordView {
public:
  explicit StoredEffectRecordView(const CustomPNSpecialEffectObject& record) : record_(record) {}

  std::optional<std::string> type() const override;
  std::int64_t level() const override;
  platform::store::SqlValue columnValue(std::size_t property) const override;
  StatSelections stats() const override;
  std::optional<StatSelections> secondaryStats() const override;
  std::optional<std::vector<quorin::DnDSkills>> skills() const override;
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> dice() const override;
  /// Connectors in the order they were stored.
  std::vector<ConnectorName> connectors(ConnectorList list) const override;
  std::optional<std::vector<std::int64_t>> spellLevels() const override;

private:
  std::vector<VLCDConnector*> storedConnectors(ConnectorList list) const;

  const CustomPNSpecialEffectObject& record_;
};

} // namespace velmora
