#pragma once

// A sheet on screen with a recording delegate, for tests that follow an element's press through
// its cell to the sheet's delegate.

#include <memory>
#include <optional>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/virtual_time.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_sheet.h"

namespace vle::testing {

class ElementOnSheet {
public:
  ElementOnSheet() {
    sheet->setTag(4);
    sheet->configureSheet(&delegate, 2);
  }

  /// Adds the element as row 1 of section 1 (after a title), shows the sheet and gives the
  /// element's view as a V; null when the row has no such view.
  template <typename V>
  V* show(const VLEElement& type, VLEContent content, std::optional<double> height = std::nullopt) {
    sheet->addElement(1, VLEElement::Kind::title, std::nullopt, {{"title", std::string("Above")}});
    sheet->addElement(1, type, height, std::move(content));
    sheet->redrawAll();
    sheet->layoutIfNeeded();
    sheet->table->layoutIfNeeded();
    return dynamic_cast<V*>(sheet->getElementView(1, 1));
  }

  /// A report of the element at row 1 of section 1 on this sheet.
  Interaction at(std::optional<std::int64_t> secondaryIndex) const { return {4, 1, 1, secondaryIndex}; }

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style{platform::ui::InterfaceStyle::light};
  platform::ui::input::VirtualTime time;
  RecordingSheetDelegate delegate;
  std::unique_ptr<VLESheet> sheet = std::make_unique<VLESheet>(platform::graphics::Rect(0, 0, 400, 900));
};

} // namespace vle::testing
