/*
 * Shares an exported file and clears it from the documents folder afterwards, and builds the note
 * on what the file could not hold. For the note, a LeftBehindLook walks the objects with a cursor
 * and collects names in two lists, which are turned into text once all are seen. The walk runs
 * either in one go or in timed shares over several main-queue turns, with its state kept in a
 * shared run between them. Both ways end in the same `note()`.
 */
#include "app/content-file/export/shared_export.h"

#include "app/universal/classes/uvl_class.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/names_carried_along.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// True only for a file directly in the folder, not in a subfolder. The paths are compared by what
// they lead to, not by spelling, and an error counts as false, which leaves the file in place.
bool isInDocuments(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::equivalent(file.parent_path(), platform::foundation::documentsDirectory(), error);
}

// Two spellings of one path count as the same file. Without a saved copy, or on an error, the
// answer is false.
bool isSavedOntoItself(const std::filesystem::path& file, const platform::services::ShareResult& result) {
  if (!result.savedCopy) return false;
  std::error_code error;
  return std::filesystem::equivalent(file, *result.savedCopy, error);
}

// The content-file record of a class's weapon proficiencies has a flag for five weapon groups:
// firearm melee weapons are not among them.
bool leavesFirearmMeleeWeaponsBehind(const UVLObject& object) {
  // Both halves must match, so a class proficient only with ranged firearms is not noted.
  const quorin::VLWeaponCombination firearmMelee{quorin::DnDWeaponComplexity::firearm,
                                                 quorin::DnDWeaponRange::melee};
  if (object.type != UVLType::classObject || !object.isCustom() || !object.uvlClass) return false;
  const auto weapons = object.uvlClass->weaponProficiencyEffect();
  return weapons &&
         std::ranges::find(weapons->weaponCombinations, firearmMelee) != weapons->weaponCombinations.end();
}

// No names give no text, and `note()` picks its title by which texts exist.
std::optional<std::string> firearmMeleeWeaponsLeftBehindBy(const std::vector<std::string>& names) {
  if (names.empty()) return std::nullopt;
  return "Content files have no place for firearm melee weapons, so the firearm melee weapon "
         "proficiency of " +
         quorin::joinedText(names, ", ") + " stays behind in VelmoraDM. Everything else is in the file.";
}

/// The looking's share of one main-queue turn: the share work beside the user may take.
constexpr auto kLookingTurn = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(platform::services::BesideTurn::kShareSeconds));

// The objects and what each carries along (one level of its dependencies, as a batch follows it),
// looked at once for everything that stays behind: the dependencies are read once per object.
class LeftBehindLook {
public:
  explicit LeftBehindLook(UVLObjectList objects) : objects_(std::move(objects)) {}

  /// Looks at the next objects until `budget` has passed (at least one); true once all are seen.
  bool lookFor(std::chrono::steady_clock::duration budget) {
    // The clock is read only between objects, so one slow object can overrun the budget, and a
    // budget of zero still looks at one.
    const auto end = std::chrono::steady_clock::now() + budget;
    do {
      // Covers an empty list, and a call made after the last object was seen.
      if (next_ == objects_.size()) return true;
      lookAt(objects_[next_++]);
    } while (std::chrono::steady_clock::now() < end);
    // With three objects and the time running out during the third, `next_` is 3 and the answer is
    // true, which saves an empty turn.
    return next_ == objects_.size();
  }
  void lookAtAll() {
    while (next_ < objects_.size())
      lookAt(objects_[next_++]);
  }

  // Complete only once every object has been looked at; before that it tells of the part seen so
  // far.
  std::optional<LeftBehindNote> note() const {
    const auto feats = featSelectionsLeftBehindBy(featNames_);
    const auto firearms = firearmMeleeWeaponsLeftBehindBy(firearmNames_);
    if (feats && firearms) return LeftBehindNote{"Left Behind", *feats + "\r\n\r\n" + *firearms};
    if (feats) return LeftBehindNote{"Feat Selections", *feats};
    if (firearms) return LeftBehindNote{"Firearm Melee Weapons", *firearms};
    return std::nullopt;
  }

private:
  // Keeps the order of first sight. Objects are told apart by name alone, so two with the same
  // name are listed once.
  static void noteOnce(std::vector<std::string>& names, const UVLObject& object) {
    std::string name = object.name();
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }

  // The two checks are independent: one class can land in both lists.
  void note(const UVLObject& object) {
    if (leavesFeatSelectionsBehind(object)) noteOnce(featNames_, object);
    if (leavesFirearmMeleeWeaponsBehind(object)) noteOnce(firearmNames_, object);
  }

  void lookAt(const UVLObjectPtr& object) {
    if (object) visitCarriedAlong(*object, [this](const UVLObject& carried) { note(carried); });
  }

  UVLObjectList objects_;
  // Everything before this index has been looked at. It only grows, and stops at the size of the
  // list.
  std::size_t next_ = 0;
  std::vector<std::string> featNames_;
  std::vector<std::string> firearmNames_;
};

struct LeftBehindBeside {
  LeftBehindLook look;
  std::weak_ptr<const void> owner;
  std::function<void(std::optional<LeftBehindNote>)> noted;
};

// The first share runs inside the caller's own call, so a short list has `noted` called before
// `noteLeftBehindBeside` returns. The owner is checked at the start of every turn.
void continueLooking(const std::shared_ptr<LeftBehindBeside>& run) {
  if (run->owner.expired()) return; // the screen that asked is gone, and its objects may be too
  if (!run->look.lookFor(kLookingTurn)) {
    // The queued task holds the run, and so the cursor and the names found, until the next turn.
    platform::services::MainQueue::main().async([run] { continueLooking(run); });
    return;
  }
  run->noted(run->look.note());
}

} // namespace

std::optional<LeftBehindNote> leftBehindNote(const UVLObjectList& objects) {
  LeftBehindLook look(objects);
  look.lookAtAll();
  return look.note();
}

void noteLeftBehindBeside(const UVLObjectList& objects, std::weak_ptr<const void> owner,
                          std::function<void(std::optional<LeftBehindNote>)> noted) {
  continueLooking(std::make_shared<LeftBehindBeside>(
      LeftBehindBeside{LeftBehindLook(objects), std::move(owner), std::move(noted)}));
}

void shareExportedFileOnce(const std::filesystem::path& file,
                           const std::function<void(const platform::services::ShareResult&)>& completion) {
  platform::services::ShareSheet(file).present([&](const platform::services::ShareResult& result) {
    platform::foundation::log("activity controller dismissed");
    // When the user saved onto the exported file itself, that file is the saved copy, and removing
    // it would lose the export.
    if (isInDocuments(file) && !isSavedOntoItself(file, result)) {
      platform::foundation::log("dumby file deleted");
      std::error_code error;
      // A file that is already gone makes `remove` return false without an error, and is logged as
      // a failure too.
      if (!std::filesystem::remove(file, error) || error) platform::foundation::log("failed to remove url");
    }
    if (completion) completion(result);
  });
}

} // namespace velmora
