#include "app/store/writers/subclass_writer.h"

#include "app/store/writers/class_content_links.h"
#include "app/store/writers/content_writer.h"
#include "app/universal/stored/stored_spell_table.h"
#include "platform/foundation/log.h"

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDTags;

namespace {

// The name a spell reference keeps; "error" for a spell that is gone.
std::string referenceName(const UVLSpell& spell) {
  if (spell.isCustom) {
    if (spell.customSpell && !spell.customSpell->isDeleted() && spell.customSpell->name())
      return *spell.customSpell->name();
    return "error";
  }
  return spell.spell ? spell.spell->recordName() : "error";
}

} // namespace

Expected<CustomPSubclass*> mastermind(CustomPSubclass* previous, const SubclassValues& values) {
  if (auto refused = WriteCheck().source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeSubclass);

  CustomPSubclass* subclass = entityToWrite(previous);
  subclass->setIsEditing(false);
  subclass->setName(trimmedText(values.name));
  subclass->setScDescription(trimmedText(values.description));
  setParent(*subclass, values.parentClass);
  updateSpellcasting(*subclass, values.spellcasting);
  replaceStoredFeatures(*subclass, values.features);
  subclass->setTags(tags);
  replaceSource(*subclass, values.source);
  return finishWrite(subclass);
}

void setParent(CustomPSubclass& subclass, const std::optional<UVLClass>& parent) {
  if (!parent) {
    platform::foundation::log("mastermind(subclass:) saved with no class - nil");
    return;
  }
  subclass.setIsCustomClass(parent->isCustom);
  if (parent->customClass) {
    subclass.setIsCustomClass(true);
    subclass.setCustomClass(parent->customClass);
    subclass.setStdClassName("");
    subclass.setStdClassRecoveryName("");
  } else if (parent->classSTD) {
    subclass.setCustomClass(nullptr);
    subclass.setStdClassName(parent->classSTD->proper());
    subclass.setStdClassRecoveryName(std::string(parent->classSTD->rawValue()));
  } else {
    platform::foundation::log("mastermind(subclass:) saved with no class - empty");
  }
}

void updateSpellcasting(CustomPSubclass& subclass, const SubclassSpellcasting& spellcasting) {
  if (auto* old = subclass.spellTable()) static_cast<void>(writerContext().deleteObject(old));
  deleteAll(subclass.spells());
  for (CustomPClass* linked : subclass.customSpellcastingClasses())
    subclass.removeFromCustomSpellcastingClasses(linked);
  if (!spellcasting.isSpellCaster || !spellcasting.spellTable) return;

  subclass.setHasCustomSpellList(spellcasting.hasCustomSpellList);
  platform::foundation::log("was a spell caster, updating table");
  quorin::VLSpellTable& table = *spellcasting.spellTable;
  if (!spellcasting.customSpellList) {
    std::vector<quorin::DnDSpellCastingClasses> casterLists;
    for (const UVLClass& caster : spellcasting.spellcastingClasses) {
      if (caster.isCustom && caster.customClass) {
        subclass.addToCustomSpellcastingClasses(caster.customClass);
      } else if (!caster.isCustom && caster.classSTD) {
        if (auto list = caster.classSTD->correspondingSpellcastingClass()) casterLists.push_back(*list);
      }
    }
    table.casterLists = std::move(casterLists);
  } else {
    for (const UVLSpell& spell : *spellcasting.customSpellList) {
      auto* reference = writerContext().insert<QuorinObject>();
      reference->setType("spell");
      reference->setName(referenceName(spell));
      subclass.addToSpells(reference);
    }
    table.casterLists.clear();
  }
  subclass.setSpellTable(customSpellTable(table, false));
}

} // namespace velmora
