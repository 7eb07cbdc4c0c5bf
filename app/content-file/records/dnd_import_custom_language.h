#pragma once

// A home-made language in full in a content file. Two records are the same language when their
// names are equal once lower-cased.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct DnDImportCustomLanguage {
  std::string name;
  /// The language's description.
  std::string additionalInformation;
  std::optional<DnDImportSource> source;
  /// Written as false; never read.
  std::optional<bool> isStandard;
  /// Tag names joined with "#####", as stored.
  std::optional<std::string> tags;

  friend bool operator==(const DnDImportCustomLanguage& lhs, const DnDImportCustomLanguage& rhs);
};

/// The full record of a stored language: "" for a missing name or description, its tags left out
/// when none are stored.
DnDImportCustomLanguage customLanguageRecord(const CustomPLanguage& language);
/// The stored language of the record's name (trimmed, ignoring case) updated, or a new one.
platform::foundation::Expected<CustomPLanguage*> writeLanguage(const DnDImportCustomLanguage& record);
/// The record written over `previous`, the stored language of its name that the caller found (none:
/// a new one).
platform::foundation::Expected<CustomPLanguage*> writeLanguage(const DnDImportCustomLanguage& record,
                                                               CustomPLanguage* previous);

} // namespace velmora

template <>
struct std::hash<velmora::DnDImportCustomLanguage> {
  std::size_t operator()(const velmora::DnDImportCustomLanguage& language) const;
};

template <>
struct velmora::record::Schema<velmora::DnDImportCustomLanguage> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomLanguage;
    return record::Keys{record::key("name", &R::name),
                        record::key("additionalInformation", &R::additionalInformation),
                        record::key("source", &R::source), record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
  /// A selection group also has a name and an additional information; its items tell it apart.
  static constexpr std::array<std::string_view, 1> foreignKeys{"items"};
};

extern template struct velmora::record::Value<velmora::DnDImportCustomLanguage>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomLanguage&,
                                            const velmora::DnDImportCustomLanguage&);
