/*
 * Keeps what a sheet reports in lists, in the order of the calls, so that a test can press or edit
 * an element and then compare the entries. Custom views come from a function that the test may
 * set.
 */
#pragma once

// A sheet delegate that records every report, for the sheet library's tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/color.h"
#include "sheets/vle_sheet_delegate.h"

namespace vle::testing {

/// Colours the element tests give and then look for.
inline const platform::graphics::Color kRed(1, 0, 0);
inline const platform::graphics::Color kBlue(0, 0, 1);
inline const platform::graphics::Color kLightPanel = platform::graphics::Color::fromRgb255(241, 242, 246);
inline const platform::graphics::Color kSlate = platform::graphics::Color::fromRgb255(53, 65, 71);

// Equality compares all four fields, so a report without a secondary index differs from one with
// index 0.
struct Interaction {
  std::int64_t sheet;
  std::int64_t section;
  std::int64_t element;
  std::optional<std::int64_t> secondaryIndex;
  friend bool operator==(const Interaction&, const Interaction&) = default;
};

// Has no equality of its own; tests compare the place and the value separately. An empty value
// means that the edit was reported without one.
struct Edit {
  Interaction at;
  std::optional<VLEValue> value;
};

class RecordingSheetDelegate : public VLESheetDelegate {
public:
  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override {
    interactions.push_back({sheet, section, element, secondaryIndex});
  }
  void VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                          std::optional<std::int64_t> secondaryIndex,
                          const std::optional<VLEValue>& value) override {
    edits.push_back({{sheet, section, element, secondaryIndex}, value});
  }
  std::unique_ptr<platform::ui::View> VLESheetGetNewCustomElementView(std::int64_t, std::int64_t section,
                                                                      std::int64_t element) override {
    // Counted before the function is looked up, so a request answered with null counts too.
    ++customRequests;
    return makeCustomView ? makeCustomView(section, element) : nullptr;
  }

  std::vector<Interaction> interactions;
  std::vector<Edit> edits;
  int customRequests = 0;
  // Empty unless a test sets it. It receives the section and the element, but not the sheet.
  std::function<std::unique_ptr<platform::ui::View>(std::int64_t, std::int64_t)> makeCustomView;
};

} // namespace vle::testing
