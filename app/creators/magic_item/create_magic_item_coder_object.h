#pragma once

// The lists of an unfinished magic item that the kept state holds as one JSON record of names,
// {"weapons": [...], "armor": [...], "features": [...]}; a record without one of the three is
// refused. Restoring looks the names up again: base weapons among weapons only, base armor among
// armor only, features by their exact name.

#include "app/content-codec/value.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/forward.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateMagicItemCoderObject {
  std::vector<std::string> weapons;
  std::vector<std::string> armor;
  std::vector<std::string> features;

  static CreateMagicItemCoderObject from(const std::vector<UVLEquipment>& weapons,
                                         const std::vector<UVLEquipment>& armor,
                                         const UVLFeatureContainerList& features);
  /// The weapons the names give, in the order of every weapon; equipment of other kinds of the same
  /// name is no base weapon.
  std::vector<UVLEquipment> restoredWeapons() const;
  std::vector<UVLEquipment> restoredArmor() const;
  /// For each name in order, the first feature or feat of exactly that name; unknown names are left out.
  UVLFeatureContainerList restoredFeatures() const;

  std::string restorationText() const;
  /// None, with one console line, for text that is not such a record.
  static std::optional<CreateMagicItemCoderObject> parse(const std::string& text);

  friend bool operator==(const CreateMagicItemCoderObject&, const CreateMagicItemCoderObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::CreateMagicItemCoderObject> {
  static constexpr auto keys() {
    using R = velmora::CreateMagicItemCoderObject;
    return record::Keys{record::key("weapons", &R::weapons), record::key("armor", &R::armor),
                        record::key("features", &R::features)};
  }
};
