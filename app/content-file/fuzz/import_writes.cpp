#include "app/content-file/fuzz/import_writes.h"

#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/campaign_character_import.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/import/imported_roll_table.h"
#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/magic_item_record.h"
#include "app/content-file/records/monster_record.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/view_context.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "app/writers/spell_writers.h"
#include "platform/foundation/assert.h"
#include "platform/services/main_queue.h"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace velmora::record {
namespace {

namespace fs = std::filesystem;

/// The database and its journal files, as bytes. Read whole, not a character at a time: the store
/// is megabytes, read twice for every record a writer is handed.
std::string storeBytes(const fs::path& storeFile) {
  std::string bytes;
  for (const char* suffix : {"", "-wal", "-journal"}) {
    std::ifstream in(storeFile.string() + suffix, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    bytes += content.str();
    bytes += '\0';
  }
  return bytes;
}

UVLFeatureContainerList noFeatures(const std::optional<std::vector<DnDImportFeat>>&) {
  return {};
}

template <class Record>
TileBasics basicsOf(const Record& tile, const std::string& text) {
  return {.name = tile.name, .description = text, .colorIndex = tile.color, .iconIndex = tile.icon};
}

/// The campaign that session and character files join: made and saved before the store is read,
/// so that only the import itself is compared.
Campaign& joinedCampaign() {
  constexpr const char* name = "Import Writes Table";
  for (Campaign* campaign : CoreDataManager::fetchCampaigns())
    if (campaign->userDefinedName() == name) return *campaign;
  auto* campaign = viewContext().insert<Campaign>();
  platform::foundation::checkSucceeded(campaign->setUserDefinedName(std::string(name)),
                                       "the joined campaign");
  if (!CoreDataStack::saveContext())
    platform::foundation::programmerError("the joined campaign was not saved");
  return *campaign;
}

/// Decodes the bytes as `Record` and hands it to `store`, which answers whether it was written.
template <class Record, auto store, bool joinsCampaign = false>
WriteOutcome decodeAndWrite(std::string_view bytes, const fs::path& storeFile) {
  auto record = decodeFile<Record>(bytes);
  if (!record) return WriteOutcome::notRead;
  if constexpr (joinsCampaign) static_cast<void>(joinedCampaign());
  const std::string before = storeBytes(storeFile);
  if (store(*record)) return WriteOutcome::written;
  // Whatever a refused write left in the context must not reach the file with the next save.
  CoreDataStack::saveContext();
  return storeBytes(storeFile) == before ? WriteOutcome::refusedUnchanged : WriteOutcome::refusedChanged;
}

bool weapon(const DnDImportWeapon& r) {
  return writeWeapon(r, nullptr).ok();
}
bool armor(const DnDImportArmor& r) {
  return writeArmor(r, nullptr).ok();
}
bool item(const DnDImportItem& r) {
  return writeItem(r, nullptr).ok();
}
bool spell(const DnDImportCustomSpell& r) {
  return mastermind(nullptr, r.toSpellValues({})).ok();
}
bool feature(const DnDImportCustomFeature& r) {
  return writeFeature(r, nullptr).ok();
}
bool importWritesBackground(const DnDImportCustomBackground& r) {
  return writeBackground(r, {}, nullptr).ok();
}
bool race(const DnDImportCustomRace& r) {
  return writeRace(r, {}, noFeatures, nullptr).ok();
}
bool subrace(const DnDImportCustomSubrace& r) {
  return writeSubrace(r, {}, nullptr).ok();
}
bool invocation(const DnDImportCustomEldritchInvocation& r) {
  return writeEldritchInvocation(r, {}, nullptr).ok();
}
bool language(const DnDImportCustomLanguage& r) {
  return writeLanguage(r).ok();
}
bool deity(const DnDImportCustomDeity& r) {
  return writeDeity(r, nullptr).ok();
}
bool monster(const DnDImportCustomMonster& r) {
  return writeMonster(r, nullptr).ok();
}
bool magicItem(const DnDImportCustomMagicItem& r) {
  return writeMagicItem(r, {}, {}, nullptr).ok();
}
bool simpleText(const DnDImportSimpleTextDMTile& r) {
  return saveSimpleTextTile(nullptr, basicsOf(r, r.content)).ok();
}
bool glossary(const DnDImportGlossaryDropdownDMTile& r) {
  return saveGlossaryDropdownTile(nullptr, basicsOf(r, r.additionalInfo), r.dropdownEntries()).ok();
}
bool informationTable(const DnDImportInformationTableDMTile& r) {
  return saveInformationTableTile(nullptr, basicsOf(r, r.additionalInfo),
                                  DnDImportTableRow::toEntryRows(r.rows()))
      .ok();
}
bool rollTable(const DnDImportRollTableDMTile& r) {
  const auto table = customRollTable(r);
  return saveRollTableTile(nullptr, basicsOf(r, r.additionalInfo), table.get(), false, {}).ok();
}

/// The batch as "Import All" saves it, the main queue turning until the chain ends; written when
/// any record was stored or updated, refused when none was.
bool batch(const DnDImportBatch& r) {
  std::optional<ImportResult> result;
  runBatchImport(r, {}, [&result](ImportResult finished) { result = std::move(finished); });
  for (int turn = 0; !result && turn < 10000; ++turn)
    platform::services::MainQueue::main().runUntilIdle();
  if (!result) platform::foundation::programmerError("the batch save chain never ended");
  const std::string none =
      std::to_string(r.totalCount()) + " of " + std::to_string(r.totalCount()) + " records were not imported";
  return r.totalCount() > 0 && (result->success || result->reason != none);
}
/// A single-record file, imported as a batch of one.
template <auto list, class Record>
bool inBatchOfOne(const Record& r) {
  DnDImportBatch one;
  one.*list = std::vector{r};
  return batch(one);
}
bool campaign(const DnDImportCampaign& r) {
  return createCampaign(r).ok();
}
bool session(const DnDImportSession& r) {
  MonsterStandIns standIns;
  return importSession(joinedCampaign(), r, standIns).ok();
}
bool character(const DnDImportDMCharacterInfo& r) {
  return importCharacter(joinedCampaign(), r).ok();
}

constexpr auto kImportWritesKinds = std::to_array<ImportWriteKind>({
    {DnDImportType::customWeapon, decodeAndWrite<DnDImportWeapon, weapon>},
    {DnDImportType::customArmor, decodeAndWrite<DnDImportArmor, armor>},
    {DnDImportType::customItem, decodeAndWrite<DnDImportItem, item>},
    {DnDImportType::customSpell, decodeAndWrite<DnDImportCustomSpell, spell>},
    {DnDImportType::customFeature, decodeAndWrite<DnDImportCustomFeature, feature>},
    {DnDImportType::customBackground, decodeAndWrite<DnDImportCustomBackground, importWritesBackground>},
    {DnDImportType::customRace, decodeAndWrite<DnDImportCustomRace, race>},
    {DnDImportType::customSubrace, decodeAndWrite<DnDImportCustomSubrace, subrace>},
    {DnDImportType::customEldritchInvocation, decodeAndWrite<DnDImportCustomEldritchInvocation, invocation>},
    {DnDImportType::customLanguage, decodeAndWrite<DnDImportCustomLanguage, language>},
    {DnDImportType::customDeity, decodeAndWrite<DnDImportCustomDeity, deity>},
    {DnDImportType::customMonster, decodeAndWrite<DnDImportCustomMonster, monster>},
    {DnDImportType::customMagicItem, decodeAndWrite<DnDImportCustomMagicItem, magicItem>},
    {DnDImportType::simpleTextDMS, decodeAndWrite<DnDImportSimpleTextDMTile, simpleText>},
    {DnDImportType::glossaryDropdownDMS, decodeAndWrite<DnDImportGlossaryDropdownDMTile, glossary>},
    {DnDImportType::informationTableDMS, decodeAndWrite<DnDImportInformationTableDMTile, informationTable>},
    {DnDImportType::rollTableDMS, decodeAndWrite<DnDImportRollTableDMTile, rollTable>},
    {DnDImportType::customClass,
     decodeAndWrite<DnDImportCustomClass, inBatchOfOne<&DnDImportBatch::classes, DnDImportCustomClass>>},
    {DnDImportType::customSubclass,
     decodeAndWrite<DnDImportCustomSubclass,
                    inBatchOfOne<&DnDImportBatch::subclasses, DnDImportCustomSubclass>>},
    {DnDImportType::customSelectionGroup,
     decodeAndWrite<DnDImportSelectionGroup,
                    inBatchOfOne<&DnDImportBatch::selectionGroup, DnDImportSelectionGroup>>},
    {DnDImportType::compendiumGroupDMS,
     decodeAndWrite<DnDImportCompendiumGroupDMTile,
                    inBatchOfOne<&DnDImportBatch::compendiumGroups, DnDImportCompendiumGroupDMTile>>},
    {DnDImportType::scrollableImageDMS,
     decodeAndWrite<DnDImportScrollableImageDMTile,
                    inBatchOfOne<&DnDImportBatch::scrollableImages, DnDImportScrollableImageDMTile>>},
    {DnDImportType::batch, decodeAndWrite<DnDImportBatch, batch>},
    {DnDImportType::campaign, decodeAndWrite<DnDImportCampaign, campaign>},
    {DnDImportType::session, decodeAndWrite<DnDImportSession, session, true>},
    {DnDImportType::characterInfo, decodeAndWrite<DnDImportDMCharacterInfo, character, true>},
});

} // namespace

std::span<const ImportWriteKind> importWriteKinds() {
  return kImportWritesKinds;
}

} // namespace velmora::record
