#pragma once

// A home-made spell in full, as a spell file, a batch and spell lists carry it.

#include "app/content-codec/value.h"
#include "app/content-file/records/caster_class_merge.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_spell_caster_classes.h"
#include "app/store/velmora_model.h"
#include "app/writers/spell_writers.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct DnDImportCustomSpell {
  std::string name{};
  /// A school's display name; an empty text names none.
  std::optional<std::string> school{};
  std::int64_t level = 0;
  std::optional<std::string> castingTime{};
  std::optional<std::string> range{};
  std::optional<std::string> components{};
  std::optional<std::string> duration{};
  bool isRitual = false;
  /// The built-in classes that cast it, every flag written.
  DnDImportSpellCasterClasses casters{};
  std::optional<std::string> officialDescription{};
  std::optional<std::string> additionalInfo{};
  /// Always written, [] without rolls.
  std::optional<std::vector<DnDImportDice>> damageDice{};
  /// Every class that can cast it, built-in by display name, home-made by stored name.
  std::optional<std::vector<std::string>> allCasterNames{};
  std::optional<DnDImportSource> source{};
  /// 1: the targets' saving throw, 2: an attack roll, 0: neither.
  std::optional<std::int64_t> appliedDamageIndex{};
  std::optional<bool> isConcentration{};
  /// Written false; never read.
  std::optional<bool> isStandard{};
  /// Tag names joined with "#####".
  std::optional<std::string> tags{};

  /// The record of a stored spell: missing texts written as "None" (additional information as ""),
  /// the casters by name in plain text order, concentration also when the duration says so.
  static DnDImportCustomSpell fromStored(CustomPSpell& spell);

  /// What the spell writer stores for this record: texts trimmed, a missing school read as the
  /// first school, missing numbers and flags as 0 and false, its damage rolls and the tags it
  /// carries. The casters are given, as `importCasterClasses` found them; the source is the
  /// caller's to set and keep alive (`sourceModel`).
  SpellValues toSpellValues(const UVLClass::List& casters) const;
  /// The record's source, or a new empty one when it carries none.
  std::shared_ptr<quorin::VLSource> sourceModel() const;

  /// The classes that cast the imported spell: the flagged built-in ones, then every stored or
  /// built-in class named in `allCasterNames` (first match by name, trimmed and lower-cased; an
  /// unknown name is dropped), each once.
  UVLClass::List importCasterClasses() const;
  /// A stored home-made class by its name as the import's rule prepares it (`preparedForMatch`,
  /// trimmed); null when none is stored.
  using StoredClassLookUp = std::function<CustomPClass*(std::string_view key)>;
  /// The classes as `importCasterClasses` finds them, with the home-made classes of a plain-ASCII
  /// name found by `storedNamed` (a batch's index of stored names) rather than among every stored
  /// class; and the names of `allCasterNames` that none of them has, each once: classes not stored
  /// yet when the spell was. Each name is prepared once for both.
  struct ImportedCasters {
    UVLClass::List classes;
    std::vector<std::string> namesNotAmong;
  };
  ImportedCasters importCasterClasses(const StoredClassLookUp& storedNamed) const;

  friend bool operator==(const DnDImportCustomSpell&, const DnDImportCustomSpell&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomSpell> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomSpell;
    return record::Keys{record::key("name", &R::name),
                        record::key("school", &R::school),
                        record::key("level", &R::level),
                        record::key("castingTime", &R::castingTime),
                        record::key("range", &R::range),
                        record::key("components", &R::components),
                        record::key("duration", &R::duration),
                        record::key("isRitual", &R::isRitual),
                        record::key("casters", &R::casters),
                        record::key("officialDescription", &R::officialDescription),
                        record::key("additionalInfo", &R::additionalInfo),
                        record::key("damageDice", &R::damageDice),
                        record::key("allCasterNames", &R::allCasterNames),
                        record::key("source", &R::source),
                        record::key("appliedDamageIndex", &R::appliedDamageIndex),
                        record::key("isConcentration", &R::isConcentration),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomSpell>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomSpell&,
                                            const velmora::DnDImportCustomSpell&);
