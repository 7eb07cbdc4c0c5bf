/*
 * Four constant tables, one per value kind, tie an effect slot's key to the record member that
 * holds it and to the slot's name. Code that copies slots walks a table, turns each row's key into
 * a column index with column() and reaches the record through the row's member pointer. The
 * copying loop therefore names no slot itself, and a slot is added or dropped by editing its
 * table.
 */
#pragma once

// The numbered slots that an effect record of a content file shares with a stored effect: slots 1
// to 7 of each kind, key for key. Export copies stored slot n into record slot n and import reads
// record slot n as stored slot n, both through these tables.

#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/universal/stored_effects/effect_slot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::effect_record_slots {

// Value is the type the record holds, which may be wider than the stored column: the export reads
// whole slots as Int16 and widens them to 64 bits for kWholes.
template <class Value>
struct SlotField {
  EffectKey key;
  // Bound to a record on use, as in record.*slot.field = value; the member is optional, so a slot
  // nobody assigns stays absent.
  std::optional<Value> DnDImportEffectsObject::*field;
  std::string_view name;
};

using R = DnDImportEffectsObject;

// The three parts of a row must name the same slot. The compiler rejects a member of another value
// type, but it would accept i2 beside &R::i3 and the values would change places unnoticed. The
// count must match the rows too: a larger one leaves trailing rows whose member pointer is null.
inline constexpr std::array<SlotField<std::int64_t>, 7> kWholes{{{EffectKey::i1, &R::i1, "i1"},
                                                                 {EffectKey::i2, &R::i2, "i2"},
                                                                 {EffectKey::i3, &R::i3, "i3"},
                                                                 {EffectKey::i4, &R::i4, "i4"},
                                                                 {EffectKey::i5, &R::i5, "i5"},
                                                                 {EffectKey::i6, &R::i6, "i6"},
                                                                 {EffectKey::i7, &R::i7, "i7"}}};
inline constexpr std::array<SlotField<double>, 7> kDecimals{{{EffectKey::d1, &R::d1, "d1"},
                                                             {EffectKey::d2, &R::d2, "d2"},
                                                             {EffectKey::d3, &R::d3, "d3"},
                                                             {EffectKey::d4, &R::d4, "d4"},
                                                             {EffectKey::d5, &R::d5, "d5"},
                                                             {EffectKey::d6, &R::d6, "d6"},
                                                             {EffectKey::d7, &R::d7, "d7"}}};
inline constexpr std::array<SlotField<bool>, 7> kFlags{{{EffectKey::b1, &R::b1, "b1"},
                                                        {EffectKey::b2, &R::b2, "b2"},
                                                        {EffectKey::b3, &R::b3, "b3"},
                                                        {EffectKey::b4, &R::b4, "b4"},
                                                        {EffectKey::b5, &R::b5, "b5"},
                                                        {EffectKey::b6, &R::b6, "b6"},
                                                        {EffectKey::b7, &R::b7, "b7"}}};
inline constexpr std::array<SlotField<std::string>, 7> kTexts{{{EffectKey::s1, &R::s1, "s1"},
                                                               {EffectKey::s2, &R::s2, "s2"},
                                                               {EffectKey::s3, &R::s3, "s3"},
                                                               {EffectKey::s4, &R::s4, "s4"},
                                                               {EffectKey::s5, &R::s5, "s5"},
                                                               {EffectKey::s6, &R::s6, "s6"},
                                                               {EffectKey::s7, &R::s7, "s7"}}};

// The enumerator's number is used directly as the column index of the stored object, so
// renumbering EffectKey without the stored columns would make the copy read other columns.
inline std::size_t column(EffectKey key) {
  return static_cast<std::size_t>(key);
}

} // namespace velmora::effect_record_slots
