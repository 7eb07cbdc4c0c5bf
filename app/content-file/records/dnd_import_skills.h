/*
 * Holds a skill set as 18 optional flags, together with the Schema that ties each flag to its JSON
 * key. The conversions are only declared here, and the codec templates are marked as instantiated
 * elsewhere, so including this header stays cheap.
 */
#pragma once

// A set of skills in a content file: one flag per skill, only true counting.

#include "app/content-codec/value.h"
#include "framework/rules/dnd_skills.h"

#include <array>
#include <optional>
#include <vector>

namespace velmora {

// A flag can be missing, false or true; the first two both mean that the skill is not in the set.
struct DnDImportSkills {
  std::optional<bool> acrobatics{};
  std::optional<bool> animalHandling{};
  std::optional<bool> arcana{};
  std::optional<bool> athletics{};
  std::optional<bool> deception{};
  std::optional<bool> history{};
  std::optional<bool> insight{};
  std::optional<bool> intimidation{};
  std::optional<bool> investigation{};
  std::optional<bool> medicine{};
  std::optional<bool> nature{};
  std::optional<bool> perception{};
  std::optional<bool> performance{};
  std::optional<bool> persuasion{};
  std::optional<bool> religion{};
  std::optional<bool> sleightOfHand{};
  std::optional<bool> stealth{};
  std::optional<bool> survival{};

  /// The set skills, acrobatics first.
  std::vector<quorin::DnDSkills> toSkills() const;
  /// The listed skills set (any sets nothing); an empty list gives no flags.
  static DnDImportSkills fromSkills(const std::vector<quorin::DnDSkills>& skills);
  /// One value per skill in key order; false leaves the flag out.
  static DnDImportSkills fromFlags(const std::array<bool, 18>& flags);

  // Compares the optionals as they are, so a record with stealth false and one without stealth are
  // unequal although both give the same skills.
  friend bool operator==(const DnDImportSkills&, const DnDImportSkills&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSkills> {
  // fromFlags() takes its values in this order: flags[0] is acrobatics, flags[3] athletics and
  // flags[17] survival. Moving or inserting an entry shifts what the array positions mean.
  static constexpr auto keys() {
    using R = DnDImportSkills;
    return record::Keys{key("acrobatics", &R::acrobatics),
                        key("animalHandling", &R::animalHandling),
                        key("arcana", &R::arcana),
                        key("athletics", &R::athletics),
                        key("deception", &R::deception),
                        key("history", &R::history),
                        key("insight", &R::insight),
                        key("intimidation", &R::intimidation),
                        key("investigation", &R::investigation),
                        key("medicine", &R::medicine),
                        key("nature", &R::nature),
                        key("perception", &R::perception),
                        key("performance", &R::performance),
                        key("persuasion", &R::persuasion),
                        key("religion", &R::religion),
                        key("sleightOfHand", &R::sleightOfHand),
                        key("stealth", &R::stealth),
                        key("survival", &R::survival)};
  }
};

// A single source file has to hold the matching instantiation definitions, or linking fails.
extern template struct velmora::record::Value<velmora::DnDImportSkills>;
extern template bool velmora::record::equal(const velmora::DnDImportSkills&, const velmora::DnDImportSkills&);
