// Every kind of content file pinned to committed text: a record with a value of its own in every
// member must write exactly the file in records/expected/, and that file must read back to it.
// A round trip alone passes when a key table pairs two names with each other's members.
//
// After a deliberate change of format, VELMORA_WRITE_EXPECTED_TEXT=1 writes the files again; read
// their difference before committing it.

#include "app/content-codec/codec.h"
#include "app/content-codec/dnd_import_type.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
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
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"
#include "app/content-file/records/dnd_import_information_table_dm_tile.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/content-file/records/dnd_import_scrollable_image_dm_tile.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_session.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/dnd_import_std_character.h"
#include "app/content-file/records/dnd_import_weapon.h"
#include "app/content-file/records/testing/distinct_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

namespace velmora {
namespace {

using record::testing::DistinctRecordFiller;

struct ExpectedText {
  std::string kind;
  /// The filled record as a file, indented as committed.
  std::string text;
  /// Whether the committed file reads back to the filled record, and why not.
  ::testing::AssertionResult (*readsBack)(std::string_view committed);
  std::set<std::string> recordsOutOfOrder;
};

template <class T>
::testing::AssertionResult readsBackFilled(std::string_view committed) {
  const auto read = record::decodeFile<T>(committed);
  if (!read.ok()) return ::testing::AssertionFailure() << read.error().message;
  if (!record::equal(*read, DistinctRecordFiller().make<T>()))
    return ::testing::AssertionFailure() << "read as " << record::encodeFile(*read);
  return ::testing::AssertionSuccess();
}

template <class T>
ExpectedText expected(std::string kind) {
  DistinctRecordFiller filler;
  const auto text = nlohmann::json::parse(record::encodeFile(filler.make<T>())).dump(2) + "\n";
  return {std::move(kind), text, &readsBackFilled<T>, filler.recordsOutOfOrder()};
}

template <class T>
ExpectedText expected(DnDImportType type) {
  return expected<T>(std::string(type.rawValue()));
}

/// Every kind of file, and the characters a batch carries, which are no file of their own.
std::vector<ExpectedText> expectedTexts() {
  return {
      expected<DnDImportCampaign>(DnDImportType::campaign),
      expected<DnDImportSession>(DnDImportType::session),
      expected<DnDImportCustomMonster>(DnDImportType::customMonster),
      expected<DnDImportBatch>(DnDImportType::batch),
      expected<DnDImportDMCharacterInfo>(DnDImportType::characterInfo),
      expected<DnDImportInformationTableDMTile>(DnDImportType::informationTableDMS),
      expected<DnDImportRollTableDMTile>(DnDImportType::rollTableDMS),
      expected<DnDImportScrollableImageDMTile>(DnDImportType::scrollableImageDMS),
      expected<DnDImportSimpleTextDMTile>(DnDImportType::simpleTextDMS),
      expected<DnDImportGlossaryDropdownDMTile>(DnDImportType::glossaryDropdownDMS),
      expected<DnDImportCompendiumGroupDMTile>(DnDImportType::compendiumGroupDMS),
      expected<DnDImportCustomClass>(DnDImportType::customClass),
      expected<DnDImportCustomRace>(DnDImportType::customRace),
      expected<DnDImportCustomBackground>(DnDImportType::customBackground),
      expected<DnDImportWeapon>(DnDImportType::customWeapon),
      expected<DnDImportArmor>(DnDImportType::customArmor),
      expected<DnDImportItem>(DnDImportType::customItem),
      expected<DnDImportCustomSpell>(DnDImportType::customSpell),
      expected<DnDImportCustomFeature>(DnDImportType::customFeature),
      expected<DnDImportCustomSubrace>(DnDImportType::customSubrace),
      expected<DnDImportCustomSubclass>(DnDImportType::customSubclass),
      expected<DnDImportSelectionGroup>(DnDImportType::customSelectionGroup),
      expected<DnDImportCustomLanguage>(DnDImportType::customLanguage),
      expected<DnDImportCustomEldritchInvocation>(DnDImportType::customEldritchInvocation),
      expected<DnDImportCustomMagicItem>(DnDImportType::customMagicItem),
      expected<DnDImportCustomDeity>(DnDImportType::customDeity),
      expected<DnDImportSTDCharacter>("standardCharacter"),
      expected<DnDImportCustomCharacter>("customCharacter"),
  };
}

std::filesystem::path committedFile(const std::string& kind) {
  return record::testing::committedPath("app/content-file/records/expected/" + kind + ".json");
}

TEST(RecordExpectedText, EveryKindWritesAndReadsItsCommittedFile) {
  const bool rewrite = std::getenv("VELMORA_WRITE_EXPECTED_TEXT") != nullptr;
  for (const ExpectedText& kind : expectedTexts()) {
    SCOPED_TRACE(kind.kind);
    if (rewrite) std::ofstream(committedFile(kind.kind), std::ios::binary) << kind.text;
    const std::string committed = record::testing::contentsOf(committedFile(kind.kind));
    EXPECT_EQ(kind.text, committed);
    EXPECT_TRUE(kind.readsBack(committed));
  }
}

TEST(RecordExpectedText, EveryKindOfFileHasOne) {
  std::set<std::string> kinds;
  for (const ExpectedText& kind : expectedTexts())
    kinds.insert(kind.kind);
  for (const DnDImportType type : DnDImportType::allCases())
    EXPECT_TRUE(kinds.contains(std::string(type.rawValue()))) << type.rawValue();
}

// Booleans have two values only, so the committed files cannot tell every two flags apart; a key
// table that lists its members out of their declared order has paired a name with the wrong one.
TEST(RecordExpectedText, EveryKeyTableListsItsMembersInDeclaredOrder) {
  for (const ExpectedText& kind : expectedTexts())
    EXPECT_EQ(kind.recordsOutOfOrder, std::set<std::string>{}) << kind.kind;
}

} // namespace
} // namespace velmora
