/*
 * Stores the text, die and range of rolls exactly as given.
 */
#include "framework/models/vl_roll_table_option.h"

#include <utility>

namespace quorin {

VLRollTableOption::VLRollTableOption(std::string name, DnDDice dice, Outcomes outcomes)
    : name_(std::move(name)), dice_(dice), outcomes_(outcomes) {}

} // namespace quorin
