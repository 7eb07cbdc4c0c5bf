// The records of the blood hunter's crimson rites.

#include "framework/data/classes/dnd_blood_hunter_rites.h"

#include "framework/models/vl_blood_hunter_rite.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorin {

namespace {

// The fields follow the order in which the macro below writes them.
struct RiteFacts {
  std::string_view name;
  VLBloodHunterRite::DnDRiteType riteType;
  DnDDamageTypes::Case damageType;
};

// The macro takes the shown name, the kind and the damage type from each .def entry and ignores
// the first two arguments.
constexpr auto kRiteFacts = std::to_array<RiteFacts>({
#define DND_BLOOD_HUNTER_RITES_CASE(name, raw, shown, kind, damage)                                          \
  {shown, VLBloodHunterRite::DnDRiteType::kind, DnDDamageTypes::damage},
#include "framework/data/classes/dnd_blood_hunter_rites.def"
});

} // namespace

VLBloodHunterRite DnDBloodHunterRites::object() const {
  // Row and enum value must agree, so the rows keep the order of the cases.
  const RiteFacts& facts = kRiteFacts[static_cast<std::size_t>(value())];
  const DnDDamageTypes damage = facts.damageType;
  // The raw value goes into the sentence unchanged: fire gives "Your rite damage is fire type."
  return VLBloodHunterRite(std::string(facts.name), facts.riteType, damage,
                           "Your rite damage is " + damage.rawValue() + " type.", *this);
}

} // namespace quorin
