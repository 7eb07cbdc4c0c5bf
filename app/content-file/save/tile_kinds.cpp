#include "app/content-file/save/tile_kinds.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/import/imported_roll_table.h"
#include "app/content-file/records/file_pictures.h"
#include "app/store/core_data_stack.h"
#include "app/store/read_failure_watch.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/content_writer.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/graphics/image.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

namespace foundation = platform::foundation;
using foundation::Expected;

// Combination tables inside combination tables end here, as nesting in content files does.
constexpr std::size_t kDeepestTileTiers = 32;

/// A tile's write: the stored entity or the refusal, and a sentence for the user about what was
/// left out of it (none when nothing was).
template <class Entity>
using TileWritten = std::function<void(Expected<Entity*> written, std::optional<std::string> note)>;

template <class Record, class Entity>
struct TileSaveKind {
  UVLType kind;
  /// "Simple Texts": the empty list's text.
  std::string pluralKind;
  /// Where a tile option holds a tile of this kind.
  Entity* UVLDMScreenOption::*field;
  /// Writes the record, whose name by the import name rule is `key`, as new (no existing tile) or
  /// over `existing`, in one save.
  std::function<void(const Record&, const std::string& key, Entity* existing, TileWritten<Entity>)> write;
};

template <class Record>
TileBasics importedTileBasics(const Record& tile, std::string text) {
  return {
      .name = tile.name, .description = std::move(text), .colorIndex = tile.color, .iconIndex = tile.icon};
}

template <class Entity>
UVLDMScreenOption tileOption(Entity* UVLDMScreenOption::*field, Entity* entity) {
  UVLDMScreenOption option;
  option.isCustom = true;
  option.*field = entity;
  return option;
}

/// Every stored tile of every tile kind; refused when any of them could not be read, so that a
/// record is never stored beside a twin the read missed.
Expected<UVLObjectList> storedTilesForImport() {
  const ReadFailureWatch watch;
  UVLObjectList tiles = allDMScreenTileObjects(DMScreenTileKinds::all());
  if (watch.sawFailure()) return foundation::Error{"the stored DM-screen tiles could not be read"};
  return tiles;
}

/// The first stored tile whose name is `key` by the import name rule, of whatever tile kind.
std::optional<UVLDMScreenOption> tileNamed(const UVLObjectList& tiles, const std::string& key) {
  for (const UVLObjectPtr& tile : tiles)
    if (tile && tile->dmScreen && importNameKey(tile->name()) == key) return tile->dmScreen;
  return std::nullopt;
}

/// The stored tiles of one list's save by their import name key, the first of each key kept as
/// `tileNamed` finds it: read at the list's first record and again only when something other than
/// the list's own writes changed the store, rather than every stored tile read for every record.
class StoredTileIndex {
public:
  /// The first stored tile whose name is `key` by the import name rule, of whatever tile kind;
  /// none when none has it.
  Expected<std::optional<UVLDMScreenOption>> named(const std::string& key) {
    if (!isCurrent()) {
      const auto tiles = storedTilesForImport();
      if (!tiles) return tiles.error();
      byKey_.clear();
      for (const UVLObjectPtr& tile : *tiles)
        if (tile && tile->dmScreen) byKey_.emplace(importNameKey(tile->name()), *tile->dmScreen);
      keepStamp();
    }
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return std::optional<UVLDMScreenOption>();
    return std::optional(found->second);
  }

  /// Takes in a tile the list wrote in the same turn as it looked the name up, so that nothing
  /// else can have changed the store in between; `forget` is for a write that ended later.
  void wroteNow(const std::string& key, const UVLDMScreenOption& tile) {
    byKey_.emplace(key, tile);
    keepStamp();
  }
  void forget() { stamp_.reset(); }

private:
  static platform::store::ObjectContext& context() {
    return CoreDataStack::persistentContainer().viewContext();
  }
  bool isCurrent() const {
    return stamp_ && generation_ == CoreDataStack::containerGeneration() &&
           context().changeStamp() == *stamp_;
  }
  void keepStamp() {
    generation_ = CoreDataStack::containerGeneration();
    stamp_ = context().changeStamp();
  }

  std::unordered_map<std::string, UVLDMScreenOption> byKey_;
  std::uint64_t generation_ = 0;
  std::optional<std::uint64_t> stamp_;
};

