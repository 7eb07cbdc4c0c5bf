/*
 * Fills the card of a class in two stages. fillClassCard writes the short labelled lines at once
 * and leaves the body label blank, then renderBodyLater queues the long description on the main
 * queue. When that turn comes, the body is set and the card around it, if there is one, is fitted
 * again, since its height was measured without the text.
 */
#include "app/ui/cards/class_card.h"

#include "app/ui/cards/content_card_conventions.h"
#include "app/universal/classes/class_texts.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/object/uvl_object.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "platform/services/main_queue.h"

#include <QPointer>

#include <string>
#include <utility>
#include <vector>

namespace velmora {

using quorin::QuorinCardTopView;
using quorin::QuorinCardView;

namespace {

// A null entry appears as "error" instead of being dropped. With no subclasses and an unlock level
// of 3 the line reads "Subclasses (@ Level 3) : None".
std::string subclassLine(const UVLClass& classObject) {
  std::vector<std::string> names;
  for (const auto& subclass : classObject.subclasses(false))
    names.push_back(subclass ? subclass->name() : "error");
  const std::string value = names.empty() ? "None" : quorin::joinedText(names, ", ");
  return labelledLine("Subclasses (@ Level " + std::to_string(classObject.subclassUnlockLevel()) + ") : ",
                      value);
}

// Levels 4, 8 and 12 give "4, 8, 12"; no levels give an empty string, which nonBlank turns into
// "None".
std::string increaseLevels(const UVLClass& classObject) {
  std::vector<std::string> levels;
  for (const quorin::DnDLevels level : classObject.levelIncreases())
    levels.push_back(std::to_string(level.value()));
  return quorin::nonBlank(quorin::joinedText(levels, ", "), "None");
}

// A die of no faces is no die: such a class shows the smallest class die, as one without any.
std::int64_t hitDie(const UVLClass& classObject) {
  // No value, 0 and -2 all give 6, while 10 stays 10 and is shown as "d10".
  const auto die = classObject.hitDice();
  return die && *die > 0 ? *die : 6;
}

// The card alert's content that `view` lies in; none while it lies in none.
quorin::QuorinCardAlertView* enclosingCard(platform::ui::View* view) {
  // The search starts at `view` itself and climbs through its superviews; a null `view` gives
  // null.
  for (; view != nullptr; view = view->superview())
    if (auto* card = dynamic_cast<quorin::QuorinCardAlertView*>(view)) return card;
  return nullptr;
}

} // namespace

// Markup and styles are taken by value and moved into the queued task, which runs after the caller
// has returned. The layout is used only before queuing; the task holds just a weak pointer to the
// label.
void renderBodyLater(std::string markup, QuorinCardView& layout, VLTextStyleGroup styles) {
  QPointer<platform::ui::Label> body = layout.bottomView()->rightOne;
  platform::services::MainQueue::main().async([body, markup = std::move(markup), styles = std::move(styles)] {
    // The label may have been destroyed while the task waited; there is then nothing left to fill
    // or fit.
    if (body.isNull()) return;
    body->setAttributedText(styles.render(markup));
    // A card already on screen measured an empty body; it is measured again with this one.
    if (quorin::QuorinCardAlertView* card = enclosingCard(body)) card->fitCards();
  });
}

void fillClassCard(const UVLClass& classObject, QuorinCardView& layout) {
  layout.resetHidden();
  const VLTextStyleGroup lineStyles = cardLineStyles();
  VLTextStyleGroup descriptionStyles = cardDescriptionStyles();
  const UVLObjectPtr object = classObject.asObject();
  QuorinCardTopView& top = *layout.topView();
  top.name->setText(classObject.name());
  top.subtitle->setText(std::string(classObject.isCustom ? "custom" : "standard") + " class");
  setBadge(top, "C", classObject.color());
  setOriginIcon(top, object->sourceType());

  setStyledText(*top.leftOne, subclassLine(classObject), lineStyles);
  setStyledText(*top.leftTwo, labelledLine("Hit Dice : ", "d" + std::to_string(hitDie(classObject))),
                lineStyles);
  setStyledText(*top.leftThree, labelledLine("Stat Increase Levels : ", increaseLevels(classObject)),
                lineStyles);
  setStyledText(*top.leftFour,
                labelledLine("Skill Proficiencies : ", quorin::nonBlank(classObject.skillsText(), "None")),
                lineStyles);
  setStyledText(
      *top.leftFive,
      labelledLine("Saving Throws : ",
                   quorin::nonBlank(quorin::shortStringFromStatsArray(classObject.savingThrows()), "None")),
      lineStyles);
  // Labels this card has no use for are set to empty text, so nothing set earlier can remain in
  // them.
  setPlainText(*top.leftSix, "");

  quorin::QuorinCardBottomView& bottom = *layout.bottomView();
  // Stays blank until the queued task runs, so a card fitted before then is measured without its
  // description.
  setPlainText(*bottom.rightOne, "");
  setPlainText(*bottom.rightTwo, "");
  setPlainText(*bottom.rightThree, sourceAndTagsText(object->source().get(), classObject.tags()));
  // Comes last because descriptionStyles is moved away here. The markup is built now, while
  // classObject is certain to exist; only its rendering waits.
  renderBodyLater(descriptionSections(classObject, false), layout, std::move(descriptionStyles));
}

} // namespace velmora
