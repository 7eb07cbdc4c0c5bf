#pragma once

// An effect record of a content file seen as a generic effect record, so that the readers of
// stored effects turn it into the same model a stored record would give: the file's slots 1 to 7
// are the stored slots copied one for one.

#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/universal/stored_effects/effect_record_view.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class ImportedEffectRecordView final : public EffectRecordView {
public:
  /// The record must outlive the view. Whole numbers that do not fit the stored 16 bits are read
  /// as they are; `fieldOutOfStoredRange` names them, and callers refuse such a record first.
  explicit ImportedEffectRecordView(const DnDImportEffectsObject& record);

  std::optional<std::string> type() const override;
  std::int64_t level() const override;
  platform::store::SqlValue columnValue(std::size_t property) const override;
  StatSelections stats() const override;
  std::optional<StatSelections> secondaryStats() const override;
  std::optional<std::vector<quorin::DnDSkills>> skills() const override;
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> dice() const override;
  std::vector<ConnectorName> connectors(ConnectorList list) const override;
  std::optional<std::vector<std::int64_t>> spellLevels() const override;

private:
  const DnDImportEffectsObject& record_;
  std::vector<platform::store::SqlValue> columns_;
};

/// The key of the first whole number of the record (its level, "i1" to "i7") that a stored effect
/// cannot hold in 16 bits; none when all fit.
std::optional<std::string> fieldOutOfStoredRange(const DnDImportEffectsObject& record);

} // namespace velmora
