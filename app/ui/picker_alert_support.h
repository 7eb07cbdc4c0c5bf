#pragma once

// What the program's ready-made picker alerts share: toggling any number of rows, answering on a
// later turn of the main queue while the alert still exists, and closing with the cancel icon.

#include "alert/quorin_alert.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora::picker_alerts {

/// Any of the `rows` rows can be on at once, each once; taps toggle without counting.
void allowTogglingEach(quorin_alert::QuorinAlert& alert, std::int64_t rows);

/// The options whose count is not zero, in option order.
template <class Option>
std::vector<Option> chosen(const std::vector<Option>& options, const std::vector<std::int64_t>& counts) {
  std::vector<Option> picked;
  for (std::size_t position = 0; position < options.size() && position < counts.size(); ++position)
    if (counts[position] != 0) picked.push_back(options[position]);
  return picked;
}

/// Runs `body` on a later turn of the main queue.
void onMainQueue(std::function<void()> body);

/// The cancel icon as the alert's one button; pressing it hands the rows that are on to the list's
/// answer and closes the alert, as a tap beside it does.
void confirmWithCloseButton(quorin_alert::QuorinAlert& alert);

} // namespace velmora::picker_alerts
