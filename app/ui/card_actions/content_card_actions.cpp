/*
 * Chooses the buttons of class, subclass, race and magic-item cards and installs the handler that
 * answers them. Each set function inspects the content, gives the card its button list and then a
 * closure that captures by value, because it runs after the function has returned. Class and
 * subclass presses are tried as Tables, then as spells, and what remains goes to
 * `showConnections`; a race goes there directly. Those three pass through `later`, while a magic
 * item's press is handled at once. `installContentCardActions` places all of this in the shared
 * `ContentCardActionSets`.
 */
#include "app/ui/card_actions/content_card_actions.h"

#include "app/ui/card_actions/detail_tables.h"
#include "app/ui/card_actions/monster_card_actions.h"
#include "app/ui/content_alerts/object_selection.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/later.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/monster_spells.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

using quorin::QuorinCardActions;

namespace {

using Actions = std::vector<QuorinCardActions>;

// The title must match the one in `tablesAction` letter for letter; if only one of them changes,
// the button is still shown but no longer opens the picker.
bool isTables(const QuorinCardActions& action) {
  return action.value() == QuorinCardActions::text && action.title() == "Tables";
}

// A null object counts as having no connections, so callers can pass the result of `asObject()`
// unchecked.
bool hasConnections(const UVLObjectPtr& object) {
  return object && !object->connections().empty();
}

/// A read-only list of `objects` under `title`, each row opening its card.
void showList(const UVLObjectList& objects, const std::string& title, const CardPresenter& presenter) {
  auto list = std::make_unique<quorin::VLSearchAlert>();
  presentObjectList(*list, objects, presenter);
  list->set(title);
  // `lock()` gives null once the presenting screen is gone; otherwise the temporary pointer keeps
  // that screen alive until the call returns.
  quorin::VLSearchAlert::present(std::move(list), presenter.lock().get());
}

UVLObjectList spellObjects(const std::vector<UVLSpell>& spells) {
  UVLObjectList objects;
  for (const UVLSpell& spell : spells)
    objects.push_back(spell.asObject());
  return objects;
}

void showClassSpells(const UVLClass& uvlClass, const CardPresenter& presenter) {
  // `matches` takes a list of shared classes, so the class is copied into a list of one; the other
  // three filters stay empty.
  const std::vector<std::shared_ptr<UVLClass>> only{std::make_shared<UVLClass>(uvlClass)};
  std::vector<UVLSpell> spells;
  for (const UVLSpell& spell : allSpells(true, true))
    if (spell.matches(std::nullopt, std::nullopt, std::nullopt, only)) spells.push_back(spell);
  // Stable, so spells of one level stay in name order; a missing level is -1.
  std::ranges::stable_sort(spells, {}, &UVLSpell::level);
  showList(spellObjects(spells), uvlClass.name() + " Spells", presenter);
}

void showSubclassSpells(const UVLSubclass& subclass, const CardPresenter& presenter) {
  std::vector<UVLSpell> spells = subclass.spells();
  // Sorts the local vector, in contrast to the class list, which is filtered from all spells
  // first.
  sortSpellsByLevelAndName(spells);
  showList(spellObjects(spells), subclass.name() + " Spells", presenter);
}

/// The buttons in order, dismiss last; none at all when no button is offered.
Actions withDismiss(Actions actions) {
  // For example, {fourSquare} becomes {fourSquare, dismiss}, while {} stays {}.
  if (!actions.empty()) actions.emplace_back(QuorinCardActions::dismiss);
  return actions;
}

// Each test returns, so one press runs one branch. Dismiss matches neither test and reaches
// `showConnections`, which ignores it. The caller's `completion` replaces the connections list
// only; Tables and spells open their own views even when it is given.
void handleClassCardAction(const QuorinCardActions& action, const UVLClass& uvlClass,
                           const CardCompletion& completion, const CardPresenter& presenter) {
  if (isTables(action)) return showTablePicker(classDetailTables(uvlClass), presenter);
  if (action.value() == QuorinCardActions::spells) return showClassSpells(uvlClass, presenter);
  showConnections(action, completion, uvlClass.asObject(), presenter);
}

void handleSubclassCardAction(const QuorinCardActions& action, const UVLSubclass& subclass,
                              const CardCompletion& completion, const CardPresenter& presenter) {
  if (isTables(action)) return showTablePicker(subclass.detailTables(), presenter);
  if (action.value() == QuorinCardActions::spells) return showSubclassSpells(subclass, presenter);
  showConnections(action, completion, subclass.asObject(), presenter);
}

// What the handler of a magic item needs, gathered before the buttons are chosen. The same two
// lists decide which buttons appear and fill what they open, so a shown button does not lead to an
// empty list.
struct MagicItemCard {
  UVLEquipment equipment;
  UVLFeatureContainerList properties;
  std::vector<DetailTable> tables;
};

void handleMagicItemCardAction(const QuorinCardActions& action, const MagicItemCard& item,
                               const CardCompletion& completion, const CardPresenter& presenter) {
  if (isTables(action)) return showTablePicker(item.tables, presenter);
  // On this card fourSquare stands for the item's properties, so the press is not handed to
  // `showConnections`; dismiss ends here.
  if (action.value() != QuorinCardActions::fourSquare) return;
  if (completion) return completion();
  UVLObjectList properties;
  for (const auto& feature : item.properties)
    properties.push_back(UVLObject::make(feature));
  showList(properties, item.equipment.name() + " Properties", presenter);
}

} // namespace

