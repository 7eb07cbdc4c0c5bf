// The special-effect creator's pickers and item cards: the content a choice page offers, what
// it shows as chosen, and where the choice goes in the working values.

#include "app/creators/special_effects/special_effect_picker_options.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"

#include "app/creators/special_effects/equipment_edit_segue.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/object_selection.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/picker_alert_support.h"
#include "app/ui/quorin_school_of_magic_picker_alert.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

using quorin_alert::QuorinAlertButton;
using P = CSEPages;

// Hands the alerts a weak reference, so they don't keep the navigation controller alive. Without a
// controller the host stays empty.
CardPresenter effectCardHost(platform::ui::NavigationController* navigation) {
  CardPresenter host;
  if (navigation != nullptr) host = navigation->weak_from_this();
  return host;
}

// Objects that come out null are dropped, so the result can be shorter than the items and its rows
// need not match their indexes.
template <class Item, class ToObject>
UVLObjectList effectObjectsOf(const std::vector<Item>& items, ToObject toObject) {
  UVLObjectList objects;
  for (const Item& item : items)
    if (auto object = toObject(item)) objects.push_back(std::move(object));
  return objects;
}

} // namespace

// Showing the pickers.

void SpecialEffectsCreationVC::presentObjectPicker(const UVLObjectList& offered,
                                                   const UVLObjectList& selected,
                                                   std::optional<DnDSegue> createNew,
                                                   std::function<void(const UVLObjectList&)> take) {
  // Picker for several choices. The take callback gets the complete new choice rather than a
  // difference, so callers replace their list with it. It runs through laterWhileAlive, which is
  // given the weak self, because the callers' lambdas hold a raw pointer to the creator.
  platform::ui::NavigationController* navigation = navigationController();
  auto alert =
      VLSearchUVLObjectAlert::make(effectCardHost(navigation), selected, offered,
                                   [self = weak_from_this(), take](std::optional<UVLObjectList> chosen) {
                                     // Closing without confirming keeps what was chosen before.
                                     if (!chosen) return;
                                     // A list that is present but empty gets this far and clears
                                     // the earlier choice; only a missing list keeps it.
                                     laterWhileAlive(self, [take, chosen] { take(*chosen); });
                                   });
  if (createNew) {
    // The callback is handed to the very alert it uses, so it holds a plain pointer; the
    // unique_ptr itself is moved into present further down.
    alert->setOption({"Create New"}, [self = weak_from_this(), this, alert = alert.get(), offered, take,
                                      createNew](std::int64_t) {
      // What is on so far stays chosen while the new item is made.
      const auto states = alert->getStates();
      UVLObjectList chosen;
      // States and offered objects are matched by row, so the loop ends at the shorter of the two.
      // With states on, off, on over four objects, rows 0 and 2 are taken and the fourth is never
      // read. An unset state counts as off.
      for (std::size_t row = 0; row < states.size() && row < offered.size(); ++row)
        if (states[row].value_or(false)) chosen.push_back(offered[row]);
      // The states have been read by now, and nothing after the dismissal needs the alert.
      alert->cleanDismiss();
      laterWhileAlive(self, [this, take, chosen, createNew] {
        // Stored before the child creator opens, so the working values already hold the choice by
        // then.
        take(chosen);
        openChild(*createNew, nullptr);
      });
    });
  }
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

void SpecialEffectsCreationVC::presentSinglePicker(const UVLObjectList& offered, const UVLObjectPtr& selected,
                                                   std::optional<DnDSegue> createNew,
                                                   std::function<void(const UVLObjectPtr&)> take) {
  // Picker for one choice. The take callback must cope with null, and each caller decides what
  // that means: the free feature and the damage weapon are cleared, while the selection group
  // stays as it is.
  platform::ui::NavigationController* navigation = navigationController();
  auto alert = VLSearchUVLObjectAlert::make(
      effectCardHost(navigation), selected, offered,
      [self = weak_from_this(), take](const UVLObjectPtr& chosen) {
        laterWhileAlive(self, [take, chosen] { take(chosen); });
      },
      true);
  // "Create New" opens the creator whatever the kind; a kind without one only closes the list.
  alert->setOption({"Create New"},
                   [self = weak_from_this(), this, alert = alert.get(), createNew](std::int64_t) {
                     // This path doesn't call take, so the value chosen earlier stays, whatever
                     // row was marked in the list.
                     alert->cleanDismiss();
                     laterWhileAlive(self, [this, createNew] {
                       if (createNew) openChild(*createNew, nullptr);
                     });
                   });
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

// The pickers of the pages.

void SpecialEffectsCreationVC::selectLanguages() {
  // The languages arrive through a callback, by which time the creator may be gone. That is why
  // the weak self travels along and the raw pointer is used only within laterWhileAlive. The other
  // loading pickers follow the same pattern.
  UVLLanguage::getAllLanguages([self = weak_from_this(), this](std::vector<UVLLanguage> all) {
    laterWhileAlive(self, [this, all = std::move(all)] {
      const auto toObject = [](const UVLLanguage& language) { return language.asObject(); };
      // The current languages are read after loading, so the rows marked as chosen reflect the
      // values at this moment and not those when loading began.
      presentObjectPicker(effectObjectsOf(all, toObject), effectObjectsOf(values.languages, toObject),
                          DnDSegue::toCreateLanguageFromCreateSpecialEffect,
                          [this](const UVLObjectList& chosen) {
                            // The confirmed choice replaces the list as a whole. Anything unmarked
                            // is gone, and objects that carry no language are skipped.
                            values.languages.clear();
                            for (const UVLObjectPtr& object : chosen)
                              if (object && object->language) values.languages.push_back(*object->language);
                            refreshRows(P::languages);
                            changed();
                          });
    });
  });
}

void SpecialEffectsCreationVC::selectFreeFeature() {
  UVLFeatureContainer::getAllFeatures(true, [self = weak_from_this(),
                                             this](const UVLFeatureContainerList& all) {
    laterWhileAlive(self, [this, all] {
      // Base level and level are read once the features are there, so a change made during loading
      // still counts.
      const auto offered = freeFeatureOptions(all, values.baseLevel, values.level);
      const auto toObject = [](const std::shared_ptr<UVLFeatureContainer>& feature) {
        return feature->asObject();
      };
      presentSinglePicker(
          effectObjectsOf(offered, toObject), values.freeFeature ? values.freeFeature->asObject() : nullptr,
          DnDSegue::toCreateFeatureFromCreateSpecialEffect, [this](const UVLObjectPtr& chosen) {
            // A null choice removes the free feature.
            values.freeFeature = chosen ? chosen->feature : nullptr;
            // This page holds one value and not a list, hence refreshCard where the list pages
            // call refreshRows.
            refreshCard(P::features);
            changed();
          });
    });
  });
}

void SpecialEffectsCreationVC::selectSelectionGroup() {
  UVLSelectionGroup::getAllSelectionGroups(
      true, true, [self = weak_from_this(), this](const UVLSelectionGroup::List& all) {
        laterWhileAlive(self, [this, all] {
          // The load may bring built-in groups too, but the filter lets through only custom ones
          // whose type equals the chosen group type.
          const auto offered = selectionGroupsMatchingGroupType(all, values.groupType);
          const auto toObject = [](const std::shared_ptr<UVLSelectionGroup>& group) {
            // The group goes into the same field that the callback below reads it back from.
            auto object = std::make_shared<UVLObject>(UVLType::selectionGroup);
            object->selectionGroup = group;
            return object;
          };
          // The null selection means that no row starts as chosen, even if a group is already set.
          presentSinglePicker(effectObjectsOf(offered, toObject), nullptr,
                              DnDSegue::toCreateSelectionGroupFromCreateSpecialEffect,
                              [this](const UVLObjectPtr& chosen) {
                                // Without a group the earlier one is kept, unlike the free
                                // feature, where null clears the value.
                                if (!chosen || !chosen->selectionGroup) return;
                                values.selectionGroup = chosen->selectionGroup;
                                refreshCard(P::selectionGroup);
                                changed();
                              });
        });
      });
}

void SpecialEffectsCreationVC::presentSelection(const UVLObjectList& offered, const UVLObjectList& selected,
                                                const std::optional<std::string>& title,
                                                std::function<void(const UVLObjectList&)> take) {
  // Picker for several choices without a "Create New" entry, shared by races, subraces and casting
  // classes. The bare alert is filled in place by presentObjectSelection and then shown.
  auto alert = std::make_unique<quorin::VLSearchAlert>();
  presentObjectSelection(*alert, effectCardHost(navigationController()), 0, offered, selected,
                         std::move(take));
  // Set after the alert has been filled, so a given title has the last word. Races and subraces
  // pass none.
  if (title) alert->set(*title);
  // Its host owns it once shown.
  quorin::VLSearchAlert::present(std::move(alert), navigationController());
}

namespace {

/// The payloads `field` of the chosen objects, in order; objects without one are left out.
template <class Payload>
std::vector<std::shared_ptr<Payload>> effectPayloadsOf(const UVLObjectList& chosen,
                                                       std::shared_ptr<Payload> UVLObject::*field) {
  // The pointer to member picks the payload to collect. With the race field, a chosen race, a null
  // entry and a subrace object without a race give a list of one. The results share ownership with
  // the objects and are not copies of the payloads.
  std::vector<std::shared_ptr<Payload>> payloads;
  for (const UVLObjectPtr& object : chosen)
    if (object && (*object).*field) payloads.push_back((*object).*field);
  return payloads;
}

} // namespace

void SpecialEffectsCreationVC::selectRaces() {
  UVLRace::getAllRaces(
      true, true, false, [self = weak_from_this(), this](std::vector<std::shared_ptr<UVLRace>> all) {
        laterWhileAlive(self, [this, all = std::move(all)] {
          const auto toObject = [](const std::shared_ptr<UVLRace>& race) { return UVLObject::make(race); };
          presentSelection(effectObjectsOf(all, toObject), effectObjectsOf(values.races, toObject),
                           std::nullopt, [this](const UVLObjectList& chosen) {
                             // Replaces the list as a whole, so confirming with nothing marked
                             // leaves no races.
                             values.races = effectPayloadsOf(chosen, &UVLObject::race);
                             refreshRows(P::race);
                             changed();
                           });
        });
      });
}

void SpecialEffectsCreationVC::selectSubraces() {
  UVLSubrace::getAllSubraces([self = weak_from_this(), this](std::vector<std::shared_ptr<UVLSubrace>> all) {
    laterWhileAlive(self, [this, all = std::move(all)] {
      const auto toObject = [](const std::shared_ptr<UVLSubrace>& subrace) {
        return UVLObject::make(subrace);
      };
      presentSelection(effectObjectsOf(all, toObject), effectObjectsOf(values.subraces, toObject),
                       std::nullopt, [this](const UVLObjectList& chosen) {
                         // As with the races, the new list takes the place of the old one and may
                         // be empty.
                         values.subraces = effectPayloadsOf(chosen, &UVLObject::subrace);
                         refreshRows(P::subrace);
                         changed();
                       });
    });
  });
}

void SpecialEffectsCreationVC::selectCasters() {
  UVLClass::getAllClasses(true, true, false, [self = weak_from_this(), this](const UVLClass::List& all) {
    laterWhileAlive(self, [this, all] {
      const auto toObject = [](const std::shared_ptr<UVLClass>& uvlClass) {
        return UVLObject::make(uvlClass);
      };
      // Only the offered classes are narrowed to those with a spell table; the chosen ones are
      // passed on as the values hold them.
      presentSelection(effectObjectsOf(casterOptions(all), toObject),
                       effectObjectsOf(values.casters, toObject), "Classes That Know",
                       [this](const UVLObjectList& chosen) {
                         values.casters = effectPayloadsOf(chosen, &UVLObject::uvlClass);
                         // Classes, schools and spell levels are all part of the standard spell
                         // list, so their three pickers refresh that one page.
                         refreshRows(P::standardSpellList);
                         changed();
                       });
    });
  });
}

void SpecialEffectsCreationVC::selectSchools() {
  // Every school is on offer and the current ones go in as the starting choice. What comes back
  // replaces them as a whole.
  quorin_alert::QuorinAlert::present(
      QuorinSchoolOfMagicPickerAlert::make(values.schools, quorin::DnDSpellSchools::allCases(),
                                           [self = weak_from_this(), this](const auto& schools) {
                                             laterWhileAlive(self, [this, schools] {
                                               values.schools = schools;
                                               refreshRows(P::standardSpellList);
                                               changed();
                                             });
                                           }),
      navigationController());
}

void SpecialEffectsCreationVC::selectSpellLevels() {
  auto alert = quorin_alert::QuorinAlert::choice("Spell Level", "What spell levels can you choose from?");
  // The cantrip label is placed up front, so level 0 adds a state below but no label. Both lists
  // end with ten entries, and the row number is the level.
  std::vector<std::string> rows{"Cantrip"};
  std::vector<bool> active;
  for (std::int64_t level = 0; level <= 9; ++level) {
    if (level > 0) rows.push_back(std::to_string(level));
    // With levels 0 and 3 chosen, rows 0 and 3 start as on and the other eight as off.
    active.push_back(std::ranges::find(values.spellLevels, level) != values.spellLevels.end());
  }
  alert->setButtonList(rows, std::nullopt);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  picker_alerts::allowTogglingEach(*alert, std::ssize(rows));
  alert->setButtonList(active);
  // A press on a row must only switch that row. The alert stays open for further presses until the
  // close button, set up below, confirms them all.
  alert->dismissOnButtonPressed = false;
  alert->performDismissActions = true;
  // The function type is spelled out because setButtonList also takes labels and states, and this
  // names the overload for the result.
  alert->setButtonList(std::function<void(std::optional<std::vector<std::int64_t>>)>(
      [self = weak_from_this(), this](std::optional<std::vector<std::int64_t>> counts) {
        laterWhileAlive(self, [this, counts] {
          // Counts above 0 become levels: 1, 0, 0, 1 and six zeros give levels 0 and 3. A missing
          // result becomes an empty list, which fails the length check in spellLevelsFromCounts
          // and leaves no levels.
          values.spellLevels = spellLevelsFromCounts(counts.value_or(std::vector<std::int64_t>{}));
          refreshRows(P::standardSpellList);
          changed();
        });
      }));
  picker_alerts::confirmWithCloseButton(*alert);
  quorin_alert::QuorinAlert::present(std::move(alert), navigationController());
}

void SpecialEffectsCreationVC::selectCustomSpells() {
  const auto toObject = [](const UVLSpell& spell) { return spell.asObject(); };
  // The spells are returned directly and not through a callback, so the picker opens without a
  // loading step.
  presentObjectPicker(effectObjectsOf(allSpells(true, true), toObject),
                      effectObjectsOf(values.customSpells, toObject),
                      DnDSegue::toCreateSpellFromCreateSpecialEffect, [this](const UVLObjectList& chosen) {
                        // The new choice replaces the old list. Each spell is stored by value, and
                        // objects without one are skipped.
                        values.customSpells.clear();
                        for (const UVLObjectPtr& object : chosen)
                          if (object && object->spell) values.customSpells.push_back(*object->spell);
                        refreshRows(P::customSpellList);
                        changed();
                      });
}

void SpecialEffectsCreationVC::selectEquipment() {
  // Checked before anything is loaded. An effect that replaces damage is tied to one weapon, so
  // once a weapon is listed the picker stays shut; with an empty list it opens.
  if (isKind(CFPages::damage) && values.doesReplace && !values.equipment.empty()) {
    informCreator(navigationController(), "Oops", "You can only replace the damage of one weapon at a time.");
    return;
  }
  // The review page stands in for a kind that isn't set. It has no case in effectEquipmentKinds,
  // so no equipment is offered and no creator is named.
  const EffectEquipmentKinds kinds = effectEquipmentKinds(values.kind.value_or(CFPages::review));
  getAllEquipment(
      kinds.weapons, kinds.armor, kinds.tools, false,
      [self = weak_from_this(), this, kinds](std::vector<UVLEquipment> all) {
        laterWhileAlive(self, [this, kinds, all = std::move(all)] {
          const auto toObject = [](const UVLEquipment& piece) { return UVLObject::make(piece); };
          // The flags have already narrowed the load, but items still need the second filter,
          // which keeps tools alone.
          const UVLObjectList offered = effectObjectsOf(effectEquipmentOptions(all, kinds), toObject);
          // Damage takes a single weapon, so it gets the picker for one choice with the first
          // piece marked. The return ends the callback here; otherwise the picker for several
          // would open as well.
          if (isKind(CFPages::damage)) {
            const UVLObjectPtr first =
                values.equipment.empty() ? nullptr : toObject(values.equipment.front());
            return presentSinglePicker(offered, first, kinds.createNew, [this](const UVLObjectPtr& chosen) {
              // Emptied before the choice is looked at, so the list ends with one piece at most
              // and a null choice leaves none.
              values.equipment.clear();
              if (chosen)
                if (auto piece = chosen->equipment()) values.equipment.push_back(*piece);
              refreshRows(P::customEquipmentList);
              changed();
            });
          }
          presentObjectPicker(offered, effectObjectsOf(values.equipment, toObject), kinds.createNew,
                              [this](const UVLObjectList& chosen) {
                                // The other kinds may name several pieces, so every chosen object
                                // that yields equipment is kept, in the order received.
                                values.equipment.clear();
                                for (const UVLObjectPtr& object : chosen)
                                  if (auto piece = object ? object->equipment() : std::nullopt)
                                    values.equipment.push_back(*piece);
                                refreshRows(P::customEquipmentList);
                                changed();
                              });
        });
      });
}

void SpecialEffectsCreationVC::selectFeats() {
  // Names, states and letters are filled in the order of this list, so a row number in the alert
  // is also an index into it. The callbacks capture their own copy, which keeps that match after
  // this method has returned.
  const std::vector<UVLFeat> feats = UVLFeat::allFeats();
  std::vector<std::string> names;
  quorin::VLSearchAlert::States states;
  for (const UVLFeat& feat : feats) {
    names.push_back(feat.name());
    // Feats are matched by normalized name and not as whole values, so two feats that share such a
    // name would both start as on.
    const bool chosen = std::ranges::any_of(values.feats, [&feat](const UVLFeat& other) {
      return other.normalizedName() == feat.normalizedName();
    });
    states.emplace_back(chosen);
  }
  auto alert = std::make_unique<quorin::VLSearchAlert>(
      names, states, std::vector<std::string>(names.size(), "F"), std::nullopt);
  alert->setCanSelectMultiple(true);
  alert->setBaseColor(kCreationColor);
  alert->set("Search (" + std::to_string(feats.size()) + ")");
  alert->setDetailCompletion([self = weak_from_this(), this, feats](std::int64_t row) {
    // The check comes before the cast, since -1 cast to an unsigned size would become a huge
    // index.
    if (row < 0 || row >= std::ssize(feats)) return;
    const UVLFeat& feat = feats[static_cast<std::size_t>(row)];
    platform::foundation::log("show details for " + feat.name());
    laterWhileAlive(self, [this, feat] {
      // The feat is wrapped in a feature container to get its card, in the same way as showRowCard
      // does it.
      const UVLFeatureContainer container(quorin::DnDFeatureType::feat, feat.isCustom, feat.customFeat,
                                          std::nullopt, feat.feat);
      quorin::QuorinCardAlert::present(makeCardAlert(container), navigationController());
    });
  });
  alert->setStatesCompletion([self = weak_from_this(), this, feats](const std::vector<bool>& on) {
    laterWhileAlive(self, [this, feats, on] {
      // States of another length can't be matched to the feats. The earlier choice then stays and
      // only a log line is written.
      if (on.size() != feats.size()) return platform::foundation::log("mapBools Array");
      std::vector<UVLFeat> chosen;
      for (std::size_t row = 0; row < on.size(); ++row)
        if (on[row]) chosen.push_back(feats[row]);
      // Sorts by name whatever order the source list had; feats with equal names keep their order
      // from it.
      std::ranges::stable_sort(chosen, {}, &UVLFeat::name);
      values.feats = std::move(chosen);
      refreshRows(P::customFeatsList);
      changed();
    });
  });
  quorin::VLSearchAlert::present(std::move(alert), navigationController());
}

void SpecialEffectsCreationVC::editDice(std::optional<std::size_t> index) {
  // No index means a new roll. An index past the end is ignored before the list is read.
  if (index && *index >= values.dice.size()) return;
  const std::shared_ptr<quorin::VLDiceRoll> editing = index ? values.dice[*index] : nullptr;
  auto picker = QuorinDicePickerAlert::make(
      navigationController(), editing, true, false,
      [self = weak_from_this(), this, index](std::shared_ptr<quorin::VLDiceRoll> roll) {
        laterWhileAlive(self, [this, index, roll] {
          if (!roll) return;
          // Checked again because the list may have changed while the picker was open. If index 2
          // was edited and only two rolls remain, the result is added at the end and not written
          // out of range.
          if (index && *index < values.dice.size()) {
            values.dice[*index] = roll;
          } else {
            values.dice.push_back(roll);
          }
          refreshRows(P::dice);
          changed();
        });
      });
  // Set while this method still owns the picker, which the next line gives away.
  picker->allowZeroDice = false;
  quorin_alert::QuorinAlert::present(std::move(picker), navigationController());
}

void SpecialEffectsCreationVC::askClear(CSEPages page) {
  // Run on the spot to choose the wording; pages other than dice and feats share the general
  // question.
  const auto question = [page]() -> std::string {
    if (page == P::dice) return "Are you sure you want to clear this dice list?";
    if (page == P::customFeatsList) return "Are you sure you want to clear this feat list?";
    return "Are you sure you want to clear this  list?";
  }();
  askCreator(navigationController(), "Clear", question, "No", "Yes",
             [self = weak_from_this(), this, page](QuorinAlertButton button) {
               // The right button is "Yes", and any other answer leaves the list alone. The weak
               // self is tested first because the lines below reach the creator through a raw
               // pointer.
               if (self.expired() || button != QuorinAlertButton::doubleTextRight) return;
               if (page == P::dice) values.dice.clear();
               if (page == P::race) values.races.clear();
               if (page == P::subrace) values.subraces.clear();
               if (page == P::customFeatsList) values.feats.clear();
               // Reached for every confirmed page, including one that matches none of the four
               // lists above; that page is redrawn with its list unchanged.
               refreshRows(page);
               changed();
             });
}

// The cards of the list rows.

void SpecialEffectsCreationVC::showItemCard(std::unique_ptr<quorin::QuorinCardAlert> card,
                                            std::optional<DnDSegue> edit, UVLObjectPtr target,
                                            std::function<void()> trash) {
  // Dismiss is on every card, while the other buttons depend on what the caller passes. A custom
  // spell gets dismiss and "Edit", a built-in one only dismiss, and a race dismiss and trash.
  std::vector<quorin::QuorinCardActions> actions{quorin::QuorinCardActions::dismiss};
  if (edit) actions.push_back(quorin::QuorinCardActions::titled("Edit"));
  if (trash) actions.push_back(quorin::QuorinCardActions::trash);
  card->setActionButtons(actions);
  // The card is moved into present below, and the callback runs later. A QPointer becomes null
  // once the card is destroyed, so the callback can test it before dismissing.
  QPointer<quorin::QuorinCardAlert> shown = card.get();
  card->setButton(
      [self = weak_from_this(), this, edit, target, trash, shown](const quorin::QuorinCardActions& action) {
        laterWhileAlive(self, [this, action, edit, target, trash, shown] {
          // "Edit" is a titled button and comes back as a text action. Each test also asks for the
          // matching segue or callback, so neither an empty segue is dereferenced nor an empty
          // function called further down.
          const bool editing = action.value() == quorin::QuorinCardActions::text && edit;
          const bool trashing = action.value() == quorin::QuorinCardActions::trash && trash;
          if (!editing && !trashing) return;
          // The card goes first, before the row it shows is removed or the child creator opens.
          if (shown) shown->dismiss();
          if (trashing) return trash();
          openChild(*edit, target);
        });
      });
  quorin::QuorinCardAlert::present(std::move(card), navigationController());
}

void SpecialEffectsCreationVC::showRowCard(CSEPages page, std::int64_t index) {
  // Tested before the cast to an unsigned type. An index past the end needs no test of its own: it
  // fails the size check of its page, and no card is shown.
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  // Built-in content gets no segue, which showItemCard takes as a card without "Edit".
  const auto homeMade = [](bool isCustom, DnDSegue segue) {
    return isCustom ? std::optional(segue) : std::nullopt;
  };
  if (page == P::languages && at < values.languages.size()) {
    const UVLLanguage& language = values.languages[at];
    return showItemCard(makeCardAlert(language),
                        homeMade(language.isCustom, DnDSegue::toCreateLanguageFromCreateSpecialEffect),
                        language.asObject(), {});
  }
  if (page == P::customSpellList && at < values.customSpells.size()) {
    const UVLSpell& spell = values.customSpells[at];
    return showItemCard(makeCardAlert(spell),
                        homeMade(spell.isCustom, DnDSegue::toCreateSpellFromCreateSpecialEffect),
                        spell.asObject(), {});
  }
  if (page == P::customEquipmentList && at < values.equipment.size()) {
    const UVLEquipment& piece = values.equipment[at];
    // Equipment leaves the choice of the edit segue to equipmentEditSegue, as weapons, armor and
    // items each have their own creator.
    return showItemCard(makeCardAlert(piece), equipmentEditSegue(piece), UVLObject::make(piece), {});
  }
  if (page == P::customFeatsList && at < values.feats.size()) {
    const UVLFeat& feat = values.feats[at];
    auto container = std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::feat, feat.isCustom,
                                                           feat.customFeat, std::nullopt, feat.feat);
    return showItemCard(makeCardAlert(*container),
                        homeMade(feat.isCustom, DnDSegue::toCreateFeatFromCreateSpecialEffect),
                        container->asObject(), {});
  }
  // Builds the trash callback for a list of shared pointers. The item is captured by value,
  // because its index may belong to another entry by the time the button is pressed. The list is
  // captured by reference to the creator's own member, so the callback must run only while the
  // creator exists, which is why showItemCard goes through laterWhileAlive.
  const auto removing = [this, page](auto& list, const auto& item) {
    return [this, page, &list, item] {
      // Looks for the same pointer again. If the entry has already left the list, nothing is
      // erased or refreshed.
      const auto found = std::ranges::find(list, item);
      if (found == list.end()) return;
      list.erase(found);
      refreshRows(page);
      changed();
    };
  };
  // Entries can be null, so the pointer is tested before the card is built from it. Races and
  // subraces get no edit segue, but they are the rows that can be removed from their card.
  if (page == P::race && at < values.races.size() && values.races[at])
    return showItemCard(makeCardAlert(*values.races[at]), std::nullopt, nullptr,
                        removing(values.races, values.races[at]));
  if (page == P::subrace && at < values.subraces.size() && values.subraces[at])
    return showItemCard(makeCardAlert(*values.subraces[at]), std::nullopt, nullptr,
                        removing(values.subraces, values.subraces[at]));
}

} // namespace velmora
