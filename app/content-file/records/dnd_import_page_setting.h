/*
 * Gives each page of a character sheet a place number and a hidden flag, and ties both to their
 * keys in a content file. The struct is plain data without checks of its own. The Schema
 * specialization pairs key texts with member pointers, and the codec's Value and equal templates
 * are instantiated for the record elsewhere.
 */
#pragma once

// The place and hidden flag of each page of a character sheet, carried unchanged.

#include "app/content-codec/value.h"

#include <cstdint>
#include <optional>

namespace velmora {

struct DnDImportPageSetting {
  std::int64_t main = 0;
  bool mainHidden = false;
  std::int64_t proficiencies = 0;
  bool proficienciesHidden = false;
  std::int64_t characterTraits = 0;
  bool characterTraitsHidden = false;
  // Unlike the other pages, this pair may be missing from a file. An empty optional stays distinct
  // from a place of 0 or a flag of false.
  std::optional<std::int64_t> features{};
  std::optional<bool> featuresHidden{};
  std::int64_t spells = 0;
  bool spellsHidden = false;
  std::int64_t equipment = 0;
  bool equipmentHidden = false;
  std::int64_t dice = 0;
  bool diceHidden = false;
  std::int64_t journal = 0;
  bool journalHidden = false;

  friend bool operator==(const DnDImportPageSetting&, const DnDImportPageSetting&) = default;
};

} // namespace velmora

// Has to be declared before anything uses the Schema of this record, or the primary template would
// be picked instead.
template <>
struct velmora::record::Schema<velmora::DnDImportPageSetting> {
  static constexpr auto keys() {
    using R = DnDImportPageSetting;
    // A new member needs an entry here as well, since the key list is what links members to file
    // keys.
    return record::Keys{key("main", &R::main),
                        key("mainHidden", &R::mainHidden),
                        key("proficiencies", &R::proficiencies),
                        key("proficienciesHidden", &R::proficienciesHidden),
                        key("characterTraits", &R::characterTraits),
                        key("characterTraitsHidden", &R::characterTraitsHidden),
                        key("features", &R::features),
                        key("featuresHidden", &R::featuresHidden),
                        key("spells", &R::spells),
                        key("spellsHidden", &R::spellsHidden),
                        key("equipment", &R::equipment),
                        key("equipmentHidden", &R::equipmentHidden),
                        key("dice", &R::dice),
                        key("diceHidden", &R::diceHidden),
                        key("journal", &R::journal),
                        key("journalHidden", &R::journalHidden)};
  }
};

// Suppresses implicit instantiation in including files, so one source file must hold the matching
// explicit instantiation or linking fails.
extern template struct velmora::record::Value<velmora::DnDImportPageSetting>;
extern template bool velmora::record::equal(const velmora::DnDImportPageSetting&,
                                            const velmora::DnDImportPageSetting&);