QuorinCardActions tablesAction() {
  return QuorinCardActions::titled("Tables");
}

void setClassCardActions(const UVLClass& uvlClass, CardPresenter presenter, CardCompletion completion,
                         quorin::QuorinCardAlert& card) {
  Actions actions;
  if (uvlClass.spellTable()) actions.emplace_back(QuorinCardActions::spells);
  if (hasConnections(uvlClass.asObject())) actions.emplace_back(QuorinCardActions::fourSquare);
  // A class always has its level table to open.
  actions.push_back(tablesAction());
  // Tables is already in the list at this point, so `withDismiss` adds dismiss for every class.
  card.setActionButtons(withDismiss(std::move(actions)));
  card.setButton([uvlClass, presenter, completion](const QuorinCardActions& action) {
    // The captures are copied again into the deferred call, which therefore does not depend on the
    // card's handler still existing when it runs.
    later([action, uvlClass, presenter, completion] {
      handleClassCardAction(action, uvlClass, completion, presenter);
    });
  });
}

void setSubclassCardActions(const UVLSubclass& subclass, CardPresenter presenter, CardCompletion completion,
                            quorin::QuorinCardAlert& card) {
  Actions actions;
  // Both conditions count: a built-in subclass gets no spells button even if it has a spell table.
  if (subclass.isCustom && subclass.spellTable()) actions.emplace_back(QuorinCardActions::spells);
  if (hasConnections(subclass.asObject())) actions.emplace_back(QuorinCardActions::fourSquare);
  if (!subclass.detailTables().empty()) actions.push_back(tablesAction());
  // Added outright and not through `withDismiss`, so a subclass with nothing else to offer still
  // shows {dismiss}, where a race would show no buttons.
  actions.emplace_back(QuorinCardActions::dismiss);
  card.setActionButtons(actions);
  card.setButton([subclass, presenter, completion](const QuorinCardActions& action) {
    later([action, subclass, presenter, completion] {
      handleSubclassCardAction(action, subclass, completion, presenter);
    });
  });
}

void setRaceCardActions(const UVLRace& race, CardPresenter presenter, CardCompletion completion,
                        quorin::QuorinCardAlert& card) {
  // Converted once, so the object that decides on the button is also the one whose connections the
  // handler lists.
  const UVLObjectPtr object = race.asObject();
  Actions actions;
  if (hasConnections(object)) actions.emplace_back(QuorinCardActions::fourSquare);
  card.setActionButtons(withDismiss(std::move(actions)));
  card.setButton([object, presenter, completion](const QuorinCardActions& action) {
    later(
        [action, object, presenter, completion] { showConnections(action, completion, object, presenter); });
  });
}

