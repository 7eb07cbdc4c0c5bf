#pragma once

// The skills of a custom character with a text per skill: carried inside batches, never built or
// read here.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_skills.h"

#include <string>

namespace velmora {

struct DnDImportCustomSkills {
  DnDImportSkills skills{};
  std::string acrobaticsVal{};
  std::string animalHandlingVal{};
  std::string arcanaVal{};
  std::string athleticsVal{};
  std::string deceptionVal{};
  std::string historyVal{};
  std::string insightVal{};
  std::string intimidationVal{};
  std::string investigationVal{};
  std::string medicineVal{};
  std::string natureVal{};
  std::string perceptionVal{};
  std::string performanceVal{};
  std::string persuasionVal{};
  std::string religionVal{};
  std::string sleightOfHandVal{};
  std::string stealthVal{};
  std::string survivalVal{};

  friend bool operator==(const DnDImportCustomSkills&, const DnDImportCustomSkills&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomSkills> {
  static constexpr auto keys() {
    using R = DnDImportCustomSkills;
    return record::Keys{key("skills", &R::skills),
                        key("acrobaticsVal", &R::acrobaticsVal),
                        key("animalHandlingVal", &R::animalHandlingVal),
                        key("arcanaVal", &R::arcanaVal),
                        key("athleticsVal", &R::athleticsVal),
                        key("deceptionVal", &R::deceptionVal),
                        key("historyVal", &R::historyVal),
                        key("insightVal", &R::insightVal),
                        key("intimidationVal", &R::intimidationVal),
                        key("investigationVal", &R::investigationVal),
                        key("medicineVal", &R::medicineVal),
                        key("natureVal", &R::natureVal),
                        key("perceptionVal", &R::perceptionVal),
                        key("performanceVal", &R::performanceVal),
                        key("persuasionVal", &R::persuasionVal),
                        key("religionVal", &R::religionVal),
                        key("sleightOfHandVal", &R::sleightOfHandVal),
                        key("stealthVal", &R::stealthVal),
                        key("survivalVal", &R::survivalVal)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomSkills>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomSkills&,
                                            const velmora::DnDImportCustomSkills&);
