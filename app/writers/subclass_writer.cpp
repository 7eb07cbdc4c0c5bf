/*
 * Writes the values of a home-made subclass into its stored record, either a new one or the one
 * handed in. The numbers are checked before a record is touched; then one WriteCheck is passed
 * through the steps for the parent class, spellcasting, features and source, and finishWrite makes
 * the result from it. Spellcasting is torn down and built again on each write, so nothing of an
 * earlier write has to be compared.
 */
#include "app/writers/subclass_writer.h"

#include "app/universal/stored/stored_spell_table.h"
#include "app/writers/class_content_links.h"
#include "app/writers/content_writer.h"
#include "platform/foundation/log.h"

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDTags;

namespace {

// The name a spell reference keeps; "error" for a spell that is gone.
std::string referenceName(const UVLSpell& spell) {
  if (spell.isCustom) {
    // The link may be missing, deleted or nameless. A reference is stored all the same, so a list
    // of Melf's Acid Arrow and a deleted home-made spell is kept as "Acid Arrow" and "error".
    if (spell.customSpell && !spell.customSpell->isDeleted() && spell.customSpell->name())
      return *spell.customSpell->name();
    return "error";
  }
  return spell.spell ? spell.spell->recordName() : "error";
}

} // namespace

const quorin::VLSpellTable* storedSpellTable(const SubclassSpellcasting& spellcasting) {
  // Borrowed from the values' shared pointer, so it must not outlive them. A table left in the
  // values of a non-caster is passed over.
  return spellcasting.isSpellCaster ? spellcasting.spellTable.get() : nullptr;
}

platform::foundation::Status checkSubclass(const SubclassValues& values) {
  return WriteCheck().spellTable(storedSpellTable(values.spellcasting)).source(values.source).status();
}

Expected<CustomPSubclass*> mastermind(CustomPSubclass* previous, const SubclassValues& values) {
  // Has to come before entityToWrite, so that a refusal leaves no new or half-changed record
  // behind.
  if (auto refused = checkSubclass(values); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeSubclass);

  WriteCheck check;
  CustomPSubclass* subclass = entityToWrite(previous);
  check.stored(subclass->setIsEditing(false));
  check.stored(subclass->setName(trimmedText(values.name)));
  check.stored(subclass->setScDescription(trimmedText(values.description)));
  setParent(*subclass, values.parentClass, check);
  updateSpellcasting(*subclass, values.spellcasting, check);
  if (!values.featuresLinkedApart) replaceStoredFeatures(*subclass, values.features, check);
  check.stored(subclass->setTags(tags));
  replaceSource(*subclass, values.source, check);
  return finishWrite(subclass, check);
}

void setParent(CustomPSubclass& subclass, const std::optional<UVLClass>& parent, WriteCheck& check) {
  if (!parent) {
    platform::foundation::log("mastermind(subclass:) saved with no class - nil");
    return;
  }
  check.stored(subclass.setIsCustomClass(parent->isCustom));
  // The link decides here, not the flag: a parent with a customClass is stored as home-made even
  // if its isCustom is false.
  if (parent->customClass) {
    check.stored(subclass.setIsCustomClass(true));
    check.stored(subclass.setCustomClass(parent->customClass));
    check.stored(subclass.setStdClassName(""));
    check.stored(subclass.setStdClassRecoveryName(""));
  } else if (parent->classSTD) {
    // Each branch clears what the other sets. A subclass moved from a home-made class to the
    // fighter loses its link and keeps "Fighter" and "fighter".
    check.stored(subclass.setCustomClass(nullptr));
    check.stored(subclass.setStdClassName(parent->classSTD->proper()));
    check.stored(subclass.setStdClassRecoveryName(std::string(parent->classSTD->rawValue())));
  } else {
    platform::foundation::log("mastermind(subclass:) saved with no class - empty");
  }
}

void updateSpellcasting(CustomPSubclass& subclass, const SubclassSpellcasting& spellcasting,
                        WriteCheck& check) {
  deleteRecord(subclass.spellTable(), check);
  deleteAll(subclass.spells(), check);
  for (CustomPClass* linked : subclass.customSpellcastingClasses())
    check.stored(subclass.removeFromCustomSpellcastingClasses(linked));
  // Comes after the removals, so a subclass that no longer casts still loses its old table,
  // references and links.
  if (!spellcasting.isSpellCaster || !spellcasting.spellTable) return;

  check.stored(subclass.setHasCustomSpellList(spellcasting.hasCustomSpellList));
  platform::foundation::log("was a spell caster, updating table");
  // This is the caller's own table, shared through the values: the caster lists set below are
  // visible to the caller after the write.
  quorin::VLSpellTable& table = *spellcasting.spellTable;
  if (!spellcasting.hasCustomSpellList) {
    std::vector<quorin::DnDSpellCastingClasses> casterLists;
    for (const UVLClass& caster : spellcasting.spellcastingClasses) {
      if (caster.isCustom && caster.customClass) {
        check.stored(subclass.addToCustomSpellcastingClasses(caster.customClass));
      } else if (!caster.isCustom && caster.classSTD) {
        // A built-in class without a corresponding spell list is skipped.
        if (auto list = caster.classSTD->correspondingSpellcastingClass()) casterLists.push_back(*list);
      }
    }
    table.casterLists = std::move(casterLists);
  } else {
    for (const UVLSpell& spell : spellcasting.customSpellList.value_or(std::vector<UVLSpell>{})) {
      auto* reference = writerContext().insert<QuorinObject>();
      check.stored(reference->setType("spell"));
      check.stored(reference->setName(referenceName(spell)));
      check.stored(subclass.addToSpells(reference));
    }
    table.casterLists.clear();
  }
  // Comes last because the stored table is made from this one, whose caster lists must already be
  // set.
  check.stored(subclass.setSpellTable(customSpellTable(table, false)));
}

} // namespace velmora
