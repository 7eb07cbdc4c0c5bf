#pragma once

// A subrace named in a content file: a built-in subrace by name, or a home-made subrace carried in
// full.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_race.h"
#include "framework/data/races/dnd_subraces.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportCustomSubrace;

struct DnDImportSubrace {
  bool isCustom = false;
  /// Read only together with `isCustom`.
  std::shared_ptr<DnDImportCustomSubrace> customSubrace;
  /// A built-in subrace is found by this text: its display name or raw value, ignoring case.
  std::string name;
  /// Never written and never read.
  std::shared_ptr<DnDImportRace> importRace;
  /// The race the subrace was listed under; never read.
  std::optional<std::string> importRaceName;

  /// The home-made subrace to import: only with `isCustom` and the record both present; otherwise
  /// the entry names a built-in subrace.
  const DnDImportCustomSubrace* homeMadeSubrace() const { return isCustom ? customSubrace.get() : nullptr; }
  /// The built-in subrace `name` gives as display name or raw value, in any case; none when the
  /// entry carries a home-made subrace or names no subrace.
  std::optional<quorin::DnDSubraces> builtInSubrace() const;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSubrace> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSubrace;
    return record::Keys{record::key("isCustom", &R::isCustom),
                        record::key("customSubrace", &R::customSubrace), record::key("name", &R::name),
                        record::key("importRace", &R::importRace),
                        record::key("importRaceName", &R::importRaceName)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSubrace>;
extern template bool velmora::record::equal(const velmora::DnDImportSubrace&,
                                            const velmora::DnDImportSubrace&);
