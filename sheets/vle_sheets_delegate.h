#pragma once

// What the multi-sheet container asks of its owner (page colours and the content of each section
// of each page) and what it tells it (the page at rest, presses in the navigation bar, colour
// changes).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/ui/forward.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_sheet.h"

namespace vle {

/// The elements of one section in order, or none when the owner could not supply them.
using VLESheetsContentCompletion = std::function<void(std::optional<std::vector<VLESheetEntry>>)>;

class VLESheetsDelegate : public VLEDelegate {
public:
  /// The colour of even pages and the navigation bar's default.
  virtual platform::graphics::Color VLESheetsPrimaryColor() = 0;
  /// The colour of odd pages.
  virtual platform::graphics::Color VLESheetsSecondaryColor() = 0;
  /// The user's scroll came to rest on `page`.
  virtual void VLESheetsCurrent(std::int64_t /*page*/) {}
  /// The menu button was pressed, or the user scrolled past either end.
  virtual void VLESheetsMenuPressed() = 0;
  virtual void VLESheetsCharacterNamePressed() = 0;
  /// A page colour was applied; the navigation bar may follow it.
  virtual void VLESheetsUpdateNavigation(const platform::graphics::Color& /*color*/) {}
  /// The elements of one section of one page are needed. Call `completion` once, later and from
  /// any thread if need be.
  virtual void VLESheetsRequestPageContentFor(std::int64_t page, std::int64_t section,
                                              VLESheetsContentCompletion completion) = 0;
  /// A page colour was applied while a header view is shown.
  virtual void VLESheetsUpdateHeader(platform::ui::View& /*view*/,
                                     const platform::graphics::Color& /*color*/) {}
};

} // namespace vle
