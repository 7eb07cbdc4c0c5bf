#pragma once

// The table creator: one table of a home-made feature, with a name, its rows of cells (typed row
// by row and column by column, or pasted as text) and additional information. The finished table
// goes back to the feature creator's receiver before the screen unwinds to it; nothing is stored.

#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/creator_table_rows.h"
#include "app/ui/table_effect_receiver.h"
#include "framework/models/vl_row.h"
#include "pages/vlo_list_pane.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CustomTableCreationVC : public CreatorScreen,
                              public TableEffectOrderReceiver,
                              public vlo::VLOListPaneDelegate {
public:
  static constexpr auto kCreationColor =
      platform::graphics::Color(0.803921568627451, 0.20784313725490197, 0.1568627450980392);

  CustomTableCreationVC();

  using CreatorScreen::receive;
  void receive(TableEffectOrder order) override;

  std::string tempName;
  std::string tempDescription;
  std::vector<quorin::VLRow> tempRows;
  bool isEditing() const { return order_.previous != nullptr; }

  /// The width a new cell takes: what is left of the row's 12, or 1 when that is no width.
  static quorin::VLTableSize remainingColumnSize(const std::vector<quorin::VLTableSize>& widths);

  void showNewRowsPrompt();
  void addEmptyRows(std::optional<std::int64_t> count);
  void showRowOptions(std::size_t row);
  /// The row stands `count` times in a block; no count or one below 1 changes nothing.
  void duplicateRow(std::size_t row, std::optional<std::int64_t> count);
  void moveRow(std::size_t row, std::int64_t by);
  void toggleBold(std::size_t row);
  void showPasteAlert();
  /// Offers the rows the text gives: appended or in place of the rows; nothing without rows.
  void handlePastedText(const std::optional<std::string>& text);
  void showPreview();
  void confirmReset();

  void viewDidAppear(bool animated) override;
  void confirmLeave() override;
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) override;

protected:
  std::vector<CreatorPage> makePages() override;
  platform::store::ManagedObject* editedObject() const override { return nullptr; }
  bool adoptEdited(platform::store::ManagedObject*) override { return false; }
  std::optional<CreatorProblem> problem() override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void leave() override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;

private:
  void rowsChanged();
  CreatorTableRows tableRows();

  TableEffectOrder order_;
  bool restored_ = false;
};

} // namespace velmora
