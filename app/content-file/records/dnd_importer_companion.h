/*
 * Holds a companion and its abilities as plain values and ties each member to its key in the file.
 * The ability record is declared first because the companion contains three of them by value. Both
 * compare member by member, and their codec code is declared here but compiled elsewhere.
 */
#pragma once

// A character's companion in a content file, with its three abilities. Carried inside standard and
// custom characters and never read into the program.

#include "app/content-codec/value.h"
#include "platform/foundation/data.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct DnDImporterCompanionAbility {
  std::string name{};
  std::string description{};
  std::int64_t charges = 0;
  std::int64_t bonus = 0;
  friend bool operator==(const DnDImporterCompanionAbility&, const DnDImporterCompanionAbility&) = default;
};

struct DnDImporterCompanion {
  std::string name{};
  std::string race{};
  std::string notes{};
  std::int64_t str = 0;
  // Held beside str and not worked out from it, as with the other Mod members: changing a score
  // leaves its Mod as it was.
  std::int64_t strMod = 0;
  std::int64_t dex = 0;
  std::int64_t dexMod = 0;
  std::int64_t con = 0;
  std::int64_t conMod = 0;
  // int is a C++ keyword, hence the underscore; the key in the file is plain "int".
  std::int64_t int_ = 0;
  std::int64_t intMod = 0;
  std::int64_t wis = 0;
  std::int64_t wisMod = 0;
  std::int64_t chr = 0;
  std::int64_t chrMod = 0;
  std::int64_t hp = 0;
  std::int64_t totalHP = 0;
  std::int64_t tempHP = 0;
  std::int64_t ac = 0;
  std::int64_t speed = 0;
  // Three fixed members and not a list, so a companion has three abilities at all times; one that
  // was not filled in has empty texts and zeros.
  DnDImporterCompanionAbility ability1{};
  DnDImporterCompanionAbility ability2{};
  DnDImporterCompanionAbility ability3{};
  std::string stdName{};
  // Absent and present but empty compare unequal.
  std::optional<platform::foundation::Data> pictureData{};
  // Has three states: absent, false and true. In a condition the optional itself is true even when
  // it holds false, so read the value and not just its presence.
  std::optional<bool> isShowingImage{};
  friend bool operator==(const DnDImporterCompanion&, const DnDImporterCompanion&) = default;
};

} // namespace velmora

// The strings define the format and the members can be renamed without touching it. A member left
// out here would still count in the defaulted comparison.
template <>
struct velmora::record::Schema<velmora::DnDImporterCompanionAbility> {
  static constexpr auto keys() {
    using R = velmora::DnDImporterCompanionAbility;
    return record::Keys{record::key("name", &R::name), record::key("description", &R::description),
                        record::key("charges", &R::charges), record::key("bonus", &R::bonus)};
  }
};

// Stops each including file from instantiating this itself; a definition has to exist in a source
// file for the program to link.
extern template struct velmora::record::Value<velmora::DnDImporterCompanionAbility>;
extern template bool velmora::record::equal(const velmora::DnDImporterCompanionAbility&,
                                            const velmora::DnDImporterCompanionAbility&);

template <>
struct velmora::record::Schema<velmora::DnDImporterCompanion> {
  static constexpr auto keys() {
    using R = velmora::DnDImporterCompanion;
    // Most of these members share the type std::int64_t, so a key paired with the wrong one, such
    // as "dex" with dexMod, would compile without complaint. Check the pairs by eye when adding to
    // the list.
    return record::Keys{record::key("name", &R::name),
                        record::key("race", &R::race),
                        record::key("notes", &R::notes),
                        record::key("str", &R::str),
                        record::key("strMod", &R::strMod),
                        record::key("dex", &R::dex),
                        record::key("dexMod", &R::dexMod),
                        record::key("con", &R::con),
                        record::key("conMod", &R::conMod),
                        record::key("int", &R::int_),
                        record::key("intMod", &R::intMod),
                        record::key("wis", &R::wis),
                        record::key("wisMod", &R::wisMod),
                        record::key("chr", &R::chr),
                        record::key("chrMod", &R::chrMod),
                        record::key("hp", &R::hp),
                        record::key("totalHP", &R::totalHP),
                        record::key("tempHP", &R::tempHP),
                        record::key("ac", &R::ac),
                        record::key("speed", &R::speed),
                        record::key("ability1", &R::ability1),
                        record::key("ability2", &R::ability2),
                        record::key("ability3", &R::ability3),
                        record::key("stdName", &R::stdName),
                        record::key("pictureData", &R::pictureData),
                        record::key("isShowingImage", &R::isShowingImage)};
  }
};

// Instantiating this also needs the ability's Schema, which is why that one is declared further
// up.
extern template struct velmora::record::Value<velmora::DnDImporterCompanion>;
extern template bool velmora::record::equal(const velmora::DnDImporterCompanion&,
                                            const velmora::DnDImporterCompanion&);
