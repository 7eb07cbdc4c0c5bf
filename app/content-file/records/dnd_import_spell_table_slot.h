#pragma once

// The spell slots of one class level of a spellcasting table in a content file: how many slots of
// each spell level. An absent count and 0 both mean none.

#include "app/content-codec/value.h"
#include "framework/models/vl_spell_slot.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

struct DnDImportSpellTableSlot {
  std::optional<std::int64_t> one{};
  std::optional<std::int64_t> two{};
  std::optional<std::int64_t> three{};
  std::optional<std::int64_t> four{};
  std::optional<std::int64_t> five{};
  std::optional<std::int64_t> six{};
  std::optional<std::int64_t> seven{};
  std::optional<std::int64_t> eight{};
  std::optional<std::int64_t> nine{};

  /// The nine counts of the model, absent ones left out.
  static DnDImportSpellTableSlot fromSpellSlot(const quorin::VLSpellSlot& slot);
  /// A new model slot record with the nine counts, absent ones staying absent.
  std::shared_ptr<quorin::VLSpellSlot> toSpellSlot() const;

  friend bool operator==(const DnDImportSpellTableSlot&, const DnDImportSpellTableSlot&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellTableSlot> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSpellTableSlot;
    return record::Keys{
        record::key("one", &R::one),     record::key("two", &R::two),     record::key("three", &R::three),
        record::key("four", &R::four),   record::key("five", &R::five),   record::key("six", &R::six),
        record::key("seven", &R::seven), record::key("eight", &R::eight), record::key("nine", &R::nine)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpellTableSlot>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellTableSlot&,
                                            const velmora::DnDImportSpellTableSlot&);
