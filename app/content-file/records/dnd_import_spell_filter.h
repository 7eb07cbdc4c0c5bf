#pragma once

// Every choice of the spell filter as one plain value: what the filter keeps when no filter is
// stored. It has a JSON form with the keys below, though no content file carries it.

#include "app/content-codec/value.h"

#include <string>
#include <vector>

namespace velmora {

/// The flag lists hold one answer per option of the filter, by position; their lengths are not
/// checked.
struct DnDImportSpellFilter {
  bool ritual = false;
  bool levelForward = false;
  bool alphabeticalForward = false;
  /// Names of the spellcasting classes chosen.
  std::vector<std::string> spellcasters{};
  /// canon, unearthedArcana, homebrew, quorin.
  std::vector<bool> sources{};
  /// abjuration to transmutation.
  std::vector<bool> schools{};
  /// Cantrips, then levels 1 to 9.
  std::vector<bool> levels{};
  /// acid to thunder, then none.
  std::vector<bool> damage{};
  /// A to Z, then 0 to 9.
  std::vector<bool> alphabetical{};

  friend bool operator==(const DnDImportSpellFilter&, const DnDImportSpellFilter&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellFilter> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSpellFilter;
    return record::Keys{record::key("ritual", &R::ritual),
                        record::key("levelForward", &R::levelForward),
                        record::key("alphabeticalForward", &R::alphabeticalForward),
                        record::key("spellcasters", &R::spellcasters),
                        record::key("sources", &R::sources),
                        record::key("schools", &R::schools),
                        record::key("levels", &R::levels),
                        record::key("damage", &R::damage),
                        record::key("alphabetical", &R::alphabetical)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpellFilter>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellFilter&,
                                            const velmora::DnDImportSpellFilter&);
