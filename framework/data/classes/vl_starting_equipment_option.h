#pragma once

// One starting-equipment choice of a class or background. Backgrounds only hold these in order;
// the choice's alternatives and its text come with the class equipment data.

namespace quorin {

/// A shared reference object: hold it by `std::shared_ptr`.
class VLStartingEquipmentOption {
public:
  VLStartingEquipmentOption() = default;
  VLStartingEquipmentOption(const VLStartingEquipmentOption&) = delete;
  VLStartingEquipmentOption& operator=(const VLStartingEquipmentOption&) = delete;
};

} // namespace quorin
