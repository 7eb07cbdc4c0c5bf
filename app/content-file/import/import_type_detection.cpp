/*
 * Finds a content file's kind by offering its parsed JSON to a fixed table of slots and stopping
 * at the first one that decodes it. Each slot ties a kind to its report prefix and to three
 * functions made from the kind's record type. Both public readers go through detect and differ in
 * whether they ask it to keep the decoded record. When every slot refuses, the collected reasons
 * become the report, and a second pass over the slots picks the kind that reads most of the file's
 * keys to give one closest reason. That second pass needs JSON that parsed.
 */
#include "app/content-file/import/import_type_detection.h"

#include "app/content-codec/codec.h"
#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/import/dnd_import_type_uvl_type.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"
#include "app/content-file/records/dnd_import_custom_background.h"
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
#include "app/content-file/records/dnd_import_session.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/dnd_import_weapon.h"
#include "framework/models/decoding_error.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {
namespace {

using Json = nlohmann::json;

// One row of the table. Plain function pointers let kinds with different record types share one
// constexpr array.
struct Slot {
  DnDImportType::Case kind;
  std::string_view prefix;
  /// Why the JSON is not a record of the slot's kind; none when it is, and then the record goes
  /// into `kept` when one is given.
  std::optional<std::string> (*refusal)(const Json& json, std::optional<ImportFileRecord>* kept);
  /// How many of the object's own keys the kind reads; none when it carries a key of another kind.
  std::optional<std::size_t> (*keysRead)(const Json& object);
  /// Why the object is not a record of the kind, judged on the keys it carries: a key it lacks
  /// reads as in the kind's empty record.
  std::optional<std::string> (*carriedRefusal)(const Json& object);
};

// True for the alternatives of ImportFileRecord, which are taken as they are. It has to be kept in
// step with that variant: an alternative missing here would be sent down the batch path instead.
template <class Record>
constexpr bool kIsImportFileRecord =
    std::is_same_v<Record, DnDImportCampaign> || std::is_same_v<Record, DnDImportSession> ||
    std::is_same_v<Record, DnDImportDMCharacterInfo> || std::is_same_v<Record, DnDImportBatch>;

// A creation or tile becomes a batch of that one record; none for a kind no batch list holds.
template <class Record>
std::optional<ImportFileRecord> asImportFileRecord(DnDImportType kind, Record record) {
  // Decided at compile time, because the variant cannot be built from a creation's or tile's
  // record.
  if constexpr (kIsImportFileRecord<Record>) {
    return ImportFileRecord(std::move(record));
  } else {
    std::optional<ImportFileRecord> taken;
    const std::optional<UVLType> universal = uvlType(kind);
    if (!universal) return taken;
    // The list is chosen at run time from the universal kind, so the lambda must compile for each
    // list type it may be handed. The type check lets append compile only for a list of this very
    // record type; with another list, taken stays empty.
    withBatchList(*universal, [&](auto list) {
      using List = decltype(list);
      if constexpr (std::is_same_v<typename List::Record, Record>) {
        DnDImportBatch batch;
        List::append(batch, std::move(record));
        taken = ImportFileRecord(std::move(batch));
      }
    });
    return taken;
  }
}

// Turns a failed decode into an Expected with a message, so that a slot can refuse and the next
// one can be tried.
template <class Record>
platform::foundation::Expected<Record> decoded(const Json& json) {
  return quorin::decodedOrError([&] { return record::decode<Record>(json); });
}

// No value means accepted. The kept record is written only after a successful decode, so slots
// that refused earlier leave it untouched. It may still end up empty for an accepted kind, when
// asImportFileRecord finds no batch list.
template <class Record, DnDImportType::Case Kind>
std::optional<std::string> refusal(const Json& json, std::optional<ImportFileRecord>* kept) {
  auto record = decoded<Record>(json);
  if (!record) return std::move(record).error().message;
  if (kept != nullptr) *kept = asImportFileRecord(Kind, std::move(*record));
  return std::nullopt;
}

template <class Record>
std::optional<std::size_t> keysRead(const Json& object) {
  // A schema may name keys that belong to another kind. One of them in the object rules this kind
  // out, however many of its own keys are present; a schema without such a list skips the check.
  if constexpr (requires { record::Schema<Record>::foreignKeys; }) {
    for (const std::string_view name : record::Schema<Record>::foreignKeys)
      if (object.contains(name)) return std::nullopt;
  }
  std::size_t read = 0;
  // A schema without keys() counts 0, and closestRefusal does not pick a kind that reads 0 keys.
  if constexpr (requires { record::Schema<Record>::keys(); })
    record::forEachKey<Record>([&](const auto& key) { read += object.contains(key.name) ? 1 : 0; });
  return read;
}

template <class Record>
std::optional<std::string> carriedRefusal(const Json& object) {
  // Starts from an encoded empty record and lays the file's keys over it. With {"name": 7} and a
  // kind that has a text name, the other keys keep their defaults, so the refusal is about name.
  // The overlay works on the top level only: a nested object replaces the default one whole, so a
  // key missing inside it can still be refused.
  Json filled = record::encode(Record{});
  // Only an object can be updated with keys. Returning no reason here makes closestRefusal fall
  // back on the plain refusal.
  if (!filled.is_object()) return std::nullopt;
  filled.update(object);
  auto record = decoded<Record>(filled);
  if (record) return std::nullopt;
  return std::move(record).error().message;
}

// The kind is a template argument because refusal is stored as a plain function pointer, which can
// carry no state of its own.
template <class Record, DnDImportType::Case Kind>
constexpr Slot slot(std::string_view prefix) {
  return {Kind, prefix, &refusal<Record, Kind>, &keysRead<Record>, &carriedRefusal<Record>};
}

// The order in which the kinds are tried; it is not the order in which they are declared.
constexpr auto kSlots = std::to_array<Slot>({
    slot<DnDImportBatch, DnDImportType::batch>("Batch Parse: "),
    slot<DnDImportCustomClass, DnDImportType::customClass>("Class Parse: "),
    slot<DnDImportCustomBackground, DnDImportType::customBackground>("Background Parse: "),
    slot<DnDImportCustomRace, DnDImportType::customRace>("Race Parse: "),
    slot<DnDImportCustomSubrace, DnDImportType::customSubrace>("Subrace Parse: "),
    slot<DnDImportCustomSubclass, DnDImportType::customSubclass>("Subclass Parse: "),
    slot<DnDImportWeapon, DnDImportType::customWeapon>("Weapon Parse: "),
    slot<DnDImportArmor, DnDImportType::customArmor>("Armor Parse: "),
    slot<DnDImportItem, DnDImportType::customItem>("Item Parse: "),
    slot<DnDImportCustomSpell, DnDImportType::customSpell>("Spell Parse: "),
    slot<DnDImportCustomFeature, DnDImportType::customFeature>("Feature Parse: "),
    slot<DnDImportCustomMagicItem, DnDImportType::customMagicItem>("Magic Item Parse: "),
    slot<DnDImportCustomEldritchInvocation, DnDImportType::customEldritchInvocation>(
        "Eldritch Invo. Parse: "),
    slot<DnDImportCustomLanguage, DnDImportType::customLanguage>("Language Parse: "),
    slot<DnDImportCustomDeity, DnDImportType::customDeity>("Deity Parse: "),
    slot<DnDImportCustomMonster, DnDImportType::customMonster>("Monster Parse: "),
    slot<DnDImportDMCharacterInfo, DnDImportType::characterInfo>("DM Character Parse: "),
    slot<DnDImportCampaign, DnDImportType::campaign>("Campaign Parse: "),
    slot<DnDImportSession, DnDImportType::session>("Session Parse: "),
    slot<DnDImportInformationTableDMTile, DnDImportType::informationTableDMS>("Info Table Parse: "),
    slot<DnDImportRollTableDMTile, DnDImportType::rollTableDMS>("Roll Table Parse: "),
    slot<DnDImportSimpleTextDMTile, DnDImportType::simpleTextDMS>("Simple Text Parse: "),
    slot<DnDImportScrollableImageDMTile, DnDImportType::scrollableImageDMS>("Scrollable Image Parse: "),
    slot<DnDImportGlossaryDropdownDMTile, DnDImportType::glossaryDropdownDMS>("Glossary Parse: "),
    slot<DnDImportCompendiumGroupDMTile, DnDImportType::compendiumGroupDMS>("Compendium Group Parse: "),
});

constexpr std::string_view kSeparator = "\r\n\r\n";

// The separator goes between reasons and not before the first, so 25 slots give 24 separators.
void append(std::string& report, std::string_view prefix, std::string_view reason) {
  if (!report.empty()) report += kSeparator;
  report += prefix;
  report += reason;
}

} // namespace

