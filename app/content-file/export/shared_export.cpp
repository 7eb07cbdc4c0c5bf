#include "app/content-file/export/shared_export.h"

#include "app/universal/classes/uvl_class.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/names_carried_along.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

bool isInDocuments(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::equivalent(file.parent_path(), platform::foundation::documentsDirectory(), error);
}

bool isSavedOntoItself(const std::filesystem::path& file, const platform::services::ShareResult& result) {
  if (!result.savedCopy) return false;
  std::error_code error;
  return std::filesystem::equivalent(file, *result.savedCopy, error);
}

// The content-file record of a class's weapon proficiencies has a flag for five weapon groups:
// firearm melee weapons are not among them.
std::optional<std::string> firearmMeleeWeaponsLeftBehind(const UVLObjectList& objects) {
  const quorin::VLWeaponCombination firearmMelee{quorin::DnDWeaponComplexity::firearm,
                                                 quorin::DnDWeaponRange::melee};
  const std::vector<std::string> names = namesCarriedAlong(objects, [&firearmMelee](const UVLObject& object) {
    if (object.type != UVLType::classObject || !object.isCustom() || !object.uvlClass) return false;
    const auto weapons = object.uvlClass->weaponProficiencyEffect();
    return weapons &&
           std::ranges::find(weapons->weaponCombinations, firearmMelee) != weapons->weaponCombinations.end();
  });
  if (names.empty()) return std::nullopt;
  return "Content files have no place for firearm melee weapons, so the firearm melee weapon "
         "proficiency of " +
         quorin::joinedText(names, ", ") + " stays behind in VelmoraDM. Everything else is in the file.";
}

} // namespace

std::optional<LeftBehindNote> leftBehindNote(const UVLObjectList& objects) {
  const auto feats = featSelectionsLeftBehind(objects);
  const auto firearms = firearmMeleeWeaponsLeftBehind(objects);
  if (feats && firearms) return LeftBehindNote{"Left Behind", *feats + "\r\n\r\n" + *firearms};
  if (feats) return LeftBehindNote{"Feat Selections", *feats};
  if (firearms) return LeftBehindNote{"Firearm Melee Weapons", *firearms};
  return std::nullopt;
}

void shareExportedFileOnce(const std::filesystem::path& file,
                           const std::function<void(const platform::services::ShareResult&)>& completion) {
  platform::services::ShareSheet(file).present([&](const platform::services::ShareResult& result) {
    platform::foundation::log("activity controller dismissed");
    if (isInDocuments(file) && !isSavedOntoItself(file, result)) {
      platform::foundation::log("dumby file deleted");
      std::error_code error;
      if (!std::filesystem::remove(file, error) || error) platform::foundation::log("failed to remove url");
    }
    if (completion) completion(result);
  });
}

} // namespace velmora
