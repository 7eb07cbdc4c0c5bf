#pragma once

// The built-in spellcasting classes a spell, spell table or sheet filter names, one flag each, in
// the file's own order (not the order of the built-in classes).

#include "app/content-codec/value.h"
#include "app/universal/classes/uvl_class.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

struct DnDImportSpellCasterClasses {
  std::optional<bool> wizard{};
  std::optional<bool> bard{};
  std::optional<bool> sorcerer{};
  std::optional<bool> warlock{};
  std::optional<bool> cleric{};
  std::optional<bool> druid{};
  std::optional<bool> paladin{};
  std::optional<bool> ranger{};

  /// A new built-in class (empty feature cache) per set flag, in key order.
  UVLClass::List toClasses() const;
  /// All eight flags written: true when the list holds a class named like that built-in class
  /// (trimmed, ignoring case; home-made classes count too), false otherwise.
  static DnDImportSpellCasterClasses fromClasses(const UVLClass::List& classes);
  /// The same for the classes' names (`UVLClass::name`), read once by the caller.
  static DnDImportSpellCasterClasses fromNames(const std::vector<std::string>& names);

  friend bool operator==(const DnDImportSpellCasterClasses&, const DnDImportSpellCasterClasses&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellCasterClasses> {
  static constexpr auto keys() {
    using R = DnDImportSpellCasterClasses;
    return record::Keys{key("wizard", &R::wizard),   key("bard", &R::bard),     key("sorcerer", &R::sorcerer),
                        key("warlock", &R::warlock), key("cleric", &R::cleric), key("druid", &R::druid),
                        key("paladin", &R::paladin), key("ranger", &R::ranger)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpellCasterClasses>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellCasterClasses&,
                                            const velmora::DnDImportSpellCasterClasses&);
