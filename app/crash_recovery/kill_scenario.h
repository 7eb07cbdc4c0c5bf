#pragma once

// The scenario a program is killed in at a random moment: the real program, launched on a data
// folder that already holds a campaign, its session with a tracked participant and a campaign
// imported from a file, imports a file (a batch's "Import All", a class with its spells from the
// preview's row, or that campaign's update) while,
// at random turns of the import and after it, it saves other changes the way their screens save
// them (a creator's Save, the tracker's change, a session note), and sometimes the window is closed
// during the import and the question answered "Close Anyway" or "Stay". Each save is journalled only
// once it is in the file; a test kills the program and checks the folder it leaves against the
// journal.

#include "app/crash_recovery/save_journal.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::evening {

/// A batch's "Import All"; a class and the spells of its own list imported from the preview's row
/// ("New", "Import"), which shows no progress and leaves the screens to the user; a campaign updated
/// from its file.
enum class KilledImport : std::uint8_t { batch, recordFromPreview, campaignUpdate };

/// What the data folder holds before the import, and the files the import reads.
namespace kill_fixture {
inline constexpr const char* kSessionCampaign = "Saturday Group";
inline constexpr const char* kParticipant = "Scout";
inline constexpr const char* kUpdatedCampaign = "Crowded";
inline constexpr const char* kBatchFile = "Hoard.quorin";
inline constexpr const char* kCampaignFile = "Crowded.quorin";
inline constexpr const char* kClassFile = "Tides.quorin";
/// The class the preview's row imports, and how many spells of its own list it carries ("Tide
/// Spell <n>").
inline constexpr const char* kClass = "Tidewarden";
inline constexpr std::size_t kClassSpells = 30;
/// The batch's spells are "Frost Spell <n>"; the campaign's characters "Guest <n>" before the
/// update and "Newcomer <n>" after it.
inline constexpr std::size_t kBatchSpells = 40;
inline constexpr std::size_t kGuests = 128;
inline constexpr std::size_t kNewcomers = 320;
} // namespace kill_fixture

/// Stores `kSessionCampaign` with its participant in the running program's store; the caller stores
/// `kUpdatedCampaign` with its guests.
void storeKillFixture();

/// What the scenario of a seed does: its import, and whether the window is closed during it (at
/// the first turn from `closeAtTurn` on that the import is under way; 0 for never) and answered
/// "Close Anyway" (else "Stay").
struct KillPlan {
  KilledImport import = KilledImport::batch;
  std::size_t closeAtTurn = 0;
  bool closeAnyway = false;
};
KillPlan killPlanOf(std::uint64_t seed);

/// Runs the scenario of `seed` on `dataFolder` with the import's file in `filesFolder`, journalling
/// in `journalFolder`; throws when the program is not as the scenario expects.
void runKillScenario(std::uint64_t seed, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& filesFolder, const std::filesystem::path& journalFolder);

/// Where the journal of a killed scenario says it got.
struct KillJournal {
  bool ready = false;
  bool importBegun = false;
  bool importStored = false;
  bool closedAnyway = false;
  bool quitDone = false;
  bool closedWithoutAWord = false; ///< the window closed during the import, nothing asked
  /// The close asked though the import's one save had been made, its result not yet shown.
  bool askedOnceStored = false;
  std::size_t lastNote = 0;        ///< the highest session note stored, 0 for none
  std::size_t lastHitpoints = 0;   ///< the highest participant's hit points stored
  std::vector<std::string> spells; ///< the creations stored
  /// Saves held for the import's end, with the same meaning; stored once the quit was done.
  std::size_t heldNote = 0;
  std::size_t heldHitpoints = 0;
  std::vector<std::string> heldSpells;

  static KillJournal of(const SaveJournal::Record& record);
  /// The furthest stage reached, for counting where kills landed.
  std::string stage() const;
};

/// What is wrong with the data folder a kill left, as the next launch finds it: SQLite's check, the
/// links, the import whole or absent, every journalled save there, and the launch saying nothing of
/// damage. Needs Qt's application object; launches the program on the folder.
std::vector<std::string> killedFolderProblems(const std::filesystem::path& dataFolder, KilledImport import,
                                              const KillJournal& journal);

} // namespace velmora::evening
