#pragma once

// Every stored home-made item of one kind, for the lists that merge home-made content with the
// built-in cases, and the built-in subrace references of one home-made race. Tags and subrace
// references come A to Z; backgrounds, equipment, subclasses, races and spells Z to A (callers that
// show them re-sort); eldritch invocations A to Z. A failed fetch writes "error in <operation>()"
// (for the subrace references "error getStdSubracesFrom") and gives an empty list.

#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The stored tags (`QuorinObject` of type "tag").
std::vector<QuorinObject*> getCustomTags();
std::vector<CustomPBackground*> getCustomBackgrounds();
std::vector<CustomPWeapon*> getCustomWeapons();
std::vector<CustomPArmor*> getCustomArmor();
std::vector<CustomPItem*> getCustomItems();
std::vector<CustomPMagicItem*> getCustomMagicItems();
std::vector<CustomPSubclass*> getCustomSubclasses();
std::vector<CustomPClass*> getCustomClasses();
/// The references to built-in subclasses attached to `customClass` (not its home-made subclasses).
std::vector<QuorinObject*> getStdSubclassesFrom(const CustomPClass& customClass);
std::vector<CustomPRace*> getCustomRaces();
std::vector<CustomPSpell*> getCustomSpells();
std::vector<CustomPEldritchInvocation*> getCustomEldritchInvocations();
std::vector<CustomPSubrace*> getCustomSubraces();
/// Languages come A to Z.
std::vector<CustomPLanguage*> getCustomLanguages();
/// The references to built-in subraces attached to `race` (not its home-made subraces).
std::vector<QuorinObject*> getStdSubracesFrom(const CustomPRace& race);
/// The same reads for a caller that answers a failure itself (the store's error, nothing logged),
/// and, for the subrace references, those of every home-made race at once, in the order each race's
/// read gives its own: one read for a whole list.
platform::foundation::Expected<std::vector<CustomPSubclass*>> tryGetCustomSubclasses();
platform::foundation::Expected<std::vector<CustomPSubrace*>> tryGetCustomSubraces();
platform::foundation::Expected<std::vector<QuorinObject*>> tryGetStdSubraceReferences();

/// Every home-made monster by name A to Z (unnamed first); a failed fetch logs "error getting
/// monsters".
std::vector<CustomPMonster*> getCustomMonsters();
/// The same list, handed to `completion` on a later turn of the main queue (never within the call).
void getCustomMonsters(std::function<void(const std::vector<CustomPMonster*>& monsters)> completion);
/// Every home-made selection group by name A to Z; a failed fetch logs "error custom selection
/// group".
std::vector<CustomPSelectionGroup*> getCustomSelectionGroups();
/// The first stored picture named exactly `name`; null when there is none, or when the fetch fails
/// (logged as "error in fetchPicture()").
Picture* fetchPicture(const std::string& name);

/// The content batch shipped with the program: "startUp_batch.quorin" in the program's resource
/// folder (`ResourceFolders::main()`); none when the folder has no such file.
std::optional<std::filesystem::path> getStartUpBatchURL();

} // namespace velmora
