#pragma once

// The information-table tile creator: a name, a table of rows and columns built on its
// table-creation page, additional information, an icon and a colour. Rows are added in number or
// pasted as text (creator_table_rows.h), and each row's columns, widths, font and copies are edited
// in alerts stacked over the page (information_table_row_alerts.h); every change goes into the
// working rows at once.

#include "app/creators/tiles/tile_creator_screen.h"
#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_table_rows.h"
#include "framework/models/vl_row.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_review_pane.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class CustomInformationTableVC : public TileCreatorScreenOf<CDMSInformationTable>,
                                 public vlo::VLOListPaneDelegate,
                                 public vlo::VLOReviewPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(205, 53, 40);

  CustomInformationTableVC();

  /// The table being built, in display order.
  std::vector<quorin::VLRow> tempRows;

  /// Each cell of the row at `rowIndex` (a valid position): "33.3% - Gold", "None" for a blank text.
  std::vector<std::string> columnDescriptions(std::size_t rowIndex) const;
  void reloadRowList();
  /// "Reset": every row goes after a "Yes".
  void confirmReset();
  /// "View": the table as the DM screen will show it.
  void showTable(const std::string& title, const std::optional<std::string>& subtitle);
  /// The alert of the row at `rowIndex`.
  void editRow(std::size_t rowIndex);
  /// "New Rows": a number of rows of one empty full-width cell each, or "Paste".
  void showAddRowsPrompt();
  /// Appends `count` rows of one empty full-width cell; nothing for fewer than one.
  void addRows(std::optional<std::int64_t> count);
  /// "Copy/Paste": the table typed or pasted as text.
  void showPasteTablePrompt();
  /// Offers the rows the text gives: appended or in place of the rows; nothing without rows.
  void handlePastedText(const std::optional<std::string>& text);

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) override;
  void VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane& pane, std::int64_t index) override;
  void viewDidAppear(bool animated) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void loadEdited() override;
  void fillOwnPanes() override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::optional<CreatorProblem> contentProblem() override;
  platform::foundation::Expected<UVLDMScreenOption> writeTile() override;

private:
  CreatorTableRows tableRows();
};

} // namespace velmora
