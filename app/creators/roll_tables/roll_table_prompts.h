#pragma once

// The small prompts of the roll-table editor: square, light alerts of the default colour over the
// editor's parent screen.

#include "alert/quorin_alert.h"
#include "platform/ui/forward.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::roll_table_prompts {

using quorin_alert::QuorinAlert;

/// A message with a single close icon, shown.
void showMessage(platform::ui::ViewController* parent, const std::string& title, const std::string& subtitle);
/// A message with "No" and "Yes" that closes on either; `onYes` runs after "Yes".
void askYesNo(platform::ui::ViewController* parent, const std::string& title, const std::string& subtitle,
              std::function<void()> onYes);
/// A list of rows that closes when one is pressed, with a close icon; `chosen` gets the row.
void chooseRow(platform::ui::ViewController* parent, const std::string& title, const std::string& subtitle,
               const std::vector<std::string>& rows, std::function<void(std::int64_t)> chosen);
/// The one close icon of a prompt.
void closeIconOnly(QuorinAlert& alert);

} // namespace velmora::roll_table_prompts
