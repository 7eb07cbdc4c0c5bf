#pragma once

// A content file handed to the program (from the file manager, the command line, or a second start
// that passed it to the running copy): read whole at once, while the program may read it, and
// shown on the home screen, which says what the file holds or why it was refused.

#include "platform/services/open_url_dispatcher.h"
#include "platform/ui/forward.h"

#include <string>

namespace velmora {

/// Reads the file that the "file:" address `url` names, closes what is presented over the screens
/// and brings the home screen of `window`'s navigation to the front (a new one from `storyboard`
/// only when the stack has none), with what the file holds or why it was refused. True when the
/// file was read and is a content file.
bool openIncomingFile(platform::ui::Window& window, platform::ui::Storyboard& storyboard,
                      const std::string& url, const platform::services::OpenUrlOptions& options);

} // namespace velmora
