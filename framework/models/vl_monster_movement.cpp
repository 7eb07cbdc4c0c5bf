/*
 * Lists the speeds by display position, which differs from the field order.
 */
#include "framework/models/vl_monster_movement.h"

namespace quorin {

std::vector<std::int64_t> VLMonsterMovement::values() const {
  return {speed_, climb_, fly_, hover_, burrow_, swim_};
}

} // namespace quorin
