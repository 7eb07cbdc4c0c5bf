/*
 * Converts a granted language between its file record and UVLLanguage. On import the flag and the
 * carried record together choose between writing to the store and looking up a built-in name;
 * importLanguages applies that choice to a list in order.
 */
#include "app/content-file/records/dnd_import_language.h"

#include "framework/data/languages/dnd_languages.h"

namespace velmora {

std::string DnDImportLanguage::displayName() const {
  if (!isCustom) return language;
  return customLanguage ? customLanguage->name : std::string();
}

DnDImportLanguage languageRecord(const UVLLanguage& language) {
  DnDImportLanguage record{language.isCustom, language.name(), std::nullopt};
  if (language.isCustom && language.customLanguage)
    record.customLanguage = customLanguageRecord(*language.customLanguage);
  return record;
}

platform::foundation::Expected<std::optional<UVLLanguage>> importLanguage(const DnDImportLanguage& record) {
  // A home-made entry without its record also goes to the lookup: {true, "Deep Speech", none}
  // grants the built-in language, with the flag now false.
  if (!record.isCustom || !record.customLanguage) {
    const auto builtIn = quorin::DnDLanguages::actions().getLanguageFrom(record.language);
    // A success holding nothing, which importLanguages skips; an error would end the whole list.
    if (!builtIn) return std::optional<UVLLanguage>{};
    return std::optional<UVLLanguage>{UVLLanguage{false, *builtIn, nullptr}};
  }
  auto stored = writeLanguage(*record.customLanguage);
  if (!stored) return std::move(stored).error();
  return std::optional<UVLLanguage>{UVLLanguage{true, std::nullopt, *stored}};
}

platform::foundation::Expected<std::vector<UVLLanguage>>
importLanguages(const std::optional<std::vector<DnDImportLanguage>>& records) {
  std::vector<UVLLanguage> languages;
  if (!records) return languages;
  for (const DnDImportLanguage& record : *records) {
    auto imported = importLanguage(record);
    if (!imported) return std::move(imported).error();
    if (*imported) languages.push_back(**imported);
  }
  return languages;
}

} // namespace velmora
