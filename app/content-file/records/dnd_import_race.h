#pragma once

// A race named in a content file: a built-in race by name, or a home-made race carried in full.

#include "app/content-codec/value.h"
#include "framework/data/races/dnd_races.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportCustomRace;

struct DnDImportRace {
  bool isCustom = false;
  /// A built-in race is found by this text: its display name or raw value, ignoring case.
  std::string name;
  /// Read only together with `isCustom`.
  std::shared_ptr<DnDImportCustomRace> customRace;

  /// The home-made race to import: only with `isCustom` and the record both present; otherwise
  /// the entry names a built-in race.
  const DnDImportCustomRace* homeMadeRace() const { return isCustom ? customRace.get() : nullptr; }
  /// The built-in race `name` gives as display name or raw value, in any case; none when the entry
  /// carries a home-made race or names no race.
  std::optional<quorin::DnDRaces> builtInRace() const;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportRace> {
  static constexpr auto keys() {
    using R = velmora::DnDImportRace;
    return record::Keys{record::key("isCustom", &R::isCustom), record::key("name", &R::name),
                        record::key("customRace", &R::customRace)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportRace>;
extern template bool velmora::record::equal(const velmora::DnDImportRace&, const velmora::DnDImportRace&);
