#pragma once

// The conditions of an initiative participant in a content file: one optional flag per condition
// (prone has none); only true counts.

#include "app/content-codec/value.h"
#include "framework/rules/dnd_conditions.h"
#include "platform/foundation/expected.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class VLCDConditions;

struct DnDImportConditions {
#define DND_IMPORT_CONDITION(key, Stored, condition) std::optional<bool> key{};
#include "app/content-file/records/dnd_import_conditions.def"

  /// True for every listed condition, absent for the others; prone, order and repeats play no part.
  static DnDImportConditions from(const std::vector<quorin::DnDConditions>& conditions);
  /// The flags of the stored conditions but prone; null without stored conditions or when none of
  /// those flags is set.
  static std::shared_ptr<DnDImportConditions> fromStored(const VLCDConditions* stored);

  /// One entry per true flag, asleep first and diseased before ablaze.
  std::vector<quorin::DnDConditions> conditions() const;
  /// Sets the stored flag of every listed condition and clears the others, prone included.
  platform::foundation::Status writeTo(VLCDConditions& stored) const;

  friend bool operator==(const DnDImportConditions&, const DnDImportConditions&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportConditions> {
  static constexpr auto keys() {
    using R = velmora::DnDImportConditions;
    return record::Keys{
#define DND_IMPORT_CONDITION(flag, Stored, condition) record::key(#flag, &R::flag),
#include "app/content-file/records/dnd_import_conditions.def"
    };
  }
};

extern template struct velmora::record::Value<velmora::DnDImportConditions>;
extern template bool velmora::record::equal(const velmora::DnDImportConditions&,
                                            const velmora::DnDImportConditions&);
