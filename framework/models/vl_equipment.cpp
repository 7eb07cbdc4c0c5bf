#include "framework/models/vl_equipment.h"

namespace quorin {

namespace {

template <typename Record>
const Record& recordOf(const Record& record) {
  return record;
}
template <typename Record>
const Record& recordOf(const std::shared_ptr<Record>& record) {
  return *record;
}

} // namespace

std::string proper(const VLEquipment& equipment) {
  return std::visit([](const auto& record) { return recordOf(record).proper; }, equipment);
}

std::optional<double> weight(const VLEquipment& equipment) {
  return std::visit([](const auto& record) { return recordOf(record).weight; }, equipment);
}

} // namespace quorin
