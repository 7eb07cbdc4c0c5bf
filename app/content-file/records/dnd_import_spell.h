#pragma once

// A spell inside a list of a content file: a built-in spell by name, or a home-made one with its
// full record.

#include "app/content-codec/value.h"
#include "app/universal/spells/uvl_spell.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportCustomSpell;

struct DnDImportSpell {
  bool isCustom = false;
  /// A built-in spell's display name (older names are read too); a stored spell's name or "error".
  std::string name{};
  std::shared_ptr<DnDImportCustomSpell> customSpell{};
  /// A character's own mark; lists of classes and subclasses write false.
  std::optional<bool> isPrepared{};
  /// Carried unchanged inside character records.
  std::optional<std::string> type{};

  /// The reference to `spell`: a home-made one with its record, a built-in one by name.
  static DnDImportSpell fromSpell(const UVLSpell& spell, std::optional<bool> isPrepared);

  /// True when the record carries a home-made spell to import; otherwise it names a built-in one.
  bool carriesCustomSpell() const;
  /// The built-in spell of that name, ignoring case; none when no built-in spell has it.
  std::optional<UVLSpell> builtInSpell() const;

  /// Home-made spells compare by contents.
  friend bool operator==(const DnDImportSpell& lhs, const DnDImportSpell& rhs);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpell> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSpell;
    return record::Keys{record::key("isCustom", &R::isCustom), record::key("name", &R::name),
                        record::key("customSpell", &R::customSpell),
                        record::key("isPrepared", &R::isPrepared), record::key("type", &R::type)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSpell>;
extern template bool velmora::record::equal(const velmora::DnDImportSpell&, const velmora::DnDImportSpell&);

// A reference is read and compared through the record it may carry, so that record comes with it.
#include "app/content-file/records/dnd_import_custom_spell.h"
