#pragma once

// A content file handed to the program (from the file manager, the command line, or a second start
// that passed it to the running copy): the home screen comes to the front and opens the import
// menu, which reads the file and says what it holds or why it was refused.

#include "platform/services/open_url_dispatcher.h"
#include "platform/ui/forward.h"

#include <string>

namespace velmora {

/// Closes what is presented over the screens and brings the home screen of `window`'s navigation to
/// the front (a new one from `storyboard` only when the stack has none), which opens the import
/// menu with the file that the "file:" address `url` names. True when the address names a file of
/// this computer, which the menu then reads; else the home screen says why it was not opened. A file
/// handed over while an import is under way waits its turn (true): the import's progress, its menu
/// and its result stay on screen, and the file opens once the import has ended and the user has
/// closed its result.
bool openIncomingFile(platform::ui::Window& window, platform::ui::Storyboard& storyboard,
                      const std::string& url, const platform::services::OpenUrlOptions& options);

} // namespace velmora