void setEquipmentCardActions(const UVLEquipment& equipment, CardPresenter presenter,
                             CardCompletion completion, quorin::QuorinCardAlert& card) {
  // Returns before touching the card, so other equipment leaves its buttons and handler as they
  // were. The second test also guards the dereferences of `magicItem` below.
  if (equipment.type != quorin::DnDEquipmentType::magicItem || !equipment.magicItem) return;
  MagicItemCard item{equipment, equipment.magicItem->propertyFeatures(),
                     magicItemDetailTables(*equipment.magicItem)};
  Actions actions;
  if (!item.properties.empty()) actions.emplace_back(QuorinCardActions::fourSquare);
  if (!item.tables.empty()) actions.push_back(tablesAction());
  // A magic item's card can always be closed from its row, whatever else it offers.
  actions.emplace_back(QuorinCardActions::dismiss);
  card.setActionButtons(actions);
  // Moves `item` into the handler, so this has to stay after the checks that read its properties
  // and tables.
  card.setButton([item = std::move(item), presenter, completion](const QuorinCardActions& action) {
    handleMagicItemCardAction(action, item, completion, presenter);
  });
}

void showConnections(const QuorinCardActions& action, const CardCompletion& completion,
                     const UVLObjectPtr& object, const CardPresenter& presenter) {
  if (action.value() != QuorinCardActions::fourSquare || !object) return;
  // A given `completion` takes over the press entirely: no connections are gathered and no list is
  // presented.
  if (completion) return completion();
  UVLObjectList items = object->connections();
  // Puts the object ahead of what it leads to: connections {A, B} of a wizard are listed as
  // wizard, A, B.
  items.insert(items.begin(), object);
  auto list = VLSearchUVLObjectAlert::make(presenter, nullptr, items, {}, true);
  list->set(object->name() + " Connections");
  quorin::VLSearchAlert::present(std::move(list), presenter.lock().get());
}

// Each card entry reads `object` without a null check, so callers must pass a real one. An object
// that does not hold the entry's kind of content leaves the card unchanged. Running this again
// only assigns the same functions anew.
void installContentCardActions() {
  ContentCardActionSets& sets = ContentCardActionSets::shared();
  sets.classActions = [](const UVLObjectPtr& object, CardPresenter presenter, CardCompletion completion,
                         quorin::QuorinCardAlert& card) {
    if (object->uvlClass)
      setClassCardActions(*object->uvlClass, std::move(presenter), std::move(completion), card);
  };
  sets.subclassActions = [](const UVLObjectPtr& object, CardPresenter presenter, CardCompletion completion,
                            quorin::QuorinCardAlert& card) {
    if (object->subclass)
      setSubclassCardActions(*object->subclass, std::move(presenter), std::move(completion), card);
  };
  sets.raceActions = [](const UVLObjectPtr& object, CardPresenter presenter, CardCompletion completion,
                        quorin::QuorinCardAlert& card) {
    if (object->race) setRaceCardActions(*object->race, std::move(presenter), std::move(completion), card);
  };
  sets.equipmentActions = [](const UVLObjectPtr& object, CardPresenter presenter, CardCompletion completion,
                             quorin::QuorinCardAlert& card) {
    // The result stays in scope for the whole branch, because the call below takes a reference
    // into it.
    if (const auto equipment = object->equipment())
      setEquipmentCardActions(*equipment, std::move(presenter), std::move(completion), card);
  };
  // The completion is left unnamed and dropped, so one given by a caller has no effect on a
  // monster's card through this entry.
  sets.monsterActions = [](const UVLObjectPtr& object, CardPresenter presenter, CardCompletion,
                           quorin::QuorinCardAlert& card) {
    if (object->monster) presentCardActions(object->monster, std::move(presenter), card);
  };
  sets.connections = showConnections;
}

} // namespace velmora
