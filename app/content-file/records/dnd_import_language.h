#pragma once

// A language that a home-made class or race grants in a content file: a built-in language by its
// display name, or a home-made one carried in full.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/universal/languages/uvl_language.h"
#include "platform/foundation/expected.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportLanguage {
  bool isCustom = false;
  std::string language;
  std::optional<DnDImportCustomLanguage> customLanguage;

  /// The name the import preview shows: the carried language's name for a home-made entry (empty
  /// when it carries none), else `language`.
  std::string displayName() const;

  friend bool operator==(const DnDImportLanguage&, const DnDImportLanguage&) = default;
};

/// A built-in language by display name; a home-made one by its stored name with its full record.
DnDImportLanguage languageRecord(const UVLLanguage& language);
/// The language an entry grants: a home-made one carried in full is written to the store, any other
/// entry names a built-in language. None for a name that no built-in language has.
platform::foundation::Expected<std::optional<UVLLanguage>> importLanguage(const DnDImportLanguage& record);
/// The languages of a list of entries in order, leaving out names no built-in language has; the
/// first home-made language that cannot be written refuses the list.
platform::foundation::Expected<std::vector<UVLLanguage>>
importLanguages(const std::optional<std::vector<DnDImportLanguage>>& records);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportLanguage> {
  static constexpr auto keys() {
    using R = velmora::DnDImportLanguage;
    return record::Keys{record::key("isCustom", &R::isCustom), record::key("language", &R::language),
                        record::key("customLanguage", &R::customLanguage)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportLanguage>;
extern template bool velmora::record::equal(const velmora::DnDImportLanguage&,
                                            const velmora::DnDImportLanguage&);
