#pragma once

// A home-made class's or subclass's spell table in the store: a `CustomPSpellTable` with twenty
// `CustomPSpellLevel` rows and one record of spell-list flags, read into a `VLSpellTable` and
// written from one.

#include "app/store/velmora_model.h"
#include "framework/models/vl_spell_level.h"
#include "framework/models/vl_spell_table.h"

#include <memory>
#include <vector>

namespace velmora {

/// The table a record holds, or none (after a console line) without a casting ability or without
/// exactly twenty rows. Rows take their places by ascending stored level. Changes nothing.
std::shared_ptr<quorin::VLSpellTable> convert(const CustomPSpellTable* customSpellTable);

/// The rows of `table`, by ascending stored level; empty (after a console line) when the fetch fails.
std::vector<CustomPSpellLevel*> getSpellLevels(const CustomPSpellTable& table);

/// One row: cantrips and known always present (0 included); a slot count of 0 reads as absent.
std::shared_ptr<quorin::VLSpellLevel> convert(const CustomPSpellLevel& customSpellLevel);

/// A new table with its twenty rows and its spell-list record on the view context, not linked and
/// not saved; none (nothing created) when `table` has no casting ability. Absent counts are stored
/// as 0; with `withoutCasterLists` every spell-list flag is cleared.
CustomPSpellTable* customSpellTable(const quorin::VLSpellTable& table, bool withoutCasterLists);

} // namespace velmora
