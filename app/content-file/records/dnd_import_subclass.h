#pragma once

// A reference to a subclass in a content file: a built-in subclass by name, or a home-made one with
// its full record.

#include "app/content-codec/value.h"
#include "app/universal/classes/uvl_subclass.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportClass;
struct DnDImportCustomSubclass;

struct DnDImportSubclass {
  bool isCustom = false;
  std::shared_ptr<DnDImportCustomSubclass> customSubclass{};
  std::string name{};
  /// Carried from a batch's subclass record; never read.
  std::shared_ptr<DnDImportClass> importClass{};
  /// The class the subclass belongs to; never read (the record's own class name is).
  std::optional<std::string> importClassName{};

  /// The reference to a home-made subclass record: its name, its class name and its class
  /// reference (which only a batch's records carry).
  static DnDImportSubclass wrapping(const DnDImportCustomSubclass& customSubclass);

  /// True when the record carries a home-made subclass to import; otherwise it names a built-in one.
  bool carriesCustomSubclass() const;

  /// The built-in subclass of that name (full title or short name, any case, trimmed); none when
  /// there is none.
  std::optional<UVLSubclass> builtInSubclass() const;

  /// Nested records compare by contents.
  friend bool operator==(const DnDImportSubclass& lhs, const DnDImportSubclass& rhs);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSubclass> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSubclass;
    return record::Keys{record::key("isCustom", &R::isCustom),
                        record::key("customSubclass", &R::customSubclass), record::key("name", &R::name),
                        record::key("importClass", &R::importClass),
                        record::key("importClassName", &R::importClassName)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSubclass>;
extern template bool velmora::record::equal(const velmora::DnDImportSubclass&,
                                            const velmora::DnDImportSubclass&);

// A reference is read and compared through the records it may carry, so those come with it.
#include "app/content-file/records/dnd_import_class.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
