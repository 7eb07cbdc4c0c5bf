#pragma once

// A set of skills in a content file: one flag per skill; only true counts.

#include "app/content-file/codec/value.h"
#include "framework/rules/dnd_skills.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportSkills {
  std::optional<bool> acrobatics;
  std::optional<bool> animalHandling;
  std::optional<bool> arcana;
  std::optional<bool> athletics;
  std::optional<bool> deception;
  std::optional<bool> history;
  std::optional<bool> insight;
  std::optional<bool> intimidation;
  std::optional<bool> investigation;
  std::optional<bool> medicine;
  std::optional<bool> nature;
  std::optional<bool> perception;
  std::optional<bool> performance;
  std::optional<bool> persuasion;
  std::optional<bool> religion;
  std::optional<bool> sleightOfHand;
  std::optional<bool> stealth;
  std::optional<bool> survival;

  /// The skills whose flag is true, acrobatics to survival.
  std::vector<quorin::DnDSkills> toSkills() const;
  static DnDImportSkills fromSkills(const std::vector<quorin::DnDSkills>& skills);

  friend bool operator==(const DnDImportSkills&, const DnDImportSkills&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSkills> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSkills;
    return std::tuple{record::key("acrobatics", &R::acrobatics),
                      record::key("animalHandling", &R::animalHandling),
                      record::key("arcana", &R::arcana),
                      record::key("athletics", &R::athletics),
                      record::key("deception", &R::deception),
                      record::key("history", &R::history),
                      record::key("insight", &R::insight),
                      record::key("intimidation", &R::intimidation),
                      record::key("investigation", &R::investigation),
                      record::key("medicine", &R::medicine),
                      record::key("nature", &R::nature),
                      record::key("perception", &R::perception),
                      record::key("performance", &R::performance),
                      record::key("persuasion", &R::persuasion),
                      record::key("religion", &R::religion),
                      record::key("sleightOfHand", &R::sleightOfHand),
                      record::key("stealth", &R::stealth),
                      record::key("survival", &R::survival)};
  }
};
