#pragma once

// The roll-table tile creator: a plain table (a die and options over its results, each with a
// result text and perhaps a nested table) or a combination table that rolls once on each of its
// member tables. The choice shows either the option page or the member page; both keep their
// contents across a change of mind, and the save stores only the chosen one. A member is made in a
// child creator, which hands its stored table back. A combination table never holds itself,
// directly or through its members: such members are neither offered nor stored.

#include "app/creators/tiles/tile_creator_screen.h"
#include "app/store/velmora_model.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_decision_page_wrapper.h"
#include "app/universal/creator_pages/dmsrt_pages.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"
#include "framework/models/vl_row.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_review_pane.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class CustomRollTableVC : public TileCreatorScreenOf<CDMSRollTable>,
                          public vlo::VLOListPaneDelegate,
                          public vlo::VLOReviewPaneDelegate,
                          public VLOPickerSubclassDelegate,
                          public CustomCreationDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(81, 148, 39);

  CustomRollTableVC();

  /// The members of a combination table, in member order.
  UVLObjectList tempTables;
  /// The plain table being built.
  std::shared_ptr<VLCustomRollTable> tempTable;
  /// The combination choice: `state` true for a combination table.
  VLODecisionPageWrapper combinationTableWrapper;

  bool isCombination() const { return combinationTableWrapper.state; }
  /// Whether the options cover every face of the die (false without options or for a die of no
  /// faces; an option whose upper bound is below its lower covers nothing).
  bool coversAllRollOptions() const;
  /// The table as the DM screen will show it.
  std::vector<quorin::VLRow> previewRows() const;
  /// The stored roll tables a member may be: every top-level table but those that are, or hold,
  /// the tile being changed.
  std::vector<CDMSRollTable*> offeredTables() const;

  void refreshListPane(DMSRTPages page, bool updatingReview);
  /// The option editor over `tempTable`.
  void showOptionEditor();
  /// "View" or "Roll" of a table with options; "No rows" without.
  void showTableChoice();
  /// The member picker with "Create New".
  void showTablePicker();
  /// Keeps `picked` as the members and opens a child creator for a new one.
  void keepSelectionAndCreateTable(UVLObjectList picked);

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane& pane, std::int64_t index) override;
  void VLOReviewPaneTileCardPressed(vlo::VLOReviewPane&) override {}
  void VLOPickerSubclassDidUpdate() override { refreshReview(); }
  void VLOPickerSubclassUpdatePageVisibility() override { updateVisibility(); }
  void didCreateScreenOption(const UVLObjectPtr& tile) override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;
  void viewDidAppear(bool animated) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void loadEdited() override;
  void fillOwnPanes() override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::optional<CreatorProblem> contentProblem() override;
  platform::foundation::Expected<UVLDMScreenOption> writeTile() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;

private:
  CreatorPage listPage(DMSRTPages page, std::vector<std::string> buttons);
  vlo::VLOListPaneItem optionRow(std::int64_t index) const;
  bool holdsEdited(const UVLObjectPtr& member) const;
};

/// Whether `table` is `target` or holds it through its members, at any depth.
bool rollTableReaches(const CDMSRollTable& table, const CDMSRollTable& target);

} // namespace velmora