// The prefixes are string literals in a static table, so the returned view stays valid for the
// whole run.
std::string_view parsePrefix(DnDImportType kind) {
  const auto found =
      std::find_if(kSlots.begin(), kSlots.end(), [&](const Slot& slot) { return slot.kind == kind; });
  return found == kSlots.end() ? std::string_view() : found->prefix;
}

namespace {

// The kind that reads the most of the object's keys (the first of those in the order tried), with
// its refusal of what the file carries: a file that lacks some of its kind's keys is refused for
// the first key it does carry wrongly, not for the first key of another kind that reads less of it.
std::optional<ImportTypeDetection::Refusal> closestRefusal(const Json& json) {
  // An array or a bare value has no keys to compare, so no kind can be called closest.
  if (!json.is_object()) return std::nullopt;
  const Slot* closest = nullptr;
  std::size_t mostRead = 0;
  for (const Slot& slot : kSlots) {
    const std::optional<std::size_t> read = slot.keysRead(json);
    // Strictly greater, so the earlier slot wins a tie: counts of 2, 3 and 3 pick the second slot.
    // Starting from 0 also means that {} picks none.
    if (read && *read > mostRead) {
      closest = &slot;
      mostRead = *read;
    }
  }
  if (closest == nullptr) return std::nullopt;
  std::optional<std::string> reason = closest->carriedRefusal(json);
  // What the file carries is acceptable, so the trouble is a key it lacks; decoding the file as it
  // stands names that one.
  if (!reason) reason = closest->refusal(json, nullptr);
  if (!reason) return std::nullopt;
  return ImportTypeDetection::Refusal{closest->kind, std::move(*reason)};
}

// A null kept asks for the kind alone; otherwise the accepting slot fills it during the same
// decode that settles the kind.
ImportTypeDetection detect(std::string_view data, std::optional<ImportFileRecord>* kept) {
  const auto json = record::parseFile(data);
  std::string report;
  for (const Slot& slot : kSlots) {
    // If the bytes did not parse, each slot gets the same parse message, so the report still has
    // one part per kind.
    const std::optional<std::string> reason = json ? slot.refusal(*json, kept) : json.error().message;
    // The reasons gathered from earlier slots are dropped here: a found kind comes without a
    // report.
    if (!reason) return {slot.kind, std::nullopt, std::nullopt};
    append(report, slot.prefix, *reason);
  }
  platform::foundation::log("getTypeFrom(data:) not found");
  return {std::nullopt, std::move(report), json ? closestRefusal(*json) : std::nullopt};
}

} // namespace

ImportTypeDetection getTypeFrom(std::string_view data) {
  return detect(data, nullptr);
}

ImportTypeReading readTypeAndRecord(std::string_view data) {
  ImportTypeReading reading;
  reading.detection = detect(data, &reading.record);
  return reading;
}

} // namespace velmora
