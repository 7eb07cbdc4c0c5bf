#pragma once

// A language that a home-made class or race grants in a content file: a built-in language by its
// display name, or a home-made one carried in full.

#include "app/content-file/codec/value.h"
#include "app/content-file/records/dnd_import_custom_language.h"

#include <optional>
#include <string>

namespace velmora {

struct DnDImportLanguage {
  bool isCustom = false;
  std::string language;
  std::optional<DnDImportCustomLanguage> customLanguage;

  friend bool operator==(const DnDImportLanguage&, const DnDImportLanguage&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportLanguage> {
  static constexpr auto keys() {
    using R = velmora::DnDImportLanguage;
    return std::tuple{record::key("isCustom", &R::isCustom), record::key("language", &R::language),
                      record::key("customLanguage", &R::customLanguage)};
  }
};
