#include "app/content-file/records/dnd_import_skills.h"

namespace velmora {

namespace {

struct SkillFlag {
  quorin::DnDSkills::Case skill;
  std::optional<bool> DnDImportSkills::*flag;
};

#define SKILL_FLAG(name)                                                                                     \
  { quorin::DnDSkills::name, &DnDImportSkills::name }
constexpr SkillFlag skillFlags[] = {
    SKILL_FLAG(acrobatics),    SKILL_FLAG(animalHandling), SKILL_FLAG(arcana),   SKILL_FLAG(athletics),
    SKILL_FLAG(deception),     SKILL_FLAG(history),        SKILL_FLAG(insight),  SKILL_FLAG(intimidation),
    SKILL_FLAG(investigation), SKILL_FLAG(medicine),       SKILL_FLAG(nature),   SKILL_FLAG(perception),
    SKILL_FLAG(performance),   SKILL_FLAG(persuasion),     SKILL_FLAG(religion), SKILL_FLAG(sleightOfHand),
    SKILL_FLAG(stealth),       SKILL_FLAG(survival),
};
#undef SKILL_FLAG

} // namespace

std::vector<quorin::DnDSkills> DnDImportSkills::toSkills() const {
  std::vector<quorin::DnDSkills> skills;
  for (const SkillFlag& entry : skillFlags)
    if ((this->*entry.flag).value_or(false)) skills.emplace_back(entry.skill);
  return skills;
}

DnDImportSkills DnDImportSkills::fromSkills(const std::vector<quorin::DnDSkills>& skills) {
  DnDImportSkills record;
  for (const SkillFlag& entry : skillFlags)
    for (auto s : skills)
      if (s.value() == entry.skill) record.*entry.flag = true;
  return record;
}

} // namespace velmora
