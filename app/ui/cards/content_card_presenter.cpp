/*
 * Turns content items into cards, list rows and picker entries. An untyped object goes through
 * presentContentDetail, which sets the buttons its kind has and then picks the filler by kind; a
 * typed value goes straight to its filler through a makeCardAlert overload and gets no buttons.
 * Button handling comes from the shared ContentCardActionSets, so a kind's own set must be plugged
 * in before the card is made. Three switches over the kind have to stay in step when a kind is
 * added.
 */
#include "app/ui/cards/content_card_presenter.h"

#include "app/ui/cards/class_card.h"
#include "app/ui/cards/content_card_conventions.h"
#include "app/ui/cards/detail_cards.h"
#include "app/ui/cards/equipment_card.h"
#include "app/ui/cards/fixed_color_cards.h"
#include "app/ui/cards/monster_card.h"
#include "app/ui/cards/race_card.h"
#include "app/ui/cards/spell_card.h"
#include "app/ui/characters/character_card.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/foundation/assert.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/window.h"

#include <utility>

namespace velmora {

using platform::graphics::Color;
using platform::graphics::Rect;
using quorin::QuorinCardActions;
using quorin::QuorinCardAlert;
using quorin::QuorinCardAlertView;

namespace {

// The program's window at the origin; empty without one.
Rect windowFrame() {
  platform::ui::Application* application = platform::ui::Application::shared();
  // A missing application and a delegate without a window both end in a null window, and so in the
  // empty frame. Only the window's size is used below; its own position is dropped.
  platform::ui::Window* window = application == nullptr ? nullptr : application->delegate().window();
  return window == nullptr ? Rect{} : Rect{{0, 0}, window->frame().size};
}

std::unique_ptr<QuorinCardAlert> windowSizedCard() {
  return std::make_unique<QuorinCardAlert>(windowFrame());
}

Color equipmentColor(const UVLEquipment& equipment) {
  return equipment.type.color();
}

// Fills `card` by the object's kind; a missing payload leaves the card as it is.
void fillByKind(QuorinCardAlertView& card, const UVLObject& object) {
  // There is no default, and each listed kind returns from its case. A kind that is added but not
  // listed here therefore ends at the unreachable call instead of giving an empty card.
  switch (object.type.value()) {
  case UVLType::classObject:
    if (object.uvlClass) fillWithBuilder(card, *object.uvlClass, object.uvlClass->color(), &fillClassCard);
    return;
  case UVLType::race:
    if (object.race) fillWithBuilder(card, *object.race, object.race->color(), &fillRaceCard);
    return;
  case UVLType::background:
    // Fillers called directly like this one take the whole card, while those passed to
    // fillWithBuilder write one layout and are run for both.
    if (object.background) fillBackgroundCard(card, *object.background);
    return;
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::magicItem:
    // The four equipment kinds share one payload, obtained as a local value. It may end with this
    // case because fillWithBuilder stores its own copy for layouts built later.
    if (const auto equipment = object.equipment())
      fillWithBuilder(card, *equipment, equipmentColor(*equipment), &fillEquipmentCard);
    return;
  case UVLType::spell:
    if (object.spell) fillSpellCard(card, *object.spell);
    return;
  case UVLType::feature:
    if (object.feature)
      fillWithBuilder(card, *object.feature, featureCardColor(*object.feature), &fillFeatureCard);
    return;
  case UVLType::subclass:
    if (object.subclass) fillWithBuilder(card, *object.subclass, object.subclass->color(), &fillSubclassCard);
    return;
  case UVLType::subrace:
    if (object.subrace) fillWithBuilder(card, *object.subrace, object.subrace->color(), &fillSubraceCard);
    return;
  case UVLType::selectionGroup:
    if (object.selectionGroup) fillSelectionGroupCard(card, *object.selectionGroup);
    return;
  case UVLType::eldritchInvocation:
    if (object.invocation) fillInvocationCard(card, *object.invocation);
    return;
  case UVLType::monster:
    if (object.monster) fillMonsterCard(card, *object.monster);
    return;
  case UVLType::language:
    if (object.language) fillLanguageCard(card, *object.language);
    return;
  case UVLType::deity:
    if (object.deity) fillWithBuilder(card, *object.deity, deityCardColor(*object.deity), &fillDeityCard);
    return;
  // These kinds have no card content, so the card stays as it was made.
  case UVLType::dropdownGlossary:
  case UVLType::rollTable:
  case UVLType::informationTable:
  case UVLType::scrollableImage:
  case UVLType::simpleText:
  case UVLType::pdfLocation:
  case UVLType::compendiumGroup:
    return;
  }
  platform::foundation::unreachable("a content kind without a card row");
}

// Looks at the payload only for the kinds that ownActionSet gives a set of their own. The others
// answer true without a look, and setConnectionsActions then decides by their connections alone.
bool cardPresenterHasPayload(const UVLObject& object) {
  switch (object.type.value()) {
  case UVLType::classObject:
    return object.uvlClass != nullptr;
  case UVLType::race:
    return object.race != nullptr;
  case UVLType::subclass:
    return object.subclass != nullptr;
  case UVLType::monster:
    return object.monster != nullptr;
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::magicItem:
    return object.equipment().has_value();
  case UVLType::background:
  case UVLType::spell:
  case UVLType::feature:
  case UVLType::subrace:
  case UVLType::selectionGroup:
  case UVLType::eldritchInvocation:
  case UVLType::language:
  case UVLType::deity:
  case UVLType::dropdownGlossary:
  case UVLType::rollTable:
  case UVLType::informationTable:
  case UVLType::scrollableImage:
  case UVLType::simpleText:
  case UVLType::pdfLocation:
  case UVLType::compendiumGroup:
    return true;
  }
  platform::foundation::unreachable("a content kind without an action row");
}

// The set plugged in for the kinds that have their own; none for the kinds that only offer their
// connections.
const ContentCardActionSets::SetUp* ownActionSet(UVLType type) {
  // The result points into the shared sets, which last as long as the program, so it stays valid
  // after the return. It is non-null for a kind with its own set even when nothing is plugged in
  // there; callers must test the function as well as the pointer.
  const ContentCardActionSets& sets = ContentCardActionSets::shared();
  switch (type.value()) {
  case UVLType::classObject:
    return &sets.classActions;
  case UVLType::race:
    return &sets.raceActions;
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::magicItem:
    return &sets.equipmentActions;
  case UVLType::subclass:
    return &sets.subclassActions;
  case UVLType::monster:
    return &sets.monsterActions;
  case UVLType::background:
  case UVLType::spell:
  case UVLType::feature:
  case UVLType::subrace:
  case UVLType::selectionGroup:
  case UVLType::eldritchInvocation:
  case UVLType::language:
  case UVLType::deity:
  case UVLType::dropdownGlossary:
  case UVLType::rollTable:
  case UVLType::informationTable:
  case UVLType::scrollableImage:
  case UVLType::simpleText:
  case UVLType::pdfLocation:
  case UVLType::compendiumGroup:
    return nullptr;
  }
  platform::foundation::unreachable("a content kind without an action row");
}

void setConnectionsActions(const UVLObjectPtr& object, CardPresenter presenter, CardCompletion completion,
                           QuorinCardAlert& card) {
  // Without connections the card gets no buttons at all, not even dismiss.
  if (object->connections().empty()) return;
  card.setButton({QuorinCardActions::fourSquare, QuorinCardActions::dismiss},
                 [object, presenter = std::move(presenter),
                  completion = std::move(completion)](const QuorinCardActions& action) {
                   // The handler is looked up at the tap, not when the card is made, so one
                   // plugged in meanwhile is used. The test is needed because calling an empty
                   // std::function throws. The completion is passed on even when empty, so the
                   // handler has to check it before calling it.
                   const auto& handler = ContentCardActionSets::shared().connections;
                   if (handler) handler(action, completion, object, presenter);
                 });
}

// For fillers that take the whole card. No colour or reset is applied here, unlike in builtWith,
// so the filler has to see to both itself.
template <class Value, class Fill>
std::unique_ptr<QuorinCardAlert> filledWith(const Value& value, Fill fill) {
  auto card = windowSizedCard();
  fill(*card->view, value);
  return card;
}

// For fillers that write one layout. fillWithBuilder sets the colour, resets the extras and runs
// the builder on both layouts with a copy of the value, so the caller's value may go away once
// this returns.
template <class Value>
std::unique_ptr<QuorinCardAlert> builtWith(const Value& value, Color color, LayoutBuilder<Value> builder) {
  auto card = windowSizedCard();
  fillWithBuilder(*card->view, value, color, builder);
  return card;
}

} // namespace

ContentCardActionSets& ContentCardActionSets::shared() {
  // Created on the first call and kept until the program ends. Callers get a reference, so
  // plugging in a set takes effect for every later lookup.
  static ContentCardActionSets sets;
  return sets;
}

std::unique_ptr<QuorinCardAlert> presentContentDetail(const UVLObjectPtr& object, CardPresenter presenter,
                                                      bool withActions) {
  auto card = QuorinCardAlert::made();
  // A null object still gives a card, empty and without buttons, so the caller has no null result
  // to handle.
  if (object == nullptr) return card;
  // The buttons go on before the content, whether or not the fill then finds a payload. The null
  // completion becomes an empty function, which leaves the tap to the connections list.
  if (withActions) setContentCardActions(object, std::move(presenter), nullptr, *card);
  fillByKind(*card->view, *object);
  return card;
}

void setContentCardActions(const UVLObjectPtr& object, CardPresenter presenter, CardCompletion completion,
                           QuorinCardAlert& card) {
  if (object == nullptr || !cardPresenterHasPayload(*object)) return;
  // A null pointer and an empty set mean different things. A spell has no set of its own and falls
  // through to the connections buttons; a monster whose set is not plugged in returns here with no
  // buttons, even if it has connections.
  if (const ContentCardActionSets::SetUp* own = ownActionSet(object->type)) {
    if (*own) (*own)(object, std::move(presenter), std::move(completion), card);
    return;
  }
  // Moving the arguments again is fine: the branch above returns, so they are moved only once on
  // any path.
  setConnectionsActions(object, std::move(presenter), std::move(completion), card);
}

// The overloads from here to the deity one hand a one-layout builder to builtWith, each with the
// colour it needs.
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLEquipment& equipment) {
  return builtWith(equipment, equipmentColor(equipment), &fillEquipmentCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLClass& classObject) {
  return builtWith(classObject, classObject.color(), &fillClassCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLRace& race) {
  return builtWith(race, race.color(), &fillRaceCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLSubrace& subrace) {
  return builtWith(subrace, subrace.color(), &fillSubraceCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLSubclass& subclass) {
  return builtWith(subclass, subclass.color(), &fillSubclassCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLFeatureContainer& feature) {
  return builtWith(feature, featureCardColor(feature), &fillFeatureCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLDeity& deity) {
  return builtWith(deity, deityCardColor(deity), &fillDeityCard);
}
// From here on the fillers take the whole card, so no colour is passed along.
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLSpell& spell) {
  return filledWith(spell, &fillSpellCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLMonster& monster) {
  return filledWith(monster, &fillMonsterCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLBackground& background) {
  return filledWith(background, &fillBackgroundCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLEldritchInvocation& invocation) {
  return filledWith(invocation, &fillInvocationCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLLanguage& language) {
  return filledWith(language, &fillLanguageCard);
}
std::unique_ptr<QuorinCardAlert> makeCardAlert(const UVLSelectionGroup& selectionGroup) {
  return filledWith(selectionGroup, &fillSelectionGroupCard);
}

std::unique_ptr<QuorinCardAlert> makeCardAlert(const CampaignCharacter& character) {
  // Made without windowFrame, unlike the other overloads, because this card takes its frame from
  // the top-most screen.
  auto card = std::make_unique<QuorinCardAlert>();
  fillCharacterCard(*card->view, character);
  return card;
}

// The values follow the field order of ContentRow. Title, badge and subtitle are all text, so
// swapping two of them would still compile. The object is not const because working out its
// subtitle may store it.
ContentRow searchListRow(UVLObject& object) {
  return {object.name(), object.badgeText(), object.color(), object.subtitle()};
}

// Uses the kind's name instead of the object's own subtitle, so a const object is enough.
ContentRow pickerEntry(const UVLObject& object) {
  return {object.name(), object.badgeText(), object.color(), object.type.proper()};
}

namespace {

// Shared by both list functions, which differ only in the row function they pass. The four lists
// grow together, so index i in each belongs to object i, and an empty input gives four empty
// lists. Objects are dereferenced unchecked: the list must not hold null entries.
template <class Row>
ContentRows rowsOf(const UVLObjectList& objects, Row row) {
  ContentRows rows;
  for (const UVLObjectPtr& object : objects) {
    ContentRow one = row(*object);
    rows.titles.push_back(std::move(one.title));
    rows.badges.push_back(std::move(one.badge));
    rows.colors.push_back(one.color);
    rows.subtitles.push_back(std::move(one.subtitle));
  }
  return rows;
}

} // namespace

// Passing searchListRow means each object in the list may store its subtitle as a side effect;
// pickerEntries leaves the objects unchanged.
ContentRows searchListRows(const UVLObjectList& objects) {
  return rowsOf(objects, &searchListRow);
}
ContentRows pickerEntries(const UVLObjectList& objects) {
  return rowsOf(objects, &pickerEntry);
}

} // namespace velmora
