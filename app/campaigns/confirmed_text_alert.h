#pragma once

// The campaign screens' text prompts: the checkmark hands the entry over and closes the prompt,
// the cancel icon closes it without an answer, and an empty entry is not handed over.

namespace quorin_alert {
class QuorinAlert;
}

namespace velmora {

/// Gives `alert` the cancel and checkmark buttons and their handling; returns it for showing.
quorin_alert::QuorinAlert& confirmedTextAlert(quorin_alert::QuorinAlert& alert);

} // namespace velmora
