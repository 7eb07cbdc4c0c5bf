#pragma once

// A game master shares their week of homebrew, as one scenario over the real program: the whole
// compendium exported from the compendium list as one batch (its stand-alone features among it,
// though the list of everything holds only feats), the home-made features again from the features
// list as another, and the campaign exported from the home screen, all saved into a folder
// outside the data folder (a stick, a shared drive); then the program started on a fresh data
// folder, the files picked in the import menu, the compendium's batch previewed, all of it chosen
// and imported to its result, the features' batch imported the same way, the campaign file
// imported; and the two stores compared entity by entity.
//
// The data folders of a run lie side by side under one root: "first" (the maker's), "second" (the
// fresh one) and "shared" (where the files go). The steps before `kFirstFreshFolderStep` run on a
// program on "first", the others on a program on "second". Where the harness has no gesture:
// the desktop's file dialogs answer as a user who picks the shared folder to save into, and every
// file in it to import.

#include "app/evening/first_evening.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::week {

/// The folders of one run, under `root`.
struct SharingFolders {
  explicit SharingFolders(const std::filesystem::path& root)
      : first(root / "first"), second(root / "second"), shared(root / "shared") {}

  std::filesystem::path first;
  std::filesystem::path second;
  std::filesystem::path shared;
};

/// The scenario's steps, in the order a user takes them.
const std::vector<evening::EveningStep>& homebrewWeekSharingSteps();
/// The first step run on the fresh data folder.
inline constexpr std::size_t kFirstFreshFolderStep = 5;

/// Runs the steps from `first` up to (not including) `last` on `program`, whose data folder is
/// one of `SharingFolders`, calling `afterEach` after each.
void runHomebrewWeekSharing(evening::EveningProgram& program, std::size_t first, std::size_t last,
                            const evening::StepDone& afterEach = {});

/// What the import menu lists of the files picked.
struct PickedFiles {
  /// The names of the files it can import, in list order.
  std::vector<std::string> importable;
  /// For each file it cannot, the sentence it shows (which names the file and why).
  std::vector<std::string> refused;
};

/// Opens the import menu from the home screen and picks every file of `folder` in its dialog.
PickedFiles pickFilesToImport(evening::EveningProgram& program, const std::filesystem::path& folder);

/// In the import menu, opens the listed file `fileName`: a batch to its preview (a notice of the
/// records it leaves out read and closed), a campaign to its first question. Gives what notices said.
std::vector<std::string> openListedFile(evening::EveningProgram& program, const std::string& fileName);
/// Goes on from `openListedFile` as `importListedFile` does.
std::vector<std::string> finishListedImport(evening::EveningProgram& program);

/// In the import menu, imports the listed file `fileName` as a user would: a batch through its
/// preview (everything chosen, imported, its result closed), a campaign through its questions
/// (updating a campaign of its name). Gives the texts the program showed on the way, each alert's
/// title and message as one line; the menu stays open.
std::vector<std::string> importListedFile(evening::EveningProgram& program, const std::string& fileName);

/// Closes the import menu with its "Done", back to the home screen.
void leaveImportMenu(evening::EveningProgram& program);

/// The maker's second share: each of `spells` made in the spell creator with `casterClass` among
/// the classes that know it, then the whole compendium exported again as one batch into `folder`.
void shareAgainWithNewSpells(evening::EveningProgram& program, const std::vector<std::string>& spells,
                             const std::string& casterClass, const std::filesystem::path& folder);
/// The friend's: the one file of `folder` picked in the import menu, its preview read over and all
/// of it imported as `importListedFile` does, then the menu closed. Gives what the program showed.
std::vector<std::string> importSharedAgain(evening::EveningProgram& program,
                                           const std::filesystem::path& folder);

} // namespace velmora::week
