#pragma once

// The pane kind `list`: a rounded table of rows that a delegate supplies, with an optional status
// button. Rows can be pressed, their icons pressed and, with reordering on, dragged into a new
// order; the pane keeps no rows itself and reports every press and move with the row's index.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/vlo_list_pane_item.h"
#include "pages/vlo_pane.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"

namespace platform::ui {
class LayoutConstraint;
class TableView;
} // namespace platform::ui

namespace vlo {

class QuorinButton;
class VLOListPane;

class VLOListPaneDelegate {
public:
  virtual ~VLOListPaneDelegate() = default;
  /// None counts as no rows.
  virtual std::optional<std::int64_t> VLOListPaneNumberOfItems(VLOListPane& pane) = 0;
  virtual std::optional<VLOListPaneItem> VLOListPaneItemFor(VLOListPane& pane, std::int64_t index) = 0;
  virtual void VLOListPanePressedFor(VLOListPane& pane, std::int64_t index) = 0;
  virtual void VLOListPaneDetailPressedFor(VLOListPane& /*pane*/, std::int64_t /*index*/) {}
  virtual void VLOListPaneStatusPressedFor(VLOListPane& /*pane*/) {}
  /// A row was dragged from `moveRowAt` to `to`; the pane changes nothing itself.
  virtual void VLOListPaneReorder(VLOListPane& /*pane*/, std::int64_t /*moveRowAt*/, std::int64_t /*to*/) {}
};

class VLOListPane : public VLOPane,
                    public platform::ui::TableViewDataSource,
                    public platform::ui::TableViewDelegate {
public:
  static constexpr double rowHeight = 72;
  static constexpr const char* cellIdentifier = "listCell";

  explicit VLOListPane(platform::graphics::Rect frame = {});
  /// A pane whose list is `color` darkened by 10.
  explicit VLOListPane(const platform::graphics::Color& color);
  VLOListPane(const platform::graphics::Color& color, bool showStatus);

  /// The "VLOListPane" nib: the list and the status button.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  VLOPaneType paneType() const override { return VLOPaneType::list; }

  platform::ui::View* contentView = nullptr;
  platform::ui::TableView* list = nullptr;
  QuorinButton* status = nullptr;
  bool canReorder = false;
  /// Its constant follows the status button: 44 while it shows, −16 while hidden.
  std::shared_ptr<platform::ui::LayoutConstraint> statusConstraint;
  /// Observed, never owned.
  VLOListPaneDelegate* delegate = nullptr;

  void configureDarkMode();
  void setColor(const platform::graphics::Color& color);
  void setCanReorder(bool canReorder);
  void shouldShowStatus(bool show);
  void updateStatusWith(const std::string& string);
  void refreshList();
  /// Reloads that row; nothing for an index outside the delegate's rows.
  void refreshListItemAt(std::int64_t index);

  void layoutSubviews() override;

  // The list's data source and delegate.
  std::int64_t numberOfRowsInSection(platform::ui::TableView& tableView, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& tableView,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& tableView,
                                       platform::ui::IndexPath indexPath) override;
  bool canMoveRowAt(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
  void moveRowAt(platform::ui::TableView& tableView, platform::ui::IndexPath source,
                 platform::ui::IndexPath destination) override;

private:
  /// Shows or hides the status and moves the list's edge, without reloading the list: a pane made
  /// with its status set gets its delegate afterwards, and its list loads at its first layout.
  void placeStatus(bool show);
  std::int64_t itemCount();
  const platform::graphics::Image& reorderImage();

  std::optional<platform::graphics::Image> myReorderImage_;
};

} // namespace vlo
