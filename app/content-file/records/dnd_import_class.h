#pragma once

// A reference to a class in a content file: a built-in class by name, or a home-made one with its
// full record; in a character's class list it also carries the character's level in the class.

#include "app/content-codec/value.h"
#include "app/universal/classes/uvl_class.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportCustomClass;

struct DnDImportClass {
  bool isCustom = false;
  std::string name{};
  std::shared_ptr<DnDImportCustomClass> customClass{};
  /// A character's level in the class; 0 where the program makes the record.
  std::int64_t level = 0;
  /// A character's base class; false where the program makes the record.
  bool isBase = false;
  std::optional<bool> usingOptionalRules{};

  /// The reference to a home-made class record, as caster classes are imported.
  static DnDImportClass wrapping(const DnDImportCustomClass& customClass);

  /// True when the record carries a home-made class to import; otherwise it names a built-in one.
  bool carriesCustomClass() const;

  /// The built-in class of that display name or raw value, in any case; none when there is none.
  std::optional<UVLClass> builtInClass() const;

  /// Home-made classes compare by contents.
  friend bool operator==(const DnDImportClass& lhs, const DnDImportClass& rhs);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportClass> {
  static constexpr auto keys() {
    using R = velmora::DnDImportClass;
    return record::Keys{record::key("isCustom", &R::isCustom),
                        record::key("name", &R::name),
                        record::key("customClass", &R::customClass),
                        record::key("level", &R::level),
                        record::key("isBase", &R::isBase),
                        record::key("usingOptionalRules", &R::usingOptionalRules)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportClass>;
extern template bool velmora::record::equal(const velmora::DnDImportClass&, const velmora::DnDImportClass&);

// A reference is read and compared through the record it may carry, so that record comes with it.
#include "app/content-file/records/dnd_import_custom_class.h"
