#pragma once

// The library's own test alerts: a sheet of one element of every kind, which prints what the user
// does with it. "Done" (the first family) or a tap around the panel closes it.

#include "sheets/suvle_sheet_alert.h"
#include "sheets/vle_sheet_alert.h"
#include "sheets/vle_sheet_delegate.h"

namespace vle {

class VLEInternalTestAlert : public VLESheetAlert, public VLESheetDelegate {
public:
  /// Sized like every sheet alert, with the test sheet and a "Done" page.
  VLEInternalTestAlert();
  /// Set up, with an empty sheet.
  explicit VLEInternalTestAlert(platform::graphics::Rect frame);

  /// Prints "VLETestAlert Interact: sheet …"; an action button (element -1) closes the alert.
  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;
  /// Prints "VLEInternalTestAlert Edit : sheet …" with the value, or "ERR value not string".
  void VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                          std::optional<std::int64_t> secondaryIndex,
                          const std::optional<VLEValue>& value) override;
};

class SUVLEInternalTestAlert : public SUVLESheetAlert, public VLESheetDelegate {
public:
  /// Sized like every sheet alert, with the test sheet.
  SUVLEInternalTestAlert();
  /// Set up, with an empty sheet.
  explicit SUVLEInternalTestAlert(platform::graphics::Rect frame);

  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;
  void VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                          std::optional<std::int64_t> secondaryIndex,
                          const std::optional<VLEValue>& value) override;
};

} // namespace vle
