/*
 * Resolves the names kept in a stored campaign character to content items. Each kind of content
 * has its own step, which loads the full list of that kind and picks the first item with a
 * matching name. Classes, race and background use the matcher in this file, while spells and
 * equipment go through the lookups of their own lists, which compare names by other rules.
 * connectedContent runs the steps in a fixed order, and that order is the order of the result. The
 * queued variant does the same work at once and only delays the delivery.
 */
#include "app/universal/characters/campaign_character_content.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/characters/campaign_character_summary.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/spells/spell_lists.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

namespace {

std::string characterContentLowered(const std::string& text) {
  return platform::foundation::lowercased(text);
}

// The first item whose name, lower-cased, equals `name` lower-cased (no trimming).
template <class Item>
std::shared_ptr<Item> firstNamed(const std::vector<std::shared_ptr<Item>>& items, const std::string& name) {
  // Null items are passed over, and duplicates are settled by the order of the list. Among
  // backgrounds of the same name this picks the built-in one, because allBackgrounds puts it
  // first.
  const std::string wanted = characterContentLowered(name);
  for (const auto& item : items)
    if (item && characterContentLowered(item->name()) == wanted) return item;
  return nullptr;
}

bool characterContentIsGiven(const std::optional<std::string>& text) {
  return text && !text->empty();
}

// An unset name becomes an empty text and keeps its place, so the result has as many entries as
// the stored list.
std::vector<std::string> storedNames(const std::vector<QuorinObject*>& objects) {
  std::vector<std::string> names;
  for (const QuorinObject* object : objects)
    names.push_back(object->name().value_or(""));
  return names;
}

// The class list is loaded once for all entries, and not at all for a character without classes.
void addClasses(const CampaignCharacter& character, UVLObjectList& objects) {
  const auto entries = getClasses(character);
  if (entries.empty()) return;
  const UVLClass::List classes = UVLClass::allClasses(true, true, false);
  for (const CampaignCharacterClassEntry& entry : entries) {
    const auto found = firstNamed(classes, entry.name);
    // A class that is not found takes its subclass with it, because subclasses are searched only
    // within the class found.
    if (!found) continue;
    objects.push_back(UVLObject::make(found));
    if (!entry.subclass) continue;
    if (const auto subclass = firstNamed(found->subclasses(false), *entry.subclass))
      objects.push_back(UVLObject::make(subclass));
  }
}

// The subrace is looked up among the subraces of the race found. With no race, or one that matches
// nothing, the stored subrace is ignored.
void addRace(const CampaignCharacter& character, UVLObjectList& objects) {
  const auto race = character.race();
  if (!characterContentIsGiven(race)) return;
  const auto found = firstNamed(UVLRace::allRaces(true, true, false), *race);
  if (!found) return;
  objects.push_back(UVLObject::make(found));
  const auto subrace = character.subrace();
  if (!characterContentIsGiven(subrace)) return;
  if (const auto match = firstNamed(found->subraces(false), *subrace))
    objects.push_back(UVLObject::make(match));
}

void addBackground(const CampaignCharacter& character, UVLObjectList& objects) {
  const auto background = character.background();
  if (!characterContentIsGiven(background)) return;
  if (const auto found = firstNamed(UVLBackground::allBackgrounds(true, true, false), *background))
    objects.push_back(UVLObject::make(found));
}

} // namespace

std::vector<quorin::VLMonsterAction> getActions(const CampaignCharacter& character) {
  std::vector<quorin::VLMonsterAction> actions;
  // A stored action that cannot be converted is skipped.
  for (const CustomPMonsterAction* stored : character.actions())
    if (auto action = convert(stored)) actions.push_back(std::move(*action));
  // Names compare by character code, so capitals come before small letters: "Longsword" stands
  // before "bite". Being stable, the sort leaves actions of equal name in their stored order.
  std::ranges::stable_sort(actions, {}, &quorin::VLMonsterAction::name);
  return actions;
}

std::vector<quorin::VLMonsterAction> attackActions(const CampaignCharacter& character) {
  std::vector<quorin::VLMonsterAction> attacks;
  // The sorted list is a temporary that lives until the end of this statement, and the matching
  // actions are copied out of it in order.
  std::ranges::copy_if(getActions(character), std::back_inserter(attacks),
                       [](const quorin::VLMonsterAction& action) { return action.attack().has_value(); });
  return attacks;
}

std::vector<UVLSpell> getSpells(const CampaignCharacter* character) {
  if (character == nullptr) return {};
  return spells(storedNames(character->spells()));
}

std::vector<UVLEquipment> getEquipment(const CampaignCharacter* character) {
  if (character == nullptr) return {};
  const auto names = storedNames(character->equipment());
  // With no stored names the equipment lookup is not called at all.
  if (names.empty()) return {};
  return getEquipmentFrom(names);
}

// Each step only appends, so changing the order of these calls changes the order callers see.
// Something that matches nothing leaves no gap.
UVLObjectList connectedContent(const CampaignCharacter& character) {
  UVLObjectList objects;
  addClasses(character, objects);
  addRace(character, objects);
  addBackground(character, objects);
  for (const UVLEquipment& equipment : getEquipment(&character))
    objects.push_back(UVLObject::make(equipment));
  for (const UVLSpell& spell : getSpells(&character))
    objects.push_back(spell.asObject());
  return objects;
}

// The content is collected while the task is being created, before it is queued. The task
// therefore holds finished objects and no reference to the character, which may change or be
// deleted before the completion runs. The lambda is mutable so that the list can be moved out, and
// an empty completion is skipped.
void getConnectedContent(const CampaignCharacter& character, std::function<void(UVLObjectList)> completion) {
  platform::services::MainQueue::main().async(
      [objects = connectedContent(character), completion = std::move(completion)]() mutable {
        if (completion) completion(std::move(objects));
      });
}

} // namespace velmora
