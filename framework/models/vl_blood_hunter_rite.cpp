/*
 * Builds a blood hunter rite, moving the two texts into place and storing the other values as
 * given, unchecked.
 */
#include "framework/models/vl_blood_hunter_rite.h"

#include <utility>

namespace quorin {

VLBloodHunterRite::VLBloodHunterRite(std::string name, DnDRiteType riteType, DnDDamageTypes damageType,
                                     std::string description, DnDBloodHunterRites option)
    : name_(std::move(name)), riteType_(riteType), damageType_(damageType),
      description_(std::move(description)), option_(option) {}

} // namespace quorin
