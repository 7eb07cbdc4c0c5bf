#pragma once

// A list whose fetch failed keeps the rows it showed and says, under them, that they are as last
// read: a list is never shown empty because the store could not be read.

#include "platform/ui/forward.h"

#include <string>

namespace velmora {

/// Puts `text` under the table's rows.
void showReadFailureNotice(platform::ui::TableView& table, const std::string& text);
/// Takes the notice away once the list was read.
void clearReadFailureNotice(platform::ui::TableView& table);

} // namespace velmora