/// Nothing is written: a tile of another kind has the record's name.
ImportResult blockedByTile(const UVLDMScreenOption& match) {
  ImportResult result = ImportResult::refused(match);
  const auto kind = match.uvlType();
  result.reason = "a stored " + (kind ? kind->proper() : std::string("tile")) + " has this name";
  return result;
}

/// A file's colour and icon must fit their stored fields: the tile writers would store 0 instead,
/// which an import must not do to a stored tile.
template <class Record>
foundation::Status checkTileLook(const Record& record) {
  WriteCheck check;
  return check.int16("color", record.color).int16("icon", record.icon).status();
}

/// Looks the record up by `key` and writes it, on one turn so that nothing else changes the store
/// in between.
template <class Record, class Entity>
void writeTile(const TileSaveKind<Record, Entity>& kind,
               const std::shared_ptr<const std::vector<Record>>& list, std::size_t index,
               const std::shared_ptr<const std::string>& key, const std::shared_ptr<StoredTileIndex>& stored,
               const ImportCompletion& completion) {
  const Record& record = (*list)[index];
  const std::string kindWord = kind.kind.proper();
  const auto named = stored->named(*key);
  if (!named) return completion(ImportResult::failed(kindWord, record.name, named.error().message));
  const std::optional<UVLDMScreenOption>& match = *named;
  if (match && (*match).*kind.field == nullptr) return completion(blockedByTile(*match));
  Entity* existing = match ? (*match).*kind.field : nullptr;
  // A roll table's combination tables are tiles of their own that the index would not hold.
  bool writesOneTile = true;
  if constexpr (requires { record.combinationTables; })
    writesOneTile = !record.combinationTables || record.combinationTables->empty();
  auto writing = std::make_shared<bool>(true);
  kind.write(record, *key, existing,
             [&kind, kindWord, list, index, key, existing, stored, writing, writesOneTile,
              completion](auto written, auto note) {
               if (written && *writing && writesOneTile)
                 stored->wroteNow(*key, tileOption(kind.field, *written));
               else
                 stored->forget();
               platform::services::MainQueue::main().async(
                   [&kind, kindWord, list, index, existing, completion, written, note] {
                     if (!written)
                       return completion(
                           ImportResult::failed(kindWord, (*list)[index].name, written.error().message));
                     const UVLDMScreenOption option = tileOption(kind.field, *written);
                     ImportResult result = existing ? ImportResult::updated(option)
                                                    : ImportResult::saved(kindWord, option.name(), option);
                     result.reason = note;
                     completion(std::move(result));
                   });
             });
  *writing = false;
}

/// The record's name is prepared on a turn of its own, before the look-up and the write: on one
/// turn, the three would hold the window for a name of many megabytes.
template <class Record, class Entity>
void importTile(const TileSaveKind<Record, Entity>& kind, std::shared_ptr<const std::vector<Record>> list,
                std::size_t index, std::shared_ptr<StoredTileIndex> stored, ImportCompletion completion) {
  platform::services::MainQueue::main().async([&kind, list, index, stored, completion] {
    const Record& record = (*list)[index];
    const std::string kindWord = kind.kind.proper();
    if (auto unnamed = refusedWithoutName(record.name))
      return completion(ImportResult::failed(kindWord, record.name, unnamed->message));
    if (const auto look = checkTileLook(record); !look)
      return completion(ImportResult::failed(kindWord, record.name, look.error().message));
    auto key = std::make_shared<const std::string>(importNameKey(record.name));
    platform::services::MainQueue::main().async([&kind, list, index, key, stored, completion] {
      writeTile(kind, list, index, key, stored, completion);
    });
  });
}

template <class Record, class Entity>
void saveTiles(const TileSaveKind<Record, Entity>& kind, std::vector<Record> records, ImportProgress progress,
               ImportCompletion completion) {
  auto list = std::make_shared<const std::vector<Record>>(std::move(records));
  auto stored = std::make_shared<StoredTileIndex>();
  walkImportList(
      list->size(), kind.kind.proper(), kind.pluralKind,
      [list](std::size_t index) { return (*list)[index].name; },
      [&kind, list, stored](std::size_t index, ImportCompletion done) {
        importTile(kind, list, index, stored, std::move(done));
      },
      std::move(progress), std::move(completion));
}

