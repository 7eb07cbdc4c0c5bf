/*
 * Turns a monster into a stat block card. fillMonsterCard takes the colour from the monster's
 * object and the body from monsterActionSections once, then lets changeForms run fillLayout with
 * both on each layout. The action texts carry style tags until fillLayout renders them with the
 * card's description styles, so callers of monsterActionSections receive the raw markup.
 */
#include "app/ui/cards/monster_card.h"

#include "app/ui/cards/content_card_conventions.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "framework/models/vl_monster_action.h"
#include "framework/models/vl_source.h"
#include "framework/support/text_helpers.h"

#include <string>
#include <vector>

namespace velmora {

using platform::graphics::Color;

namespace {

std::string readableActions(const std::vector<quorin::VLMonsterAction>& actions) {
  std::vector<std::string> texts;
  texts.reserve(actions.size());
  for (const quorin::VLMonsterAction& action : actions)
    texts.push_back(action.readable());
  return quorin::joinedText(texts, "\r\n\r\n");
}

// The tag name must be one that the description styles know, since they turn it into formatting
// when the body is set.
std::string heading(std::string_view title) {
  return "<boldUnderline>" + std::string(title) + "</boldUnderline>";
}

// An empty list adds no entry at all, so the later join leaves neither a lone heading nor a
// doubled blank line.
void addSection(std::vector<std::string>& sections, std::string_view title,
                const std::vector<quorin::VLMonsterAction>& actions) {
  if (actions.empty()) return;
  sections.push_back(heading(title) + "\r\n" + readableActions(actions));
}

void fillLayout(quorin::QuorinCardView& layout, const UVLMonster& monster, Color color,
                const std::string& body) {
  layout.resetHidden();
  quorin::QuorinCardTopView& top = *layout.topView();
  top.name->setText(monster.name());
  top.shouldShowStats(true);
  top.stats->setUpFor(monster.stats());
  // A blank size, type and alignment line falls back to "monster", so the subtitle is not left
  // empty.
  top.subtitle->setText(quorin::nonBlank(monster.sizeTypeAlignment(), "monster"));
  setBadge(top, monster.challengeRatingString(), color);
  top.stats->setUp(color);
  setOriginIcon(top, monster.sourceType());

  const VLTextStyleGroup lineStyles = cardLineStyles();
  const VLTextStyleGroup descriptionStyles = cardDescriptionStyles();
  setStyledText(*top.leftOne, labelledLine("AC : ", monster.armorClassText()), lineStyles);
  setStyledText(*top.leftTwo, labelledLine("HP : ", monster.hitPointsText()), lineStyles);
  setStyledText(*top.leftThree, labelledLine("Speed : ", monster.speedText()), lineStyles);
  hideLine(*top.leftFour);
  hideLine(*top.leftFive);
  hideLine(*top.leftSix);
  // The traits are optional and sit in the label below the six lines, which is shown only after
  // its text has been set.
  if (const auto traits = monster.traitsDescription()) {
    top.leftLowerLabel->setAttributedText(descriptionStyles.render(*traits));
    top.shouldShowLeftLowerLabel(true);
  }

  quorin::QuorinCardBottomView& bottom = *layout.bottomView();
  bottom.rightOne->setText("");
  setStyledText(*bottom.rightOne, body, descriptionStyles);
  setPlainText(*bottom.rightTwo, "");
  setPlainText(*bottom.rightThree, sourceAndTagsText(monster.source().get(), monster.tags()));
}

} // namespace

std::string monsterActionSections(const UVLMonster& monster) {
  std::vector<std::string> sections;
  addSection(sections, "ACTIONS", monster.actions());
  addSection(sections, "BONUS ACTIONS", monster.bonusActions());
  addSection(sections, "REACTIONS", monster.reactions());
  const auto legendary = monster.legendaryActions();
  // Legendary actions are put together by hand because a description may stand between heading and
  // entries. With one, the text runs heading, description, blank line, first action; without one,
  // the first action follows on the line after the heading.
  if (!legendary.empty()) {
    std::string section = heading("LEGENDARY ACTIONS");
    const std::string description = monster.legendaryActionDescription();
    if (!description.empty()) section += "\r\n" + description + "\r\n";
    section += "\r\n" + readableActions(legendary);
    sections.push_back(std::move(section));
  }
  // A monster without any entries yields an empty string, which then becomes the body.
  return quorin::joinedText(sections, "\r\n\r\n");
}

void fillMonsterCard(quorin::QuorinCardAlertView& card, const UVLMonster& monster) {
  // The object's colour is the challenge rating's band, rating 0 for a missing record.
  const Color color = monster.asObject()->color();
  card.setActionButtons(color);
  const std::string body = monsterActionSections(monster);
  // Monster, colour and body are captured by value, so both layouts get identical content and
  // nothing refers to the caller's monster afterwards.
  card.changeForms(
      [monster, color, body](quorin::QuorinCardView& layout) { fillLayout(layout, monster, color, body); });
}

} // namespace velmora
