/*
 * Gives an equipment record one name and weight lookup by visiting the held alternative through
 * recordOf, which hides whether it is a value or a shared pointer.
 */
#include "framework/models/vl_equipment.h"

namespace quorin {

namespace {

template <typename Record>
const Record& recordOf(const Record& record) {
  return record;
}
template <typename Record>
const Record& recordOf(const std::shared_ptr<Record>& record) {
  // The pointer must not be null.
  return *record;
}

} // namespace

std::string VLEquipment::proper() const {
  return std::visit([](const auto& record) { return recordOf(record).proper; },
                    static_cast<const Record&>(*this));
}

std::optional<double> VLEquipment::weight() const {
  return std::visit([](const auto& record) { return recordOf(record).weight; },
                    static_cast<const Record&>(*this));
}

} // namespace quorin
