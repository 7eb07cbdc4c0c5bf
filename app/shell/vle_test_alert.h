#pragma once

// A developer harness for the sheet alert: one custom element (a list of 36 coloured tags), a
// "Roll" and a "Done" button, and every interaction and edit written to the console. Nothing in
// the program creates it; it is dropped into a screen while sheet alerts are being worked on.

#include <cstdint>
#include <memory>
#include <optional>

#include "sheets/vle_sheet_alert.h"
#include "sheets/vle_sheet_delegate.h"

namespace velmora {

class VLETestAlert : public vle::VLESheetAlert, public vle::VLESheetDelegate {
public:
  /// Sized to the application window (empty without one), with its sheet and buttons.
  VLETestAlert();
  /// Set up at `frame`, with its sheet and buttons.
  explicit VLETestAlert(platform::graphics::Rect frame);

  /// Prints the interaction; an action button (element -1) closes the alert.
  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;
  /// Prints the edit: element 3 as a whole number (0 when it is not one), the others as a text.
  void VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                          std::optional<std::int64_t> secondaryIndex,
                          const std::optional<vle::VLEValue>& value) override;
  /// Sets up element 0's tag list; other elements and views are left alone.
  void VLESheetSetUpCustomElement(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  platform::ui::View* view) override;
  /// A new tag list, set up when it is for element 0.
  std::unique_ptr<platform::ui::View>
  VLESheetGetNewCustomElementView(std::int64_t sheet, std::int64_t section, std::int64_t element) override;
};

} // namespace velmora
