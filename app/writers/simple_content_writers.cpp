/*
 * Stores home-made languages, deities and backgrounds. The three writers share one course: check
 * the values and return early on a refusal, prepare the tags, obtain the entity, pass each
 * setter's result to a `WriteCheck`, replace the source, and let `finishWrite` give the answer.
 * The early check comes before the entity is obtained, so a refused value leaves the store alone.
 * Lists of texts are kept as one joined text, while skills and features are linked records.
 */
#include "app/writers/simple_content_writers.h"

#include "app/universal/stored/content_flag_records.h"
#include "app/writers/content_writer.h"
#include "app/writers/renamed_references.h"
#include "framework/support/text_helpers.h"

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDTags;

namespace {

// Joins a deity's lists: "War" and "Sea" are stored as "War#####Sea". Lists already stored use
// this text, so changing it would leave them unsplit.
constexpr std::string_view simpleContentNameListSeparator = "#####";
// The shorter separator belongs to a background's lists. The two are not interchangeable: the
// stored form differs by field.
constexpr std::string_view characteristicSeparator = "##";

// Trims the joined text and not the single entries: " Brave" and "Loyal " give "Brave##Loyal", but
// a space next to a separator stays.
std::string joinedCharacteristics(const std::vector<std::string>& items) {
  return trimmedText(quorin::joinedText(items, characteristicSeparator));
}

// Skills records exist only for a non-empty list.
void simpleContentReplaceSkills(CustomPBackground& background, const std::vector<quorin::DnDSkills>& skills,
                                const std::vector<quorin::DnDSkills>& freeSkills, WriteCheck& check) {
  // The old record goes before the new one is linked; afterwards the background would no longer
  // lead to it and it would be left in the store.
  deleteRecord(background.skills(), check);
  check.stored(background.setSkills(createCDSkillsEffect(skills)));
  deleteRecord(background.freeSkills(), check);
  check.stored(background.setFreeSkills(createCDSkillsEffect(freeSkills)));
}

} // namespace

Expected<CustomPLanguage*> mastermind(CustomPLanguage* previous, const LanguageValues& values) {
  if (auto refused = WriteCheck().source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeLanguage);

  WriteCheck check;
  CustomPLanguage* language = entityToWrite(previous);
  // Reads the old name from the entity before replacing it, so no plain `setName` may come
  // earlier. Deities and backgrounds are not among the `NamedKind` values, which is why their
  // writers set the name directly.
  setNameKeepingReferences(*language, NamedKind::language, trimmedText(values.name), check);
  check.stored(language->setIsEditing(false));
  check.stored(language->setAdditionalInfo(trimmedText(values.additionalInformation)));
  check.stored(language->setTags(tags));
  replaceSource(*language, values.source, check);
  return finishWrite(language, check);
}

Expected<CustomPDeity*> mastermind(CustomPDeity* previous, const DeityValues& values) {
  // The text "color" is what the refusal message names. A color of 70000 is above 32767 and ends
  // the write here.
  if (auto refused = WriteCheck().int16("color", values.color).source(values.source).status(); !refused)
    return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeDeity);

  WriteCheck check;
  CustomPDeity* deity = entityToWrite(previous);
  check.stored(deity->setName(trimmedText(values.name)));
  check.stored(deity->setIsEditing(false));
  check.stored(deity->setIsGoddess(values.isGoddess));
  // These lists are joined without the trimming that a background's lists get.
  check.stored(deity->setGodOf(quorin::joinedText(values.godOf, simpleContentNameListSeparator)));
  check.stored(deity->setIsRuler(values.isRuler));
  check.stored(deity->setAlignment(trimmedText(values.alignment)));
  check.stored(deity->setDomains(quorin::joinedText(values.domains, simpleContentNameListSeparator)));
  check.stored(deity->setSymbol(trimmedText(values.symbol)));
  // The range check at the top has already made sure that the number fits its field.
  check.stored(deity->setColor(values.color));
  check.stored(deity->setPantheon(trimmedText(values.pantheon)));
  check.stored(deity->setAdditionalInfo(trimmedText(values.additionalInformation)));
  check.stored(deity->setTags(tags));
  replaceSource(*deity, values.source, check);
  return finishWrite(deity, check);
}

Expected<CustomPBackground*> mastermind(CustomPBackground* previous, const BackgroundValues& values) {
  // The checks are chained and give a single status. The multiplier goes through the signed 16-bit
  // check instead of `count`, so -40000 is refused for being below -32768.
  const auto refused = WriteCheck()
                           .count("startingGold", values.startingGold)
                           .count("startingGoldNum", values.startingGoldDiceCount)
                           .count("startingGoldType", values.startingGoldDiceType)
                           .int16("startingGoldMultiplier", values.startingGoldMultiplier)
                           .count("numChoices", values.numberOfChoices)
                           .source(values.source)
                           .status();
  // `refused` is const, so the error is copied here, where the other writers move it.
  if (!refused) return refused.error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeBackground);

  WriteCheck check;
  CustomPBackground* background = entityToWrite(previous);
  check.stored(background->setName(trimmedText(values.name)));
  check.stored(background->setIsEditing(false));
  check.stored(background->setBonds(joinedCharacteristics(values.bonds)));
  check.stored(background->setFlaws(joinedCharacteristics(values.flaws)));
  check.stored(background->setIdeals(joinedCharacteristics(values.ideals)));
  check.stored(background->setPersonalityTraits(joinedCharacteristics(values.personalityTraits)));
  check.stored(background->setBgDescription(trimmedText(values.description)));
  check.stored(background->setStartingEquipment(joinedCharacteristics(values.startingEquipment)));
  // The flag, the fixed amount and the dice numbers are all stored whichever way the gold is
  // decided, so switching the flag later does not lose the other set.
  check.stored(background->setIsRollingStartingGold(values.rollsStartingGold));
  check.stored(background->setStartingGold(values.startingGold));
  check.stored(background->setStartingGoldNum(values.startingGoldDiceCount));
  check.stored(background->setStartingGoldType(values.startingGoldDiceType));
  check.stored(background->setStartingGoldMultiplier(values.startingGoldMultiplier));
  check.stored(background->setNumChoices(values.numberOfChoices));
  simpleContentReplaceSkills(*background, values.skills, values.freeSkills, check);
  // With `featuresLinkedApart` set, this write leaves the background's feature links as they are,
  // and `values.features` is not used.
  if (!values.featuresLinkedApart) replaceFeatures(*background, values.features, check);
  check.stored(background->setTags(tags));
  check.stored(background->setIs2024(values.is2024));
  replaceSource(*background, values.source, check);
  // Saving is left to this last call, so nothing that belongs to the write may come after it.
  return finishWrite(background, check);
}

// The member functions are matched by position: get, remove and add for home-made features, then
// get and add for built-in ones. Swapping entries of the same type would still compile and link
// the wrong list.
FeatureLinks<CustomPBackground> backgroundFeatureLinks() {
  return {&CustomPBackground::custFeatures, &CustomPBackground::removeFromCustFeatures,
          &CustomPBackground::addToCustFeatures, &CustomPBackground::stdFeatures,
          &CustomPBackground::addToStdFeatures};
}

// Supplies the background's own link functions to the shared replacement code. It does not save,
// so it can be used inside a larger write with that write's `check`.
void replaceFeatures(CustomPBackground& background, const UVLFeatureContainerList& features,
                     WriteCheck& check) {
  replaceFeatureLinks(background, features, backgroundFeatureLinks(), check);
}

} // namespace velmora
