#pragma once

// The pane kind `multiclass`: a character's levels spread over several classes. One row per class
// shows the class as a tile with its level between minus and plus buttons, above a button that
// tells how many levels are still to give out. The pane keeps no data: counts, classes, levels and
// the effect of every press come from its delegate.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pages/vlo_pane.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"

namespace platform::ui {
class TableView;
} // namespace platform::ui

namespace vlo {

class QuorinButton;
class VLOMulticlassPane;

/// What the tile of one class row shows; without a second colour the tile fades to the first
/// darkened by 30.
struct VLOMulticlassClass {
  std::string title;
  platform::graphics::Color color;
  std::optional<platform::graphics::Color> color2;
  platform::graphics::Image icon;
};

class VLOMulticlassPaneDelegate {
public:
  virtual ~VLOMulticlassPaneDelegate() = default;
  virtual std::int64_t VLOMulticlassNumberOfClasses(VLOMulticlassPane& pane) = 0;
  virtual std::optional<VLOMulticlassClass> VLOMulticlassClassFor(VLOMulticlassPane& pane,
                                                                  std::int64_t index) = 0;
  virtual std::optional<std::int64_t> VLOMulticlassLevelFor(VLOMulticlassPane& pane, std::int64_t index) = 0;
  virtual std::optional<std::int64_t> VLOMulticlassLevelsToDistribute(VLOMulticlassPane& pane) = 0;
  /// Each press answers true when it changed something, so that the row is drawn again.
  virtual bool VLOMulticlassMinusPressed(VLOMulticlassPane& pane, std::int64_t index) = 0;
  virtual bool VLOMulticlassPlusPressed(VLOMulticlassPane& pane, std::int64_t index) = 0;
  virtual bool VLOMulticlassCoverPressed(VLOMulticlassPane& pane, std::int64_t index) = 0;
};

class VLOMulticlassPane : public VLOPane,
                          public platform::ui::TableViewDataSource,
                          public platform::ui::TableViewDelegate {
public:
  static constexpr double classRowHeight = 110;
  static constexpr double spacerRowHeight = 70;
  static constexpr const char* cellIdentifier = "multiclassCell";
  static constexpr const char* spacerIdentifier = "spacer";

  explicit VLOMulticlassPane(platform::graphics::Rect frame = {});

  /// The "VLOMulticlassPane" nib: the class table above the distribution button.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  VLOPaneType paneType() const override { return VLOPaneType::multiclass; }

  // Outlets of the nib; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TableView* table = nullptr;
  QuorinButton* distributionButton = nullptr;
  /// Observed, never owned.
  VLOMulticlassPaneDelegate* delegate = nullptr;

  /// Titles the distribution button with the levels left: a check mark at 0, a cross otherwise
  /// or when the delegate has no answer.
  void updateLevelsToDistribute();

  // The row buttons' actions; the sender's tag is the row.
  void coverPressed(platform::ui::Control& sender);
  void plusPressed(platform::ui::Control& sender);
  void minusPressed(platform::ui::Control& sender);

  void layoutSubviews() override;

  // The table's data source and delegate.
  std::int64_t numberOfRowsInSection(platform::ui::TableView& tableView, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& tableView,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& tableView,
                                       platform::ui::IndexPath indexPath) override;

private:
  using Press = bool (VLOMulticlassPaneDelegate::*)(VLOMulticlassPane&, std::int64_t);
  /// Asks the delegate through `press` and, when something changed, draws the row again.
  void perform(Press press, std::int64_t row);
  std::int64_t classCount();
};

} // namespace vlo
