#pragma once

// The tables a class, subclass or magic item card can open: a picker of their titles, and the
// sheet of the table picked.

#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/classes/detail_table.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/equipment/uvl_magic_item.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

/// "<class> Features" (the level table), "<class> Spell Table" with the spellcasting text when the
/// class casts spells, then every named table of its features.
std::vector<DetailTable> classDetailTables(const UVLClass& uvlClass);
/// Every named table of the item's property features.
std::vector<DetailTable> magicItemDetailTables(const UVLMagicItem& magicItem);

/// The picker of the tables' titles; a pick opens that table's sheet over the picker, on a later
/// turn. Square for up to three tables, padded for more.
void showTablePicker(const std::vector<DetailTable>& tables, const CardPresenter& presenter);
/// The sheet of the table at `index`; nothing for none or an index outside the list.
void showDetailTable(std::optional<std::int64_t> index, const std::vector<DetailTable>& tables,
                     const CardPresenter& presenter);

} // namespace velmora