/// A writer that answers at once and leaves nothing out, as a tile kind's write.
template <class Record, class Entity>
std::function<void(const Record&, const std::string&, Entity*, TileWritten<Entity>)>
tileWrittenAtOnce(Expected<Entity*> (*writer)(const Record&, Entity*)) {
  return [writer](const Record& record, const std::string&, Entity* existing, TileWritten<Entity> done) {
    done(inOneSave<Entity>([&] { return writer(record, existing); }), std::nullopt);
  };
}

Expected<CDMSSimpleText*> writeImportedSimpleText(const DnDImportSimpleTextDMTile& record,
                                                  CDMSSimpleText* existing) {
  return saveSimpleTextTile(existing, importedTileBasics(record, record.content));
}

Expected<CDMSInformationTable*> writeImportedInformationTable(const DnDImportInformationTableDMTile& record,
                                                              CDMSInformationTable* existing) {
  return saveInformationTableTile(existing, importedTileBasics(record, record.additionalInfo),
                                  DnDImportTableRow::toEntryRows(record.rows()));
}

Expected<CDMSGlossaryDropdown*> writeImportedGlossary(const DnDImportGlossaryDropdownDMTile& record,
                                                      CDMSGlossaryDropdown* existing) {
  return saveGlossaryDropdownTile(existing, importedTileBasics(record, record.additionalInfo),
                                  record.dropdownEntries());
}

/// A picture its file holds that a picked file would be refused for is left out, and said so.
void writeImportedScrollableImage(const DnDImportScrollableImageDMTile& record, const std::string&,
                                  CDMSScrollableImage* existing, TileWritten<CDMSScrollableImage> done) {
  std::optional<platform::graphics::Image> picture;
  std::optional<std::string> note;
  if (!record.image.empty()) {
    if (auto decoded = pictureFromFile(record.image))
      picture = std::move(decoded).value();
    else
      note = pictureLeftOut(record.name, decoded.error());
  }
  done(inOneSave<CDMSScrollableImage>([&] {
         return saveScrollableImageTile(existing, importedTileBasics(record, record.additionalInfo), "",
                                        picture);
       }),
       std::move(note));
}

void writeImportedCompendiumGroup(const DnDImportCompendiumGroupDMTile& record, const std::string&,
                                  CDMSCompendiumGroup* existing, TileWritten<CDMSCompendiumGroup> done) {
  getAllObjects([record, existing, done](const UVLObjectList& candidates) {
    record.resolveItems(candidates, [record, existing, done](const UVLObjectList& items) {
      std::optional<std::string> note;
      if (items.size() < record.items.size())
        note = std::to_string(record.items.size() - items.size()) + " of its " +
               std::to_string(record.items.size()) +
               " items name nothing in your compendium and were left out";
      done(inOneSave<CDMSCompendiumGroup>([&] {
             return saveCompendiumGroupTile(
                 existing, importedTileBasics(record, record.additionalInfo.value_or("")), items);
           }),
           std::move(note));
    });
  });
}

/// Whether `target` is `from` or one of the tiers below it, through the stored tiers.
bool reachesRollTable(const CDMSRollTable* from, const CDMSRollTable* target,
                      std::unordered_set<const CDMSRollTable*>& seen) {
  if (from == target) return true;
  if (!seen.insert(from).second) return false;
  return std::ranges::any_of(from->multitierTables(), [&](const CDMSRollTable* tier) {
    return tier != nullptr && reachesRollTable(tier, target, seen);
  });
}

/// The record's combination tables, where they are: each holds tiers of its own.
std::span<const DnDImportRollTableDMTile> tiersOf(const DnDImportRollTableDMTile& record) {
  if (!record.combinationTables) return {};
  return *record.combinationTables;
}

struct RollTableImport {
  /// The names of the table being written and of the tables above it, by the import name rule:
  /// each held by the write of its table, which outlasts the writes below it.
  std::vector<std::string_view> lineage;
  /// Combination tables left out, as the file names them.
  std::vector<std::string> leftOut;
};

Expected<CDMSRollTable*> writeRollTableWithTiers(const DnDImportRollTableDMTile& record, std::string_view key,
                                                 CDMSRollTable* existing, RollTableImport& run);

