#pragma once

// Waiting for work done outside the program (a child process), which virtual time cannot hurry:
// the event loop and the main queue's due tasks run until `finished` holds.

#include <functional>

namespace platform::ui::input {

/// Runs events and due tasks until `finished` gives true; false when it still did not after
/// `seconds` of real time, a guard against a hang rather than a measure.
bool waitForOutsideWork(const std::function<bool()>& finished, double seconds = 120);
/// A PDF is being checked (pdf_check.h), read or drawn (pdf_reader.h).
bool pdfWorkPending();
/// Waits until no PDF is being checked, read or drawn.
bool waitForPdfWork(double seconds = 120);

} // namespace platform::ui::input
