/*
 * Turns a campaign character into texts and puts them on a card. `fillCharacterCard` gathers them
 * in a `CharacterCardTexts`, and the callback it gives to `changeForms` writes that copy into a
 * layout: short facts at the top, longer blocks at the bottom. Missing facts hide their line,
 * while missing blocks say so in words. The block builders return text with style tags, which has
 * to go through `setStyledText`.
 */
#include "app/ui/characters/character_card.h"

#include "app/ui/cards/content_card_conventions.h"
#include "app/ui/vl_fonts.h"
#include "app/universal/characters/campaign_character_content.h"
#include "app/universal/characters/campaign_character_summary.h"
#include "app/universal/characters/character_unset_values.h"
#include "framework/look/du_di_vozar.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <optional>

namespace velmora {

using platform::graphics::Color;

namespace {

constexpr const char* kBreak = "\r\n";

std::string characterCardHeading(std::string_view title) {
  return "<boldUnderline>" + std::string(title) + "</boldUnderline>" + kBreak;
}

// Tags the value alone, so in `AC : 15` the label keeps the base style and 15 takes the light one.
std::string lightValue(std::string_view label, const std::string& value) {
  return std::string(label) + "<light>" + value + "</light>";
}

// An absent text and an empty one both count as not given; a text of spaces counts as given.
bool isGiven(const std::optional<std::string>& text) {
  return text && !text->empty();
}

// The texts both layouts share, read once from the store.
struct CharacterCardTexts {
  Color color;
  std::string name;
  std::string subtitle;
  std::vector<std::int64_t> scores;
  std::string level;
  std::optional<std::string> classes;
  std::optional<std::string> race;
  std::optional<std::string> background;
  std::int64_t hitPoints = 0;
  std::int64_t armorClass = 0;
  std::int64_t initiative = 0;
  std::string proficiencies;
  std::string actions;
  std::string spellsAndEquipment;
  std::string notes;
};

std::string characterCardSubtitleOf(const CampaignCharacter& character) {
  const auto player = character.playerName();
  return isGiven(player) ? "player character (" + *player + ")" : "player character";
}

CharacterCardTexts textsOf(const CampaignCharacter& character) {
  // The values fill the struct by position, so their order must follow the members. Neighbours of
  // one type, such as hit points and armour class, could be swapped without a compile error.
  return {
      quorin::DuDIvozar::actions{}.colorFrom(character.colorIndex()),
      character.name().value_or(""),
      characterCardSubtitleOf(character),
      statValues(character),
      totalLevelText(character),
      classesText(character),
      raceText(character),
      character.background(),
      character.hp(),
      character.ac(),
      character.initiative(),
      proficienciesText(character),
      characterActionsBlock(getActions(character)),
      characterSpellsAndEquipmentBlock(spellsText(character), equipmentText(character)),
      "Additional Information : " + quorin::nonBlank(character.additionalNotes().value_or(""), "None"),
  };
}

void lineOrHidden(platform::ui::Label& label, const std::optional<std::string>& text) {
  if (isGiven(text))
    setStyledText(label, *text, VLFonts::medium16Styles());
  else
    hideLine(label);
}

// Hit points that count as entered but are negative are shown as 0.
void fillTop(quorin::QuorinCardTopView& top, const CharacterCardTexts& texts) {
  const VLTextStyleGroup& lineStyles = VLFonts::medium16Styles();
  top.name->setText(texts.name);
  top.shouldShowStats(true);
  top.stats->setUpFor(texts.scores);
  top.stats->setUp(texts.color);
  top.subtitle->setText(texts.subtitle);
  setBadge(top, texts.level, texts.color);

  lineOrHidden(*top.leftOne, texts.classes);
  lineOrHidden(*top.leftTwo, texts.race);
  lineOrHidden(*top.leftThree, texts.background);
  // Hit points never entered show nothing, as an armour class never entered does.
  if (!enteredCharacterValue(texts.hitPoints))
    hideLine(*top.leftFour);
  else
    setStyledText(*top.leftFour,
                  lightValue("HP : ", std::to_string(std::max<std::int64_t>(texts.hitPoints, 0))),
                  lineStyles);
  if (texts.armorClass < 1)
    hideLine(*top.leftFive);
  else
    setStyledText(*top.leftFive, lightValue("AC : ", std::to_string(texts.armorClass)), lineStyles);
  // Unlike the armour class, an initiative of 0 still gets its line.
  setStyledText(*top.leftSix, lightValue("Initiative Bonus : ", quorin::signedText(texts.initiative)),
                lineStyles);
  // Without proficiencies the lower label is not touched here; `fillCharacterCard` has called
  // `clearLowerLabel` before it hands over the callback.
  if (!texts.proficiencies.empty()) {
    setStyledText(*top.leftLowerLabel, texts.proficiencies, VLFonts::regular13Styles());
    top.shouldShowLeftLowerLabel(true);
  }
}

void characterCardFillLayout(quorin::QuorinCardView& layout, const CharacterCardTexts& texts) {
  // The reset comes first, because `fillTop` hides lines without text and a later reset would undo
  // that.
  layout.resetHidden();
  fillTop(*layout.topView(), texts);
  const VLTextStyleGroup descriptionStyles = cardDescriptionStyles();
  quorin::QuorinCardBottomView& bottom = *layout.bottomView();
  setStyledText(*bottom.rightOne, texts.actions, descriptionStyles);
  setStyledText(*bottom.rightTwo, texts.spellsAndEquipment, descriptionStyles);
  // This block is built without tags, so it needs no styles, unlike the two above.
  setPlainText(*bottom.rightThree, texts.notes);
}

} // namespace

std::string characterActionsBlock(const std::vector<quorin::VLMonsterAction>& actions) {
  // The heading stays even with no actions, so the section does not vanish from the card.
  if (actions.empty()) return characterCardHeading("ACTIONS") + "No actions";
  std::vector<std::string> lines;
  for (const quorin::VLMonsterAction& action : actions)
    lines.push_back(action.readable());
  return characterCardHeading("ACTIONS") + quorin::joinedText(lines, kBreak);
}

std::string characterSpellsAndEquipmentBlock(const std::string& spells, const std::string& equipment) {
  // The two breaks in a row leave one empty line between the sections; a blank part reads `None`
  // under its heading.
  return characterCardHeading("SPELLS") + quorin::nonBlank(spells, "None") + kBreak + kBreak +
         characterCardHeading("EQUIPMENT") + quorin::nonBlank(equipment, "None");
}

void fillCharacterCard(quorin::QuorinCardAlertView& card, const CampaignCharacter& character) {
  const CharacterCardTexts texts = textsOf(character);
  card.setActionButtons(texts.color);
  clearLowerLabel(card);
  // `texts` is captured by value, so the callback depends neither on this function's local nor on
  // `character` if it runs after the return.
  card.changeForms([texts](quorin::QuorinCardView& layout) { characterCardFillLayout(layout, texts); });
}

} // namespace velmora
