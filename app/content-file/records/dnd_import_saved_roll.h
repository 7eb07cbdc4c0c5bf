#pragma once

// A quick roll kept under a name, in a content file: carried inside character and equipment
// records, never read into the program's own saved rolls.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/content-file/records/dnd_import_saved_roll_line.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportSavedRoll {
  std::string name{};
  std::optional<std::int64_t> order{};
  /// A colour index.
  std::optional<std::int64_t> color{};
  std::vector<DnDImportDice> dice{};
  std::optional<std::vector<DnDImportSavedRollLine>> lines{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSavedRoll> {
  static constexpr auto keys() {
    using R = DnDImportSavedRoll;
    return record::Keys{key("name", &R::name), key("order", &R::order), key("color", &R::color),
                        key("dice", &R::dice), key("lines", &R::lines)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSavedRoll>;
extern template bool velmora::record::equal(const velmora::DnDImportSavedRoll&,
                                            const velmora::DnDImportSavedRoll&);