/// One combination table stored as a roll table of its own (or over the stored one of its name);
/// none when it is left out or blocked by a tile of another kind.
Expected<std::optional<UVLDMScreenOption>> writeCombinationTable(const DnDImportRollTableDMTile& tier,
                                                                 RollTableImport& run) {
  std::string key = importNameKey(tier.name);
  if (std::ranges::find(run.lineage, key) != run.lineage.end()) {
    foundation::log("combination table " + quorin::nameInMessage(tier.name) +
                    " names a table it belongs to and is left out");
    run.leftOut.push_back(tier.name);
    return std::optional<UVLDMScreenOption>();
  }
  const auto tiles = storedTilesForImport();
  if (!tiles) return tiles.error();
  const auto match = tileNamed(*tiles, key);
  if (match && match->customRollTable == nullptr) {
    foundation::log("Roll table : duplicate/no update " + quorin::nameInMessage(tier.name));
    return std::optional<UVLDMScreenOption>();
  }
  auto written = writeRollTableWithTiers(tier, key, match ? match->customRollTable : nullptr, run);
  if (!written) return written.error();
  foundation::log(std::string("Roll table : ") + (match ? "updated " : "new saved ") +
                  quorin::nameInMessage(tier.name));
  return std::optional(tileOption(&UVLDMScreenOption::customRollTable, *written));
}

Expected<CDMSRollTable*> writeRollTableWithTiers(const DnDImportRollTableDMTile& record, std::string_view key,
                                                 CDMSRollTable* existing, RollTableImport& run) {
  run.lineage.push_back(key);
  std::vector<UVLDMScreenOption> tiers;
  for (const DnDImportRollTableDMTile& tier : tiersOf(record)) {
    auto option = writeCombinationTable(tier, run);
    if (!option) return option.error();
    if (*option) tiers.push_back(**option);
  }
  run.lineage.pop_back();
  if (existing != nullptr)
    std::erase_if(tiers, [&](const UVLDMScreenOption& tier) {
      std::unordered_set<const CDMSRollTable*> seen;
      if (!reachesRollTable(tier.customRollTable, existing, seen)) return false;
      run.leftOut.push_back(tier.name());
      return true;
    });
  const auto table = customRollTable(record);
  return saveRollTableTile(existing, importedTileBasics(record, record.additionalInfo), table.get(),
                           record.isCombinationTable.value_or(false), tiers);
}

/// The look of every table nested in the rows that are read (the first table's), at any depth:
/// stored with the table, it must fit.
foundation::Status checkNestedTableLooks(const std::vector<std::vector<DnDImportTableRow>>& tables,
                                         std::size_t depth) {
  if (depth >= kDeepestTileTiers)
    return foundation::Error{"roll tables nested more than 32 deep are refused"};
  if (tables.empty()) return {};
  for (const DnDImportTableRow& row : tables.front()) {
    if (!row.rollTable) continue;
    if (auto look = checkTileLook(*row.rollTable); !look)
      return foundation::Error{"the nested table " + quorin::nameInMessage(row.rollTable->name) + ": " +
                               look.error().message};
    if (auto deeper = checkNestedTableLooks(row.rollTable->rollTables, depth + 1); !deeper) return deeper;
  }
  return {};
}

/// The numbers of the table and of every combination table below it, checked before anything is
/// written: the context keeps what a write refused halfway left in it.
foundation::Status checkRollTableTree(const DnDImportRollTableDMTile& record, std::size_t depth = 0) {
  if (depth >= kDeepestTileTiers)
    return foundation::Error{"combination tables nested more than 32 deep are refused"};
  if (const auto table = customRollTable(record))
    if (auto refused = checkRollTableTile(*table); !refused) return refused;
  // The table's own look is checked before its import starts; a tier's is checked here.
  if (depth > 0)
    if (auto look = checkTileLook(record); !look)
      return foundation::Error{"the combination table " + quorin::nameInMessage(record.name) + ": " +
                               look.error().message};
  if (auto nested = checkNestedTableLooks(record.rollTables, depth); !nested) return nested;
  for (const DnDImportRollTableDMTile& tier : tiersOf(record))
    if (auto refused = checkRollTableTree(tier, depth + 1); !refused) return refused;
  return {};
}

