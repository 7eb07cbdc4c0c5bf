#pragma once

// Writing and reading whole content files. An export encodes its record into a JSON value (which
// leaves the record's name in DnDImportSingleton as the next file's base name), takes the bytes with
// `get`, and writes them with `exportContentFile`. A parser decodes one kind of record from a
// file's bytes and answers with the record or a reason after the kind's prefix.

#include "app/content-codec/codec.h"
#include "app/content-codec/dnd_import_type.h"
#include "app/content-file/export/dnd_import_singleton.h"
#include "app/content-file/import/import_type_detection.h"
#include "platform/foundation/atomic_file.h"
#include "platform/foundation/date.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct DnDImportBatch;
struct DnDImportCampaign;
struct DnDImportSession;
struct DnDImportCustomClass;
struct DnDImportCustomBackground;
struct DnDImportCustomRace;
struct DnDImportCustomSubrace;
struct DnDImportCustomSubclass;
struct DnDImportWeapon;
struct DnDImportArmor;
struct DnDImportItem;
struct DnDImportCustomSpell;
struct DnDImportCustomFeature;
struct DnDImportCustomMagicItem;
struct DnDImportCustomEldritchInvocation;
struct DnDImportCustomLanguage;
struct DnDImportCustomDeity;
struct DnDImportCustomMonster;
struct DnDImportDMCharacterInfo;
struct DnDImportInformationTableDMTile;
struct DnDImportRollTableDMTile;
struct DnDImportSimpleTextDMTile;
struct DnDImportScrollableImageDMTile;
struct DnDImportGlossaryDropdownDMTile;
struct DnDImportCompendiumGroupDMTile;

/// A decoded record or why the bytes hold none; exactly one of the two is present.
template <class Record>
struct ParseResult {
  std::optional<Record> record;
  std::optional<std::string> error;
};

namespace DnDImporter {

/// The base name of a file when its caller gives none.
inline constexpr std::string_view defaultBaseName = "quorinObject";
/// The base name `encodeBatch` leaves for the batch file: the program's name and the kind, in words.
inline constexpr std::string_view batchBaseName = "VelmoraDM Batch";

/// The file name an export gets: the base name (a non-empty `customName` as given, else the
/// encoder's name or "quorinObject" without apostrophes, parentheses, colons and slashes and with
/// hyphens as spaces), then "_" and the kind when `addType`, then "_" and the local date as
/// month-day-year_hour-minute when `addDate`, then ".quorin". The batch's own base name, which
/// says its kind already, reads as words: "VelmoraDM Batch 12-30-2026 23-14.quorin", the date after
/// a blank and no kind. Every name is made one plain path
/// component: separators, "..", NUL and control characters, blanks around it and leading dots (which
/// hide a file) are removed, a name with nothing left becomes "quorinObject", and a long base name
/// is cut on a character boundary so that the whole name, with a clash's " 1000", fits the 255 bytes
/// a file system takes. The separators in the date keep 1 December and 11 February apart.
std::string contentFileName(DnDImportType type, const std::optional<std::string>& customName, bool addType,
                            bool addDate, platform::foundation::Date now);

/// Writes `data` into the documents folder under `contentFileName`, atomically. A file of that name
/// is replaced only when the caller says so; otherwise the new file takes the first free name with
/// " 2", " 3" … before the extension. None (and "error trying to export data to url" logged) when
/// nothing could be written.
std::optional<std::filesystem::path>
exportContentFile(DnDImportType type, std::string_view data, const std::optional<std::string>& customName,
                  bool addType, bool addDate,
                  platform::foundation::ExistingFile existing = platform::foundation::ExistingFile::keep,
                  platform::foundation::Date now = std::chrono::time_point_cast<std::chrono::microseconds>(
                      std::chrono::system_clock::now()));

/// The compact text of a record or list; empty, logging "get(json:) error", for any other value.
std::string get(const nlohmann::json& json);

/// Encodes a record that names the next file: on success its `name` becomes DnDImportSingleton's.
template <class Record>
std::optional<nlohmann::json> encodeNamed(const Record& record) {
  auto json = record::encode(record);
  DnDImportSingleton::shared().name = record.name;
  return json;
}

std::optional<nlohmann::json> encodeBatch(const DnDImportBatch& batch);
std::optional<nlohmann::json> encodeInformationTableTile(const DnDImportInformationTableDMTile& tile);
std::optional<nlohmann::json> encodeRollTableTile(const DnDImportRollTableDMTile& tile);
std::optional<nlohmann::json> encodeSimpleTextTile(const DnDImportSimpleTextDMTile& tile);
std::optional<nlohmann::json> encodeScrollableImageTile(const DnDImportScrollableImageDMTile& tile);
std::optional<nlohmann::json> encodeGlossaryDropdownTile(const DnDImportGlossaryDropdownDMTile& tile);
std::optional<nlohmann::json> encodeCampaign(const DnDImportCampaign& campaign);

/// Decodes the bytes as a record of `kind`; the error is the kind's prefix and the reason.
template <class Record>
ParseResult<Record> parse(DnDImportType kind, std::string_view data) {
  auto record = record::decodeFile<Record>(data);
  if (record) return {std::move(*record), std::nullopt};
  return {std::nullopt, std::string(parsePrefix(kind)) + record.error().message};
}

ParseResult<DnDImportBatch> parseBatch(std::string_view data);
ParseResult<DnDImportCustomClass> parseCustomClass(std::string_view data);
ParseResult<DnDImportCustomBackground> parseCustomBackground(std::string_view data);
ParseResult<DnDImportCustomRace> parseCustomRace(std::string_view data);
ParseResult<DnDImportCustomSubrace> parseCustomSubrace(std::string_view data);
ParseResult<DnDImportCustomSubclass> parseCustomSubclass(std::string_view data);
ParseResult<DnDImportWeapon> parseWeapon(std::string_view data);
ParseResult<DnDImportArmor> parseArmor(std::string_view data);
ParseResult<DnDImportItem> parseItem(std::string_view data);
ParseResult<DnDImportCustomSpell> parseCustomSpell(std::string_view data);
ParseResult<DnDImportCustomFeature> parseCustomFeature(std::string_view data);
ParseResult<DnDImportCustomMagicItem> parseCustomMagicItem(std::string_view data);
ParseResult<DnDImportCustomEldritchInvocation> parseCustomEldritchInvocation(std::string_view data);
ParseResult<DnDImportCustomLanguage> parseCustomLanguage(std::string_view data);
ParseResult<DnDImportCustomDeity> parseCustomDeity(std::string_view data);
ParseResult<DnDImportCustomMonster> parseCustomMonster(std::string_view data);
ParseResult<DnDImportDMCharacterInfo> parseDMCharacter(std::string_view data);
ParseResult<DnDImportCampaign> parseCampaign(std::string_view data);
ParseResult<DnDImportSession> parseSession(std::string_view data);
ParseResult<DnDImportInformationTableDMTile> parseInformationTableTile(std::string_view data);
ParseResult<DnDImportRollTableDMTile> parseRollTableTile(std::string_view data);
ParseResult<DnDImportSimpleTextDMTile> parseSimpleTextTile(std::string_view data);
ParseResult<DnDImportScrollableImageDMTile> parseScrollableImageTile(std::string_view data);
ParseResult<DnDImportGlossaryDropdownDMTile> parseGlossaryDropdownTile(std::string_view data);
ParseResult<DnDImportCompendiumGroupDMTile> parseCompendiumGroupTile(std::string_view data);

} // namespace DnDImporter

} // namespace velmora
