#pragma once

// Whether a batch holds a record of a kind and name: in the kind's own list, or anywhere, counting
// the references that the batch's classes, races and backgrounds carry. Names are compared as
// every import compares them (NFC, trimmed, ignoring case).

#include "app/content-file/records/dnd_import_batch.h"
#include "app/universal/content_kind/uvl_type.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora {

namespace detail {

template <class Visit>
void visitFeatureNames(const std::optional<std::vector<DnDImportFeat>>& features, Visit& visit) {
  if (!features) return;
  for (const DnDImportFeat& feature : *features)
    visit(UVLType::feature, feature.name);
}

template <class Visit>
void visitCustomLanguageNames(const std::optional<std::vector<DnDImportLanguage>>& languages, Visit& visit) {
  if (!languages) return;
  for (const DnDImportLanguage& language : *languages)
    if (language.isCustom && language.customLanguage) visit(UVLType::language, language.customLanguage->name);
}

} // namespace detail

/// Calls `visit(kind, name)` for each reference the record names that the deep lookup counts: the
/// features of a class, subclass, race, subrace or background, a class's subclasses, a race's
/// subraces and the home-made languages of a class or race. Other records name none.
template <class Record, class Visit>
void forEachNamedReference(const Record& record, Visit&& visit) {
  if constexpr (std::is_same_v<Record, DnDImportCustomClass>) {
    detail::visitFeatureNames(record.newFeatures, visit);
    for (const DnDImportSubclass& subclass : record.subclasses)
      visit(UVLType::subclass, subclass.name);
    detail::visitCustomLanguageNames(record.newLanguages, visit);
  } else if constexpr (std::is_same_v<Record, DnDImportCustomRace>) {
    detail::visitFeatureNames(record.newFeatures, visit);
    for (const DnDImportSubrace& subrace : record.subraces)
      visit(UVLType::subrace, subrace.name);
    detail::visitCustomLanguageNames(record.newLanguages, visit);
  } else if constexpr (std::is_same_v<Record, DnDImportCustomSubclass> ||
                       std::is_same_v<Record, DnDImportCustomSubrace>) {
    detail::visitFeatureNames(record.newFeatures, visit);
  } else if constexpr (std::is_same_v<Record, DnDImportCustomBackground>) {
    detail::visitFeatureNames(record.features, visit);
  }
}

/// True when the kind's list holds a record of that name; false for an absent list and for a kind
/// without a list. An absent languages list is written to the console.
bool contains(const DnDImportBatch& batch, UVLType kind, std::string_view name);

/// Also true for a feature, subclass, subrace or home-made language that a class, subclass, race,
/// subrace or background of the batch names. Writes nothing.
bool containsAnywhere(const DnDImportBatch& batch, UVLType kind, std::string_view name);

} // namespace velmora
