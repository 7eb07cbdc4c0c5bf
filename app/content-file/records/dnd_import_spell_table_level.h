#pragma once

// One class level of a spellcasting table in a content file.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_spell_table_slot.h"
#include "framework/models/vl_spell_level.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

struct DnDImportSpellTableLevel {
  /// Taken over as it stands, whatever the row's position.
  std::int64_t level = 0;
  std::optional<std::int64_t> cantrips{};
  std::optional<std::int64_t> known{};
  /// Null: the row has no slot record.
  std::shared_ptr<DnDImportSpellTableSlot> slots{};

  static DnDImportSpellTableLevel fromSpellLevel(const quorin::VLSpellLevel& level);
  /// A new model row; no slot record when the record has none.
  std::shared_ptr<quorin::VLSpellLevel> toSpellLevel() const;

  /// Slot records compare by contents.
  friend bool operator==(const DnDImportSpellTableLevel& lhs, const DnDImportSpellTableLevel& rhs);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellTableLevel> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSpellTableLevel;
    return record::Keys{record::key("level", &R::level), record::key("cantrips", &R::cantrips),
                        record::key("known", &R::known), record::key("slots", &R::slots)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpellTableLevel>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellTableLevel&,
                                            const velmora::DnDImportSpellTableLevel&);
