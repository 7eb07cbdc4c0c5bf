#pragma once

// The sheet's side of its table: counts, row heights and the cell of each element. Each cell is
// the one registered under its kind's `simple` name; the element view in it gets the sheet as its
// delegate and the element's section and row before the cell is set up, so a reused cell never
// reports the coordinates of its previous element. It holds no state: every answer comes from the
// sheet's `elements` at the time of the call.

#include <vector>

#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"
#include "sheets/vle_element.h"

namespace vle {

class VLESheet;

class VLESheetDataSource : public platform::ui::TableViewDataSource, public platform::ui::TableViewDelegate {
public:
  explicit VLESheetDataSource(VLESheet& sheet) : sheet_(sheet) {}

  /// Registers the cell of every element kind the library draws, the custom element cell
  /// ("nElementCell") and the plain spacer cell ("spacerCell").
  static void registerCells(platform::ui::TableView& table);
  /// The kinds drawn by a cell class of this library, in registration order: every kind but
  /// spacers and custom views.
  static std::vector<VLEElement::Kind> cellKinds();

  std::int64_t numberOfSections(platform::ui::TableView& tableView) override;
  std::int64_t numberOfRowsInSection(platform::ui::TableView& tableView, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& tableView,
                                            platform::ui::IndexPath indexPath) override;
  /// Outside the content: automatic. A spacer without height: 1. `customFullScreen`: the sheet's
  /// full-screen height. Others without height: automatic; else the larger of the stored height and
  /// the kind's default.
  std::optional<double> heightForRowAt(platform::ui::TableView& tableView,
                                       platform::ui::IndexPath indexPath) override;
  bool canEditRowAt(platform::ui::TableView& /*tableView*/, platform::ui::IndexPath /*indexPath*/) override {
    return false;
  }

private:
  platform::ui::TableViewCell* spacerCell(platform::ui::TableView& tableView,
                                          platform::ui::IndexPath indexPath);
  platform::ui::TableViewCell* customCell(platform::ui::TableView& tableView,
                                          platform::ui::IndexPath indexPath);

  VLESheet& sheet_;
};

} // namespace vle
