#pragma once

// Every stored home-made item of one kind, for the lists that merge home-made content with the
// built-in cases, and the built-in subrace references of one home-made race. Tags and subrace
// references come A to Z; backgrounds, weapons, subclasses and races Z to A (callers that show
// them re-sort). A failed fetch writes "error in <operation>()" (for the subrace references "error
// getStdSubracesFrom") and gives an empty list.

#include "app/store/velmora_model.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace velmora {

/// The stored tags (`QuorinObject` of type "tag").
std::vector<QuorinObject*> getCustomTags();
std::vector<CustomPBackground*> getCustomBackgrounds();
std::vector<CustomPWeapon*> getCustomWeapons();
std::vector<CustomPSubclass*> getCustomSubclasses();
std::vector<CustomPRace*> getCustomRaces();
/// The references to built-in subraces attached to `race` (not its home-made subraces).
std::vector<QuorinObject*> getStdSubracesFrom(const CustomPRace& race);

/// The content batch shipped with the program: "startUp_batch.quorin" in the main bundle's
/// resource folder; none when the bundle has no such file.
std::optional<std::filesystem::path> getStartUpBatchURL();

} // namespace velmora
