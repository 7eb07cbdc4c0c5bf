/*
 * Defines the batch as plain lists and ties each one to its JSON key in a Schema specialisation.
 * Reading, writing and totalCount() go through that one table, so a list left out of it would be
 * neither read, written nor counted. The member's type decides what a file must hold: a plain
 * vector has to be there, an optional one may be missing. Keys are checked in the schema's order,
 * which settles the key that a refusal names.
 */
#pragma once

// A batch of home-made content of every kind: the top-level record of a batch file, and the content
// a campaign file carries with it. The first eleven lists are always written, possibly empty; the
// others are left out when absent, and an empty one is written empty.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_character.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_deity.h"
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/dnd_import_custom_magic_item.h"
#include "app/content-file/records/dnd_import_custom_monster.h"
#include "app/content-file/records/dnd_import_custom_race.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"
#include "app/content-file/records/dnd_import_information_table_dm_tile.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/content-file/records/dnd_import_scrollable_image_dm_tile.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/dnd_import_std_character.h"
#include "app/content-file/records/dnd_import_weapon.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace velmora {

// Compare batches with record::equal, declared at the end, as the struct has no operator== of its
// own.
struct DnDImportBatch {
  // Required when read: a batch without this key is refused, even where the list would be empty.
  // The same holds for the other plain vectors down to backgrounds, where null is refused too.
  std::vector<DnDImportCustomSpell> spells{};
  std::vector<DnDImportWeapon> weapons{};
  std::vector<DnDImportArmor> armor{};
  std::vector<DnDImportItem> items{};
  // A group counts as one record in totalCount(), however many items it holds.
  std::vector<DnDImportSelectionGroup> selectionGroup{};
  // A record here needs a type besides its name: {"name":"Alert"} alone is refused at
  // feats[0].type.
  std::vector<DnDImportCustomFeature> feats{};
  std::vector<DnDImportCustomClass> classes{};
  std::vector<DnDImportCustomSubclass> subclasses{};
  std::vector<DnDImportCustomRace> races{};
  std::vector<DnDImportCustomSubrace> subraces{};
  std::vector<DnDImportCustomBackground> backgrounds{};
  /// Player characters, read as character records: one that is not refuses the whole batch.
  std::optional<std::vector<DnDImportSTDCharacter>> standardCharacters{};
  // Test the optional before using the list. Absent and empty both add 0 to totalCount(), but they
  // write different files.
  std::optional<std::vector<DnDImportCustomCharacter>> customCharacters{};
  std::optional<std::vector<DnDImportCustomLanguage>> languages{};
  std::optional<std::vector<DnDImportCustomEldritchInvocation>> invocations{};
  std::optional<std::vector<DnDImportCustomMagicItem>> magicItems{};
  std::optional<std::vector<DnDImportCustomDeity>> deities{};
  std::optional<std::vector<DnDImportCustomMonster>> monsters{};
  std::optional<std::vector<DnDImportInformationTableDMTile>> informationTables{};
  std::optional<std::vector<DnDImportSimpleTextDMTile>> simpleTexts{};
  std::optional<std::vector<DnDImportScrollableImageDMTile>> scrollableImages{};
  std::optional<std::vector<DnDImportRollTableDMTile>> rollTables{};
  std::optional<std::vector<DnDImportGlossaryDropdownDMTile>> glossaryDropdowns{};
  std::optional<std::vector<DnDImportCompendiumGroupDMTile>> compendiumGroups{};

  /// The records of all lists, an absent list counting none.
  std::size_t totalCount() const;
};

} // namespace velmora

// This specialisation has to be declared before anything makes the compiler use Schema for the
// batch, so it stands ahead of the extern declarations.
template <>
struct velmora::record::Schema<velmora::DnDImportBatch> {
  // The strings are the file's keys, and their order is the order of checking: {"races":[]} is
  // refused at spells, the first key here, though weapons and armor are missing too. Renaming the
  // string of a required list makes files written with the old key fail.
  static constexpr auto keys() {
    using R = velmora::DnDImportBatch;
    // Enter each member once: totalCount() adds up the entries, so a repeated one would be counted
    // twice.
    return record::Keys{record::key("spells", &R::spells),
                        record::key("weapons", &R::weapons),
                        record::key("armor", &R::armor),
                        record::key("items", &R::items),
                        record::key("selectionGroup", &R::selectionGroup),
                        record::key("feats", &R::feats),
                        record::key("classes", &R::classes),
                        record::key("subclasses", &R::subclasses),
                        record::key("races", &R::races),
                        record::key("subraces", &R::subraces),
                        record::key("backgrounds", &R::backgrounds),
                        record::key("standardCharacters", &R::standardCharacters),
                        record::key("customCharacters", &R::customCharacters),
                        record::key("languages", &R::languages),
                        record::key("invocations", &R::invocations),
                        record::key("magicItems", &R::magicItems),
                        record::key("deities", &R::deities),
                        record::key("monsters", &R::monsters),
                        record::key("informationTables", &R::informationTables),
                        record::key("simpleTexts", &R::simpleTexts),
                        record::key("scrollableImages", &R::scrollableImages),
                        record::key("rollTables", &R::rollTables),
                        record::key("glossaryDropdowns", &R::glossaryDropdowns),
                        record::key("compendiumGroups", &R::compendiumGroups)};
  }
};

// Keeps including files from instantiating the codec for these 24 lists again; the program has to
// link one explicit instantiation.
extern template struct velmora::record::Value<velmora::DnDImportBatch>;
extern template bool velmora::record::equal(const velmora::DnDImportBatch&, const velmora::DnDImportBatch&);
