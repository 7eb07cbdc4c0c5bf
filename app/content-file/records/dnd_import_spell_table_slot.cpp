/*
 * Copies the nine slot counts between the record and the rules model. Both directions walk the
 * same table of member pointers, so they cannot disagree about which count belongs to which level.
 */
#include "app/content-file/records/dnd_import_spell_table_slot.h"

#include <array>

namespace velmora {

namespace {

using Count = std::optional<std::int64_t>;

// Pairs a count in the record with its counterpart in the model; both are optional, so an absent
// count is copied as absent and 0 as 0.
struct SlotCount {
  Count DnDImportSpellTableSlot::*record;
  Count quorin::VLSpellSlot::*model;
};

// A level missing from this list would be lost in both directions without any compile error.
constexpr std::array kCounts = {
    SlotCount{&DnDImportSpellTableSlot::one, &quorin::VLSpellSlot::one},
    SlotCount{&DnDImportSpellTableSlot::two, &quorin::VLSpellSlot::two},
    SlotCount{&DnDImportSpellTableSlot::three, &quorin::VLSpellSlot::three},
    SlotCount{&DnDImportSpellTableSlot::four, &quorin::VLSpellSlot::four},
    SlotCount{&DnDImportSpellTableSlot::five, &quorin::VLSpellSlot::five},
    SlotCount{&DnDImportSpellTableSlot::six, &quorin::VLSpellSlot::six},
    SlotCount{&DnDImportSpellTableSlot::seven, &quorin::VLSpellSlot::seven},
    SlotCount{&DnDImportSpellTableSlot::eight, &quorin::VLSpellSlot::eight},
    SlotCount{&DnDImportSpellTableSlot::nine, &quorin::VLSpellSlot::nine},
};

} // namespace

DnDImportSpellTableSlot DnDImportSpellTableSlot::fromSpellSlot(const quorin::VLSpellSlot& slot) {
  DnDImportSpellTableSlot record;
  for (const SlotCount& count : kCounts)
    record.*count.record = slot.*count.model;
  return record;
}

std::shared_ptr<quorin::VLSpellSlot> DnDImportSpellTableSlot::toSpellSlot() const {
  auto slot = std::make_shared<quorin::VLSpellSlot>();
  for (const SlotCount& count : kCounts)
    (*slot).*count.model = this->*count.record;
  return slot;
}

} // namespace velmora
