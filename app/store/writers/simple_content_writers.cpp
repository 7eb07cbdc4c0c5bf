#include "app/store/writers/simple_content_writers.h"

#include "app/store/writers/content_writer.h"
#include "app/universal/stored/stored_flags.h"
#include "framework/support/text_helpers.h"

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDTags;

namespace {

constexpr std::string_view nameListSeparator = "#####";
constexpr std::string_view characteristicSeparator = "##";

std::string joinedCharacteristics(const std::vector<std::string>& items) {
  return trimmedText(quorin::joinedText(items, characteristicSeparator));
}

// Skills records exist only for a non-empty list.
void replaceSkills(CustomPBackground& background, const std::vector<quorin::DnDSkills>& skills,
                   const std::vector<quorin::DnDSkills>& freeSkills) {
  if (auto* old = background.skills()) static_cast<void>(writerContext().deleteObject(old));
  background.setSkills(createCDSkillsEffect(skills));
  if (auto* old = background.freeSkills()) static_cast<void>(writerContext().deleteObject(old));
  background.setFreeSkills(createCDSkillsEffect(freeSkills));
}

} // namespace

Expected<CustomPLanguage*> mastermind(CustomPLanguage* previous, const LanguageValues& values) {
  if (auto refused = WriteCheck().source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeLanguage);

  CustomPLanguage* language = entityToWrite(previous);
  language->setName(trimmedText(values.name));
  language->setIsEditing(false);
  language->setAdditionalInfo(trimmedText(values.additionalInformation));
  language->setTags(tags);
  replaceSource(*language, values.source);
  return finishWrite(language);
}

Expected<CustomPDeity*> mastermind(CustomPDeity* previous, const DeityValues& values) {
  if (auto refused = WriteCheck().int16("color", values.color).source(values.source).status(); !refused)
    return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeDeity);

  CustomPDeity* deity = entityToWrite(previous);
  deity->setName(trimmedText(values.name));
  deity->setIsEditing(false);
  deity->setIsGoddess(values.isGoddess);
  deity->setGodOf(quorin::joinedText(values.godOf, nameListSeparator));
  deity->setIsRuler(values.isRuler);
  deity->setAlignment(trimmedText(values.alignment));
  deity->setDomains(quorin::joinedText(values.domains, nameListSeparator));
  deity->setSymbol(trimmedText(values.symbol));
  deity->setColor(values.color);
  deity->setPantheon(trimmedText(values.pantheon));
  deity->setAdditionalInfo(trimmedText(values.additionalInformation));
  deity->setTags(tags);
  replaceSource(*deity, values.source);
  return finishWrite(deity);
}

Expected<CustomPBackground*> mastermind(CustomPBackground* previous, const BackgroundValues& values) {
  const auto refused = WriteCheck()
                           .int16("startingGold", values.startingGold)
                           .int16("startingGoldNum", values.startingGoldDiceCount)
                           .int16("startingGoldType", values.startingGoldDiceType)
                           .int16("startingGoldMultiplier", values.startingGoldMultiplier)
                           .int16("numChoices", values.numberOfChoices)
                           .source(values.source)
                           .status();
  if (!refused) return refused.error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeBackground);

  CustomPBackground* background = entityToWrite(previous);
  background->setName(trimmedText(values.name));
  background->setIsEditing(false);
  background->setBonds(joinedCharacteristics(values.bonds));
  background->setFlaws(joinedCharacteristics(values.flaws));
  background->setIdeals(joinedCharacteristics(values.ideals));
  background->setPersonalityTraits(joinedCharacteristics(values.personalityTraits));
  background->setBgDescription(trimmedText(values.description));
  background->setStartingEquipment(joinedCharacteristics(values.startingEquipment));
  background->setIsRollingStartingGold(values.rollsStartingGold);
  background->setStartingGold(values.startingGold);
  background->setStartingGoldNum(values.startingGoldDiceCount);
  background->setStartingGoldType(values.startingGoldDiceType);
  background->setStartingGoldMultiplier(values.startingGoldMultiplier);
  background->setNumChoices(values.numberOfChoices);
  replaceSkills(*background, values.skills, values.freeSkills);
  replaceFeatures(*background, values.features);
  background->setTags(tags);
  background->setIs2024(values.is2024);
  replaceSource(*background, values.source);
  return finishWrite(background);
}

void replaceFeatures(CustomPBackground& background, const UVLFeatureContainerList& features) {
  replaceFeatureLinks(background, features,
                      FeatureLinks<CustomPBackground>{
                          &CustomPBackground::custFeatures, &CustomPBackground::removeFromCustFeatures,
                          &CustomPBackground::addToCustFeatures, &CustomPBackground::stdFeatures,
                          &CustomPBackground::addToStdFeatures});
}

} // namespace velmora
