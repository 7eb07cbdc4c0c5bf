/*
 * Creates a background from its finished parts and supplies its placeholder text. The constructor
 * is the one place where the fields get their values, as the class offers only getters after that.
 */
#include "framework/models/vl_background.h"

#include <utility>

namespace quorin {

// Takes its arguments by value and moves them in, so a caller that passes temporaries copies no
// lists. The initializers follow the declaration order of the members, which is the order in which
// they run.
VLBackground::VLBackground(std::string name, std::string description, std::vector<DnDSkills> freeSkills,
                           std::int64_t numChoices, std::vector<DnDSkills> selectSkills,
                           std::vector<std::string> personalityTraits, std::vector<std::string> ideals,
                           std::vector<std::string> bonds, std::vector<std::string> flaws,
                           std::vector<DnDFeatures> features,
                           std::vector<std::shared_ptr<VLStartingEquipmentOption>> startingEquipment)
    : name_(std::move(name)), description_(std::move(description)), freeSkills_(std::move(freeSkills)),
      numChoices_(numChoices), selectSkills_(std::move(selectSkills)),
      personalityTraits_(std::move(personalityTraits)), ideals_(std::move(ideals)), bonds_(std::move(bonds)),
      flaws_(std::move(flaws)), features_(std::move(features)),
      startingEquipment_(std::move(startingEquipment)) {}

std::string VLBackground::readable() const {
  return "content here";
}

} // namespace quorin
