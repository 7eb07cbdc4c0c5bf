#pragma once

// The prompts the encounter screens ask with: messages, yes-or-no questions, text prompts and the
// quantity picker, all square light alerts on the top-most screen.

#include "alert/quorin_alert.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmora::encounter_prompts {

/// A message with the close icon.
void message(const std::string& title, const std::string& text);
/// "No" and "Yes"; `yes` runs for "Yes" only.
void confirm(const std::string& title, const std::string& text, std::function<void()> yes);
/// A text field preset with `preset`; the answer (none when nothing came back) reaches `answer`
/// when the prompt closes.
void text(const std::string& title, const std::string& subtitle, const std::string& preset,
          std::function<void(std::optional<std::string>)> answer);
/// The counts 0 to 20, opening on `current`; the chosen count reaches `answer` on a later turn.
void quantity(std::int64_t current, std::function<void(std::int64_t)> answer);

/// The bottom close icon.
void setCloseIcon(quorin_alert::QuorinAlert& alert);

} // namespace velmora::encounter_prompts
