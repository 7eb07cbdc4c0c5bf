#pragma once

// The one place where the user hears of a store failure: every save of the program goes through
// CoreDataStack, which hands a failed save or a refused change to the reporter installed here. The
// change stays pending, so the message says it is not saved yet rather than lost.

#include "app/store/core_data_stack.h"

#include <string>

namespace velmora {

/// The title and message the user is shown for a failure.
struct StoreFailureText {
  std::string title;
  std::string message;
};
StoreFailureText storeFailureText(CoreDataStack::Failure failure);
/// The message a failed save shows.
inline constexpr const char* kNotSavedYet =
    "Your change is not saved yet; it will be saved with your next change.";

/// The message shown once the store's file was moved or replaced while open: the file the program
/// still has open is no longer the one at the path, so nothing can be saved to either.
inline constexpr const char* kFileMoved =
    "Another program moved or replaced the file that holds your data while VelmoraDM was using it, so "
    "VelmoraDM saves nothing more and changes not yet saved will be lost. Quit VelmoraDM and open it again "
    "to go on with the file now in its place; if the file was moved away, put it back before you open "
    "VelmoraDM again.";

/// The message shown once damage is found in the store's file after it opened: every save is refused
/// from then on, so that nothing more is written into it.
inline constexpr const char* kFileDamaged =
    "VelmoraDM found the file that holds your data damaged, so it writes nothing more into it: changes "
    "not saved yet, and any you make now, are lost when VelmoraDM closes. What was saved before stays in "
    "the file as it is; keep a copy of it before you open VelmoraDM again.";

/// The message of a change saved while an import runs, which waits for the import's own save.
inline constexpr const char* kSavedAfterTheImport =
    "A file is being imported, so your change is kept and stored as soon as the import ends, whether "
    "the import is stored or not.";

/// Makes every later store failure show an alert over the top-most screen.
void installStoreFailureAlert();

} // namespace velmora
