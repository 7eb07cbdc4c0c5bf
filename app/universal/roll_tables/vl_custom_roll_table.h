#pragma once

// A roll table the user made or imported: its name, the faces of the die rolled on it and its
// results. Shared by reference (std::shared_ptr).

#include "app/universal/roll_tables/vl_custom_roll_table_option.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class VLCustomRollTable {
public:
  std::string name;
  /// The number of faces of the die.
  std::int64_t type = 20;
  std::vector<std::shared_ptr<VLCustomRollTableOption>> options;
};

} // namespace velmora
