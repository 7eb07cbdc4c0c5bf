#pragma once

// One option of a selection group in a content file: the content it names (or a free-text pair),
// its kind as the file spells it, and the home-made records it carries along.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/dnd_import_custom_monster.h"

#include <optional>
#include <string>

namespace velmora {

struct DnDImportSelectionItem {
  /// The content's name; a free-text option's title.
  std::string name{};
  /// A free-text option's text.
  std::optional<std::string> content{};
  /// A `DnDFeatureGroupType` raw value as written; matched loosely when resolved.
  std::optional<std::string> type{};
  /// Only true counts.
  std::optional<bool> isCustom{};
  /// One home-made feature or feat, despite the plural key.
  std::optional<DnDImportCustomFeature> customFeatures{};
  /// One home-made invocation, despite the plural key.
  std::optional<DnDImportCustomEldritchInvocation> customEldritchInvocations{};
  /// Carried with the option; resolving the option does not read it.
  std::optional<DnDImportCustomMonster> customMonster{};
  /// Carried with the option; resolving the option does not read it.
  std::optional<DnDImportCustomLanguage> customLanguage{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSelectionItem> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSelectionItem;
    return record::Keys{record::key("name", &R::name),
                        record::key("content", &R::content),
                        record::key("type", &R::type),
                        record::key("isCustom", &R::isCustom),
                        record::key("customFeatures", &R::customFeatures),
                        record::key("customEldritchInvocations", &R::customEldritchInvocations),
                        record::key("customMonster", &R::customMonster),
                        record::key("customLanguage", &R::customLanguage)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSelectionItem>;
extern template bool velmora::record::equal(const velmora::DnDImportSelectionItem&,
                                            const velmora::DnDImportSelectionItem&);
