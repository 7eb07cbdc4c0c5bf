#pragma once

// One component of a saved quick roll in a content file. Which slots a line uses depends on its
// kind; the program carries lines without reading them.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportSavedRollLine {
  /// A raw value of the quick-roll kinds ("abilityStatModifier").
  std::optional<std::string> type{};
  std::optional<std::int64_t> i1{};
  std::optional<std::int64_t> i2{};
  std::shared_ptr<DnDImportDice> d1{};
  /// Multiplier of what the line adds; absent counts as 1.
  std::optional<double> m1{};
  std::optional<std::vector<std::string>> stArr1{};
  std::optional<std::string> s1{};
  std::optional<bool> b1{};
  /// The roll of the quick roll (0 or 1) the line belongs to.
  std::int64_t objIndex = 0;
  std::optional<bool> isOff{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSavedRollLine> {
  static constexpr auto keys() {
    using R = DnDImportSavedRollLine;
    return record::Keys{key("type", &R::type),  key("i1", &R::i1), key("i2", &R::i2),
                        key("d1", &R::d1),      key("m1", &R::m1), key("stArr1", &R::stArr1),
                        key("s1", &R::s1),      key("b1", &R::b1), key("objIndex", &R::objIndex),
                        key("isOff", &R::isOff)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSavedRollLine>;
extern template bool velmora::record::equal(const velmora::DnDImportSavedRollLine&,
                                            const velmora::DnDImportSavedRollLine&);
