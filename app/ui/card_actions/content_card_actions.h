#pragma once

// The action buttons of class, subclass, race and magic-item cards, and what each button opens:
// spell and property lists, the tables, and the connections list that leads from card to card.
// The button set is decided once, when the card is made.

#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/races/uvl_race.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"

namespace velmora {

/// The titled button that opens a card's tables.
quorin::QuorinCardActions tablesAction();

/// [spells when it casts], [fourSquare when it has connections], [Tables], dismiss. The tables
/// always hold the class's level table, so every class offers them.
void setClassCardActions(const UVLClass& uvlClass, CardPresenter presenter, CardCompletion completion,
                         quorin::QuorinCardAlert& card);
/// [spells for a home-made subclass with a spell table], [fourSquare], [Tables when it has
/// tables], dismiss.
void setSubclassCardActions(const UVLSubclass& subclass, CardPresenter presenter, CardCompletion completion,
                            quorin::QuorinCardAlert& card);
/// fourSquare and dismiss when the race has connections, else no buttons.
void setRaceCardActions(const UVLRace& race, CardPresenter presenter, CardCompletion completion,
                        quorin::QuorinCardAlert& card);
/// A magic item: [fourSquare for its properties], [Tables], dismiss. Other equipment: nothing.
void setEquipmentCardActions(const UVLEquipment& equipment, CardPresenter presenter,
                             CardCompletion completion, quorin::QuorinCardAlert& card);

/// fourSquare: `completion` when given, else the list of the item and its connections, whose rows
/// open their own cards. Any other action does nothing.
void showConnections(const quorin::QuorinCardActions& action, const CardCompletion& completion,
                     const UVLObjectPtr& object, const CardPresenter& presenter);

/// Plugs these sets, the monster's and the connections into the card dispatch.
void installContentCardActions();

} // namespace velmora
