/*
 * Keeps a set of damage types as independent flags and pairs each flag with its file key. The
 * record does not say whether the set means resistance, immunity or vulnerability; that depends on
 * where its owner keeps it.
 */
#pragma once

// One flag per damage type a creature can resist; the same record holds a character's
// resistances, immunities or vulnerabilities. Carried unchanged; every flag is required.

#include "app/content-codec/value.h"

namespace velmora {

struct DnDImportDigitalResistances {
  bool acid = false;
  bool bludgeoning = false;
  bool cold = false;
  bool fire = false;
  bool force = false;
  bool lightning = false;
  bool necrotic = false;
  // A flag of its own beside bludgeoning, piercing and slashing: nothing here sets those three
  // from it, or it from them.
  bool physical = false;
  bool piercing = false;
  bool poison = false;
  bool psychic = false;
  bool radiant = false;
  bool slashing = false;
  bool thunder = false;

  friend bool operator==(const DnDImportDigitalResistances&, const DnDImportDigitalResistances&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDigitalResistances> {
  // Every member has the same type, so a key paired with the wrong flag still compiles. Check each
  // pair by eye when adding or moving one.
  static constexpr auto keys() {
    using R = velmora::DnDImportDigitalResistances;
    return record::Keys{record::key("acid", &R::acid),         record::key("bludgeoning", &R::bludgeoning),
                        record::key("cold", &R::cold),         record::key("fire", &R::fire),
                        record::key("force", &R::force),       record::key("lightning", &R::lightning),
                        record::key("necrotic", &R::necrotic), record::key("physical", &R::physical),
                        record::key("piercing", &R::piercing), record::key("poison", &R::poison),
                        record::key("psychic", &R::psychic),   record::key("radiant", &R::radiant),
                        record::key("slashing", &R::slashing), record::key("thunder", &R::thunder)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDigitalResistances>;
extern template bool velmora::record::equal(const velmora::DnDImportDigitalResistances&,
                                            const velmora::DnDImportDigitalResistances&);
