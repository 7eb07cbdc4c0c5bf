#pragma once

// A sheet alert that shows a table: a title, an optional line under it, the rows with every other
// row shaded, and "Done". Screens show the outcome of a roll with it and preview tables being made.

#include "framework/models/vl_row.h"
#include "sheets/vle_row.h"
#include "sheets/vle_sheet_alert.h"
#include "sheets/vle_sheet_delegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A row of the framework's table model as a row of the sheet's: same header flag, same texts and
/// widths, sharing nothing with the original.
vle::VLERow sheetRow(const quorin::VLRow& row);

class NVLTableAlert : public vle::VLESheetAlert, public vle::VLESheetDelegate {
public:
  /// One titled part of a sectioned table: a title and a text, each only when present, then rows.
  struct Section {
    std::optional<std::string> title;
    std::optional<std::string> text;
    std::vector<vle::VLERow> rows;
  };

  // The built alert, not shown, sized to the screen it will cover; the caller owns it until
  // `showUsing`. An empty subtitle shows nothing.
  static std::unique_ptr<NVLTableAlert> make(const std::string& title,
                                             const std::optional<std::string>& subtitle,
                                             const std::vector<quorin::VLRow>& rows);
  static std::unique_ptr<NVLTableAlert> make(const std::string& title,
                                             const std::optional<std::string>& subtitle,
                                             const std::vector<vle::VLERow>& sheetRows);
  /// Each section's rows shaded from its own first row.
  static std::unique_ptr<NVLTableAlert> make(const std::string& title,
                                             const std::optional<std::string>& subtitle,
                                             const std::vector<Section>& sections);

  /// Takes the shade of alternate rows from the appearance now in force.
  explicit NVLTableAlert(platform::graphics::Rect frame);

  /// The background of the first, third, fifth … row.
  platform::graphics::Color dark;

  /// Logs the interaction; "Done" (element -1) closes the alert.
  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;

private:
  static std::unique_ptr<NVLTableAlert> build(const std::string& title,
                                              const std::optional<std::string>& subtitle,
                                              const std::vector<Section>& sections);
  void addRows(const std::vector<vle::VLERow>& rows);
};

} // namespace velmora
