#pragma once

// A weapon's property flags and the values some of them need, in a weapon record and in the weapon
// creator's restored state. The 21 flags stand for the `DnDWeaponProperties` cases of the same name
// and position; only true counts. A value counts only through its flag.

#include "app/content-codec/value.h"
#include "app/content-file/records/vl_dice_value.h"
#include "app/writers/equipment_writers.h"
#include "framework/data/equipment/dnd_weapon_properties.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct DnDImportStandardWeaponProperties {
  std::optional<bool> ammunition;
  std::optional<bool> finesse;
  std::optional<bool> heavy;
  std::optional<bool> light;
  std::optional<bool> loading;
  std::optional<bool> misfire;
  std::optional<bool> range;
  std::optional<bool> reach;
  std::optional<bool> reload;
  std::optional<bool> special;
  std::optional<bool> thrown;
  std::optional<bool> twoHanded;
  std::optional<bool> versatile;
  std::optional<bool> cleave;
  std::optional<bool> graze;
  std::optional<bool> nick;
  std::optional<bool> push;
  std::optional<bool> sap;
  std::optional<bool> slow;
  std::optional<bool> topple;
  std::optional<bool> vex;
  std::shared_ptr<quorin::VLDice> versatileDamage;
  std::optional<std::int64_t> rangeMaximum;
  std::optional<std::int64_t> rangeNormal;
  std::optional<std::string> specialDescription;
  std::optional<std::int64_t> reloadMag;
  std::optional<std::string> misfireDescription;

  /// The properties whose flag is true, in the enumeration's order.
  std::vector<quorin::DnDWeaponProperties> toProperties() const;

  /// The record of a weapon's stored flags: every flag, the dice and the three numbers always, the
  /// descriptions when stored.
  static DnDImportStandardWeaponProperties fromStored(const CustomPStandardWeaponProperties& stored);
  /// The writer's form: the flagged properties and the values of the flagged ones only.
  StandardWeaponProperties toStandardProperties() const;
  /// The record of the writer's form: every flag true or false, each value as it is.
  static DnDImportStandardWeaponProperties fromStandardProperties(const StandardWeaponProperties& standard);

  /// Same flags and values, the versatile dice compared by their numbers.
  friend bool operator==(const DnDImportStandardWeaponProperties&, const DnDImportStandardWeaponProperties&);
};

/// One console line: the label, ": " and the number.
void debugPrintCount(std::string_view label, std::int64_t number);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportStandardWeaponProperties> {
  static constexpr auto keys() {
    using R = velmora::DnDImportStandardWeaponProperties;
    return record::Keys{record::key("ammunition", &R::ammunition),
                        record::key("finesse", &R::finesse),
                        record::key("heavy", &R::heavy),
                        record::key("light", &R::light),
                        record::key("loading", &R::loading),
                        record::key("misfire", &R::misfire),
                        record::key("range", &R::range),
                        record::key("reach", &R::reach),
                        record::key("reload", &R::reload),
                        record::key("special", &R::special),
                        record::key("thrown", &R::thrown),
                        record::key("twoHanded", &R::twoHanded),
                        record::key("versatile", &R::versatile),
                        record::key("cleave", &R::cleave),
                        record::key("graze", &R::graze),
                        record::key("nick", &R::nick),
                        record::key("push", &R::push),
                        record::key("sap", &R::sap),
                        record::key("slow", &R::slow),
                        record::key("topple", &R::topple),
                        record::key("vex", &R::vex),
                        record::key("versatileDamage", &R::versatileDamage),
                        record::key("rangeMaximum", &R::rangeMaximum),
                        record::key("rangeNormal", &R::rangeNormal),
                        record::key("specialDescription", &R::specialDescription),
                        record::key("reloadMag", &R::reloadMag),
                        record::key("misfireDescription", &R::misfireDescription)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportStandardWeaponProperties>;
extern template bool velmora::record::equal(const velmora::DnDImportStandardWeaponProperties&,
                                            const velmora::DnDImportStandardWeaponProperties&);