// The tiers left out, in one sentence however many a file names: the reason once, a few of them by
// name and the count of the rest.
std::optional<std::string> leftOutTiersNote(const std::vector<std::string>& names) {
  constexpr std::size_t kNamed = 3;
  constexpr std::string_view kReason = "a table cannot be a tier of itself";
  if (names.empty()) return std::nullopt;
  if (names.size() == 1)
    return "the combination table " + quorin::nameInMessage(names.front()) +
           " was left out: " + std::string(kReason);
  std::vector<std::string> named;
  for (std::size_t index = 0; index < std::min(names.size(), kNamed); ++index)
    named.push_back(quorin::nameInMessage(names[index]));
  if (names.size() > kNamed) named.push_back(quorin::countText(names.size() - kNamed) + " more");
  return quorin::countText(names.size()) + " combination tables were left out (" +
         quorin::listedWithAnd(named) + "): " + std::string(kReason);
}

void writeImportedRollTable(const DnDImportRollTableDMTile& record, const std::string& key,
                            CDMSRollTable* existing, TileWritten<CDMSRollTable> done) {
  if (auto refused = checkRollTableTree(record); !refused)
    return done(std::move(refused).error(), std::nullopt);
  RollTableImport run;
  auto written =
      inOneSave<CDMSRollTable>([&] { return writeRollTableWithTiers(record, key, existing, run); });
  done(std::move(written), leftOutTiersNote(run.leftOut));
}

using Option = UVLDMScreenOption;

const TileSaveKind<DnDImportInformationTableDMTile, CDMSInformationTable> informationTableTiles{
    UVLType::informationTable, "Information Tables", &Option::customInformationTable,
    tileWrittenAtOnce(writeImportedInformationTable)};
const TileSaveKind<DnDImportRollTableDMTile, CDMSRollTable> rollTableTiles{
    UVLType::rollTable, "Roll Tables", &Option::customRollTable, writeImportedRollTable};
const TileSaveKind<DnDImportSimpleTextDMTile, CDMSSimpleText> simpleTextTiles{
    UVLType::simpleText, "Simple Texts", &Option::customSimpleText,
    tileWrittenAtOnce(writeImportedSimpleText)};
const TileSaveKind<DnDImportGlossaryDropdownDMTile, CDMSGlossaryDropdown> glossaryDropdownTiles{
    UVLType::dropdownGlossary, "Dropdown Glossaries", &Option::customGlossaryDropdown,
    tileWrittenAtOnce(writeImportedGlossary)};
const TileSaveKind<DnDImportScrollableImageDMTile, CDMSScrollableImage> scrollableImageTiles{
    UVLType::scrollableImage, "Scrollable Images", &Option::customScrollableImage,
    writeImportedScrollableImage};
const TileSaveKind<DnDImportCompendiumGroupDMTile, CDMSCompendiumGroup> compendiumGroupTiles{
    UVLType::compendiumGroup, "Compendium Groups", &Option::customCompendiumGroup,
    writeImportedCompendiumGroup};

} // namespace

void saveInformationTables(std::vector<DnDImportInformationTableDMTile> records, ImportProgress progress,
                           ImportCompletion completion) {
  saveTiles(informationTableTiles, std::move(records), std::move(progress), std::move(completion));
}

void saveRollTables(std::vector<DnDImportRollTableDMTile> records, ImportProgress progress,
                    ImportCompletion completion) {
  saveTiles(rollTableTiles, std::move(records), std::move(progress), std::move(completion));
}

void saveSimpleTexts(std::vector<DnDImportSimpleTextDMTile> records, ImportProgress progress,
                     ImportCompletion completion) {
  saveTiles(simpleTextTiles, std::move(records), std::move(progress), std::move(completion));
}

void saveGlossaryDropdowns(std::vector<DnDImportGlossaryDropdownDMTile> records, ImportProgress progress,
                           ImportCompletion completion) {
  saveTiles(glossaryDropdownTiles, std::move(records), std::move(progress), std::move(completion));
}

void saveScrollableImages(std::vector<DnDImportScrollableImageDMTile> records, ImportProgress progress,
                          ImportCompletion completion) {
  saveTiles(scrollableImageTiles, std::move(records), std::move(progress), std::move(completion));
}

void saveCompendiumGroups(std::vector<DnDImportCompendiumGroupDMTile> records, ImportProgress progress,
                          ImportCompletion completion) {
  saveTiles(compendiumGroupTiles, std::move(records), std::move(progress), std::move(completion));
}

} // namespace velmora
