/*
 * Converts a record's condition flags to and from a condition list and the stored conditions.
 * Every conversion loops over one table generated from the .def list, so that list decides which
 * conditions take part and in what order. Reading the store builds a condition list first and
 * turns it into flags; writing goes straight to the setters.
 */
#include "app/content-file/records/dnd_import_conditions.h"

#include "app/store/velmora_model.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using quorin::DnDConditions;

// Member pointers let one loop reach the same condition in the record, through the stored getter
// and through the stored setter.
struct ConditionFlag {
  std::optional<bool> DnDImportConditions::*member;
  bool (VLCDConditions::*stored)() const;
  platform::foundation::Status (VLCDConditions::*store)(const bool&);
  DnDConditions::Case condition;
};

constexpr std::array kFlags = {
#define DND_IMPORT_CONDITION(key, Stored, condition)                                                         \
  ConditionFlag{&DnDImportConditions::key, &VLCDConditions::key, &VLCDConditions::set##Stored,               \
                DnDConditions::condition},
#include "app/content-file/records/dnd_import_conditions.def"
};

bool contains(const std::vector<DnDConditions>& conditions, DnDConditions::Case wanted) {
  return std::find(conditions.begin(), conditions.end(), DnDConditions(wanted)) != conditions.end();
}

} // namespace

DnDImportConditions DnDImportConditions::from(const std::vector<DnDConditions>& conditions) {
  DnDImportConditions record;
  for (const ConditionFlag& flag : kFlags) {
    if (contains(conditions, flag.condition)) record.*flag.member = true;
  }
  return record;
}

std::shared_ptr<DnDImportConditions> DnDImportConditions::fromStored(const VLCDConditions* stored) {
  if (!stored) return nullptr;
  std::vector<DnDConditions> set;
  for (const ConditionFlag& flag : kFlags) {
    if ((stored->*flag.stored)()) set.emplace_back(flag.condition);
  }
  if (set.empty()) return nullptr;
  return std::make_shared<DnDImportConditions>(from(set));
}

std::vector<DnDConditions> DnDImportConditions::conditions() const {
  std::vector<DnDConditions> set;
  for (const ConditionFlag& flag : kFlags) {
    if ((this->*flag.member).value_or(false)) set.emplace_back(flag.condition);
  }
  return set;
}

platform::foundation::Status DnDImportConditions::writeTo(VLCDConditions& stored) const {
  for (const ConditionFlag& flag : kFlags) {
    // The first failing setter ends the write, with the flags before it already set.
    if (auto status = (stored.*flag.store)((this->*flag.member).value_or(false)); !status) return status;
  }
  // Prone has no table row, so it is cleared separately, and the status of that call becomes the
  // result of the whole write.
  return stored.setProne(false);
}

} // namespace velmora
