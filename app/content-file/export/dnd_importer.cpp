/*
 * Turns records into content files and file bytes back into records. On the way out an encoder
 * leaves a base name in DnDImportSingleton, `get` renders the JSON as text, and
 * `exportContentFile` writes that text under the name `contentFileName` builds. The stored name is
 * read only while the file name is built and stays in place afterwards, so the encoder must run
 * before the export it names, with no other encoder between them. On the way in, the parsers at
 * the end are thin instances of the `parse` template.
 */
#include "app/content-file/export/dnd_importer.h"

#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_session.h"
#include "framework/support/text_lists.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <cerrno>

namespace velmora::DnDImporter {
namespace {

using platform::foundation::ExistingFile;

constexpr std::string_view extension = ".quorin";
/// Names tried with " 2", " 3" … before a write gives up.
constexpr int mostNumberedNames = 1000;

// Both bounds are checked, so a short list gives a shorter text and extra numbers are dropped.
// Nothing is padded: {9, 5} with '-' gives "9-5".
std::string joined(const std::vector<std::int64_t>& numbers, std::size_t count, char separator) {
  std::string text;
  for (std::size_t i = 0; i < count && i < numbers.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(numbers[i]);
  }
  return text;
}

/// Month-day-year, `separator`, hour-minute.
std::string datePart(platform::foundation::Date now, char separator) {
  const quorin::Quorin::actions dates;
  // 28 November 2023, 9:05 with '_' gives "11-28-2023_9-5".
  return joined(dates.getMDYArrayFrom(now), 3, '-') + separator + joined(dates.getTimeArrayFrom(now), 2, '-');
}

std::string defaultBase() {
  // No stored name gives the default here; a stored empty one stays empty and gets its default in
  // `contentFileName`.
  const auto& name = DnDImportSingleton::shared().name;
  std::string base = quorin::strippingPunctuation(name ? *name : std::string(defaultBaseName));
  std::replace(base.begin(), base.end(), '-', ' ');
  return base;
}

/// What the file system takes for a name (NAME_MAX bytes), less the " 1000" of the last clash and
/// the ".XXXXXX" of the temporary file the name is written through.
constexpr std::size_t longestName =
    255 - std::string_view(" 1000").size() - std::string_view(".XXXXXX").size();

/// One plain path component with no ".." in it, no leading dot (which would hide the file) and no
/// blanks around it; none when nothing is left.
std::optional<std::string> cleaned(std::string_view name) {
  auto safe = platform::foundation::safeFileName(name);
  if (!safe) return std::nullopt;
  // Each run of dots shrinks by two until one or none is left: "...Tomb" becomes ".Tomb", and the
  // leftover dot goes below.
  for (std::size_t at; (at = safe->find("..")) != std::string::npos;)
    safe->erase(at, 2);
  // A blank in front would hide a leading dot from the next step, as in " .Tomb".
  std::string plain = platform::foundation::trimmingWhitespaceAndNewlines(*safe);
  // When nothing but dots is left the search gives npos, and the erase then empties the whole
  // string.
  plain.erase(0, plain.find_first_not_of('.'));
  // Dropping a dot can uncover a blank, as in ". Tomb", so the trim runs again.
  plain = platform::foundation::trimmingWhitespaceAndNewlines(plain);
  if (plain.empty()) return std::nullopt;
  return plain;
}

/// `base` cut after its last whole character that leaves room for `suffixBytes`.
std::string shortened(const std::string& base, std::size_t suffixBytes) {
  // The sizes are unsigned, so a suffix longer than the limit has to give 0 rather than wrap
  // round. The limit is 255 - 5 - 7 = 243 bytes; a 28-byte suffix leaves 215 for the base.
  const std::size_t room = longestName > suffixBytes ? longestName - suffixBytes : 0;
  if (base.size() <= room) return base;
  std::string kept;
  for (const std::string& character : platform::foundation::characters(base)) {
    // Stops at the first character that does not fit, even if a later one is shorter, so the
    // result stays a prefix of `base`.
    if (kept.size() + character.size() > room) break;
    kept += character;
  }
  return kept;
}

// Number 1 is the plain name; 2 gives "Tomb 2.quorin", with the extension still last.
std::string numbered(const std::string& stem, int number) {
  return stem + (number == 1 ? "" : " " + std::to_string(number)) + std::string(extension);
}

} // namespace

std::string contentFileName(DnDImportType type, const std::optional<std::string>& customName, bool addType,
                            bool addDate, platform::foundation::Date now) {
  const bool custom = customName && !customName->empty();
  // A custom name with nothing usable in it, such as "..", falls back to the default and not to
  // the encoder's name.
  const std::string base =
      cleaned(custom ? *customName : defaultBase()).value_or(std::string(defaultBaseName));
  std::string suffix;
  // Compared after the base name has been processed, so `batchBaseName` must pass through
  // `defaultBase` and `cleaned` unchanged; a hyphen in it would end the match. A custom name with
  // the same text takes this branch too.
  if (base == batchBaseName) {
    if (addDate) suffix += " " + datePart(now, ' ');
  } else {
    if (addType) suffix += "_" + type.rawValue();
    if (addDate) suffix += "_" + datePart(now, '_');
  }
  suffix += extension;
  // Only the base is cut, so kind, date and extension survive whole.
  return shortened(base, suffix.size()) + suffix;
}

std::optional<std::filesystem::path> exportContentFile(DnDImportType type, std::string_view data,
                                                       const std::optional<std::string>& customName,
                                                       bool addType, bool addDate, ExistingFile existing,
                                                       platform::foundation::Date now) {
  const std::filesystem::path folder = platform::foundation::documentsDirectory();
  const std::string name = contentFileName(type, customName, addType, addDate, now);
  const std::string stem = name.substr(0, name.size() - extension.size());
  // The highest number and the " 1000" reserved in `longestName` belong together: a longer number
  // would need more bytes set aside there.
  for (int number = 1; number <= mostNumberedNames; ++number) {
    const std::filesystem::path file = folder / numbered(stem, number);
    // A file made to be shared is readable by whoever the user's files usually are.
    if (platform::foundation::writeFileAtomically(file, data, existing,
                                                  platform::foundation::FileReaders::usual))
      return file;
    // Only a name already taken, under `keep`, leads to the next number; with `replace` there is a
    // single try. errno must be read straight after the failed write, before another call can
    // change it.
    if (existing == ExistingFile::replace || errno != EEXIST) break;
  }
  platform::foundation::log("error trying to export data to url");
  return std::nullopt;
}

std::string get(const nlohmann::json& json) {
  if (json.is_object() || json.is_array()) return record::fileText(json);
  platform::foundation::log("get(json:) error");
  return {};
}

// Stores a fixed name, which `contentFileName` recognises, where `encodeNamed` would take the
// record's own.
std::optional<nlohmann::json> encodeBatch(const DnDImportBatch& batch) {
  auto json = record::encode(batch);
  DnDImportSingleton::shared().name = std::string(batchBaseName);
  return json;
}

// The header only forward-declares the records, while `encodeNamed` needs them complete, so the
// template is instantiated here, where their definitions are included.
std::optional<nlohmann::json> encodeInformationTableTile(const DnDImportInformationTableDMTile& tile) {
  return encodeNamed(tile);
}
std::optional<nlohmann::json> encodeRollTableTile(const DnDImportRollTableDMTile& tile) {
  return encodeNamed(tile);
}
std::optional<nlohmann::json> encodeSimpleTextTile(const DnDImportSimpleTextDMTile& tile) {
  return encodeNamed(tile);
}
std::optional<nlohmann::json> encodeScrollableImageTile(const DnDImportScrollableImageDMTile& tile) {
  return encodeNamed(tile);
}
std::optional<nlohmann::json> encodeGlossaryDropdownTile(const DnDImportGlossaryDropdownDMTile& tile) {
  return encodeNamed(tile);
}
// An empty campaign name is stored as well and replaces the one before it.
std::optional<nlohmann::json> encodeCampaign(const DnDImportCampaign& campaign) {
  return encodeNamed(campaign);
}

// `Record` decides how the bytes are decoded; `kind` only picks the error prefix. A wrong pairing
// would still compile and report its errors under another kind's prefix.
#define VELMORA_PARSER(function, Record, kind)                                                               \
  ParseResult<Record> function(std::string_view data) {                                                      \
    return parse<Record>(DnDImportType::kind, data);                                                         \
  }
VELMORA_PARSER(parseBatch, DnDImportBatch, batch)
VELMORA_PARSER(parseCustomClass, DnDImportCustomClass, customClass)
VELMORA_PARSER(parseCustomBackground, DnDImportCustomBackground, customBackground)
VELMORA_PARSER(parseCustomRace, DnDImportCustomRace, customRace)
VELMORA_PARSER(parseCustomSubrace, DnDImportCustomSubrace, customSubrace)
VELMORA_PARSER(parseCustomSubclass, DnDImportCustomSubclass, customSubclass)
VELMORA_PARSER(parseWeapon, DnDImportWeapon, customWeapon)
VELMORA_PARSER(parseArmor, DnDImportArmor, customArmor)
VELMORA_PARSER(parseItem, DnDImportItem, customItem)
VELMORA_PARSER(parseCustomSpell, DnDImportCustomSpell, customSpell)
VELMORA_PARSER(parseCustomFeature, DnDImportCustomFeature, customFeature)
VELMORA_PARSER(parseCustomMagicItem, DnDImportCustomMagicItem, customMagicItem)
VELMORA_PARSER(parseCustomEldritchInvocation, DnDImportCustomEldritchInvocation, customEldritchInvocation)
VELMORA_PARSER(parseCustomLanguage, DnDImportCustomLanguage, customLanguage)
VELMORA_PARSER(parseCustomDeity, DnDImportCustomDeity, customDeity)
VELMORA_PARSER(parseCustomMonster, DnDImportCustomMonster, customMonster)
VELMORA_PARSER(parseDMCharacter, DnDImportDMCharacterInfo, characterInfo)
VELMORA_PARSER(parseCampaign, DnDImportCampaign, campaign)
VELMORA_PARSER(parseSession, DnDImportSession, session)
VELMORA_PARSER(parseInformationTableTile, DnDImportInformationTableDMTile, informationTableDMS)
VELMORA_PARSER(parseRollTableTile, DnDImportRollTableDMTile, rollTableDMS)
VELMORA_PARSER(parseSimpleTextTile, DnDImportSimpleTextDMTile, simpleTextDMS)
VELMORA_PARSER(parseScrollableImageTile, DnDImportScrollableImageDMTile, scrollableImageDMS)
VELMORA_PARSER(parseGlossaryDropdownTile, DnDImportGlossaryDropdownDMTile, glossaryDropdownDMS)
VELMORA_PARSER(parseCompendiumGroupTile, DnDImportCompendiumGroupDMTile, compendiumGroupDMS)
#undef VELMORA_PARSER

} // namespace velmora::DnDImporter
