/*
 * Declares three nested records, features within classes within the extension, and for each a
 * Schema that ties the file's keys to the members. The structs hold plain values and compare
 * member by member. The extern template lines leave the codec code of each record to be compiled
 * elsewhere, once. Members that are std::optional keep a missing value apart from an empty one.
 */
#pragma once

// The extension block of a standard character in a content file: two colours, an icon and the
// character's classes, race, subrace and background features and feats as plain text. Carried
// as the file holds it and never read into the program.

#include "app/content-codec/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportWebExtensionFeature {
  std::string name{};
  // Absent and 0 are different values and compare unequal.
  std::optional<std::int64_t> level{};
  std::string content{};
  friend bool operator==(const DnDImportWebExtensionFeature&, const DnDImportWebExtensionFeature&) = default;
};

struct DnDImportWebExtensionClass {
  std::string name{};
  std::int64_t level = 0;
  std::optional<std::string> subclass{};
  std::vector<DnDImportWebExtensionFeature> classFeatures{};
  // Absent and empty compare unequal here, whereas classFeatures has no absent state and is simply
  // empty when there is nothing to list.
  std::optional<std::vector<DnDImportWebExtensionFeature>> subclassFeatures{};
  friend bool operator==(const DnDImportWebExtensionClass&, const DnDImportWebExtensionClass&) = default;
};

struct DnDImportWebExtension {
  std::int64_t color1 = 0;
  std::int64_t color2 = 0;
  std::string icon{};
  std::vector<DnDImportWebExtensionClass> classes{};
  std::vector<DnDImportWebExtensionFeature> raceFeatures{};
  std::optional<std::vector<DnDImportWebExtensionFeature>> subraceFeatures{};
  std::vector<DnDImportWebExtensionFeature> backgroundFeatures{};
  std::vector<DnDImportWebExtensionFeature> feats{};
  friend bool operator==(const DnDImportWebExtension&, const DnDImportWebExtension&) = default;
};

} // namespace velmora

// The strings are the file's format: a member can be renamed freely as long as its string stays. A
// new member needs an entry here too, while the defaulted comparison takes it in by itself.
template <>
struct velmora::record::Schema<velmora::DnDImportWebExtensionFeature> {
  static constexpr auto keys() {
    using R = velmora::DnDImportWebExtensionFeature;
    return record::Keys{record::key("name", &R::name), record::key("level", &R::level),
                        record::key("content", &R::content)};
  }
};

// Declares the instantiation without making it; a source file has to define it, or uses of it fail
// to link.
extern template struct velmora::record::Value<velmora::DnDImportWebExtensionFeature>;
extern template bool velmora::record::equal(const velmora::DnDImportWebExtensionFeature&,
                                            const velmora::DnDImportWebExtensionFeature&);

// Its two feature lists rely on the feature Schema above, since a specialisation has to be
// declared before anything instantiates the template for that type.
template <>
struct velmora::record::Schema<velmora::DnDImportWebExtensionClass> {
  static constexpr auto keys() {
    using R = velmora::DnDImportWebExtensionClass;
    return record::Keys{record::key("name", &R::name), record::key("level", &R::level),
                        record::key("subclass", &R::subclass),
                        record::key("classFeatures", &R::classFeatures),
                        record::key("subclassFeatures", &R::subclassFeatures)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportWebExtensionClass>;
extern template bool velmora::record::equal(const velmora::DnDImportWebExtensionClass&,
                                            const velmora::DnDImportWebExtensionClass&);

template <>
struct velmora::record::Schema<velmora::DnDImportWebExtension> {
  static constexpr auto keys() {
    using R = velmora::DnDImportWebExtension;
    // color1 and color2 have the same type, so swapping their members here would still compile and
    // exchange the colours in the file.
    return record::Keys{record::key("color1", &R::color1),
                        record::key("color2", &R::color2),
                        record::key("icon", &R::icon),
                        record::key("classes", &R::classes),
                        record::key("raceFeatures", &R::raceFeatures),
                        record::key("subraceFeatures", &R::subraceFeatures),
                        record::key("backgroundFeatures", &R::backgroundFeatures),
                        record::key("feats", &R::feats)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportWebExtension>;
extern template bool velmora::record::equal(const velmora::DnDImportWebExtension&,
                                            const velmora::DnDImportWebExtension&);
