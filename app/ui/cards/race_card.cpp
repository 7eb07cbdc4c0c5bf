/*
 * Fills one layout of a race card, so a caller with two layouts runs fillRaceCard on each. Small
 * helpers first turn subraces, languages and sizes into lists of names, which are then joined into
 * single lines. An empty text is the signal for "nothing to show": labelledOrHidden hides the line
 * for it, while speed and size are written in any case.
 */
#include "app/ui/cards/race_card.h"

#include "app/ui/cards/content_card_conventions.h"
#include "app/ui/cards/speed_summary.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "platform/foundation/text.h"

#include <string>
#include <vector>

namespace velmora {

using quorin::QuorinCardTopView;
using quorin::QuorinCardView;

namespace {

// A null subrace still gets an entry, "error", so the gap is visible on the card and the pointer
// is not dereferenced.
std::vector<std::string> subraceNames(const UVLRace& race) {
  std::vector<std::string> names;
  for (const auto& subrace : race.subraces(false))
    names.push_back(subrace ? subrace->name() : "error");
  return names;
}

std::vector<std::string> languageNames(const UVLRace& race) {
  std::vector<std::string> names;
  for (const UVLLanguage& language : race.languages())
    names.push_back(language.name());
  return names;
}

// Several sizes are alternatives, so they are joined with "or" and not listed with commas like
// subraces and languages.
std::string sizesText(const UVLRace& race) {
  std::vector<std::string> names;
  for (const quorin::DnDSizes size : race.sizes())
    names.push_back(platform::foundation::capitalized(size.rawValue()));
  return quorin::joinedWithOr(names);
}

// Tests the bare value before the title is added, since the labelled text would never be empty.
void labelledOrHidden(platform::ui::Label& label, std::string_view title, const std::string& value,
                      const VLTextStyleGroup& styles) {
  if (value.empty())
    hideLine(label);
  else
    setStyledText(label, labelledLine(title, value), styles);
}

} // namespace

void fillRaceCard(const UVLRace& race, QuorinCardView& layout) {
  // Runs before any line is hidden below, so that the reset does not bring those lines back.
  layout.resetHidden();
  const VLTextStyleGroup lineStyles = cardLineStyles();
  const VLTextStyleGroup descriptionStyles = cardDescriptionStyles();
  QuorinCardTopView& top = *layout.topView();
  top.name->setText(race.name());
  top.subtitle->setText(std::string(race.isCustom ? "custom" : "standard") + " race");
  setBadge(top, "R", race.color());
  setOriginIcon(top, race.sourceType());

  labelledOrHidden(*top.leftOne, "Subraces : ", quorin::joinedText(subraceNames(race), ", "), lineStyles);
  labelledOrHidden(*top.leftTwo, "Bonuses : ", race.abilityScoreIncreaseTexts(), lineStyles);
  labelledOrHidden(*top.leftThree, "Languages : ", quorin::joinedText(languageNames(race), ", "), lineStyles);
  // Speed keeps its line even without movement values and then reads "None".
  setStyledText(*top.leftFour,
                labelledLine("Speed : ", quorin::nonBlank(speedSummary(race.movementValues()), "None")),
                lineStyles);
  setStyledText(*top.leftFive, labelledLine("Size : ", sizesText(race)), lineStyles);
  // The skills text says "None" when there is nothing to list. That word is mapped to an empty
  // string, so the line is hidden like the other optional ones and does not read "Skills : None".
  const std::string skills = quorin::DnDSkills::actions{}.getReadableFrom(
      race.freeSkills(), race.numberOfSkillChoices(), race.skillChoices());
  labelledOrHidden(*top.leftSix, "Skills : ", skills == "None" ? "" : skills, lineStyles);

  quorin::QuorinCardBottomView& bottom = *layout.bottomView();
  setStyledText(*bottom.rightOne, race.descriptionSections(false), descriptionStyles);
  setPlainText(*bottom.rightTwo, "");
  setPlainText(*bottom.rightThree, sourceAndTagsText(race.source().get(), race.tags()));
}

} // namespace velmora
