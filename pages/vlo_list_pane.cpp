/*
 * Shows a table whose rows are asked from a delegate whenever the table loads them. Construction
 * loads the nib first, which fills in the list, the status button and the stored bottom
 * constraint, and then makes the pane the table's data source and delegate. Counts, items and
 * moves pass through the pane to its own delegate, and presses come back the same way with the row
 * taken from the pressed control's tag. Without a delegate the list is empty and presses go
 * nowhere.
 */
#include "pages/vlo_list_pane.h"

#include "pages/kit/kit_colors.h"
#include "pages/kit/library_nib.h"
#include "pages/kit/quorin_buttons.h"
#include "pages/kit/quorin_views.h"
#include "pages/vlo.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_list_pane_cell.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/table_view.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::ControlEvent;
using platform::ui::IndexPath;
using platform::ui::LayoutConstraint;
using platform::ui::NibOwner;
using platform::ui::TableView;
using platform::ui::View;

namespace {

constexpr double kListPaneCornerRadius = 15;
constexpr int kListDarkening = 10;
// The button's height of 32 and its bottom gap of 6 take up 38, so 44 leaves 6 between it and the
// list.
constexpr double kStatusShownConstant = 44;
// Negative, so the list ends 16 below the pane: a pane 600 high gets a list 616 high, and the
// bottom corners, with their radius of 15, lie past the edge.
constexpr double kStatusHiddenConstant = -16;
constexpr double kListPaneStatusWidth = 160;
constexpr double kListPaneStatusHeight = 32;
constexpr double kListPaneStatusPadding = 16;
constexpr double kListPaneStatusBottom = 6;

} // namespace

VLOListPane::VLOListPane(Rect frame) : VLOPane(frame) {
  // Has to come first, since the lines below and the other constructors use the outlets it sets.
  contentView = &loadContentView(*this, "VLOListPane", &VLOListPane::nib);
  // The cell maker must be registered under the same identifier that `cellForRowAt` dequeues with,
  // and as the pane's own cell type.
  list->registerNib(
      [](const std::string& reuse) -> platform::ui::TableViewCell* { return new VLOListPaneCell(reuse); },
      cellIdentifier);
  list->layer().setCornerRadius(kListPaneCornerRadius);
  list->setDataSource(this);
  list->setDelegate(this);
  configureDarkMode();
}

VLOListPane::VLOListPane(const Color& color) : VLOListPane(Rect()) {
  setColor(color);
}

VLOListPane::VLOListPane(const Color& color, bool showStatus) : VLOListPane(color) {
  placeStatus(showStatus);
}

std::unique_ptr<View> VLOListPane::nib(const NibOwner& owner) {
  auto* pane = owner.as<VLOListPane>();
  auto root = std::make_unique<View>();
  auto& table = root->add<TableView>();
  auto& status = root->add<QuorinButton>();
  for (View* view : std::initializer_list<View*>{&table, &status})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The list ends above the status button while it shows and runs under the pane's edge otherwise.
  auto listBottom = root->bottomAnchor().constraintEqualTo(table.bottomAnchor(), kStatusShownConstant);
  // A pane not yet given its width (a page built before it is shown) is narrower than the
  // button's least width: the button then follows the pane instead of contradicting it.
  auto leastWidth = status.widthAnchor().constraintGreaterThanOrEqualToConstant(kListPaneStatusWidth);
  leastWidth->setPriority(LayoutConstraint::required - 1);
  LayoutConstraint::activate({
      table.topAnchor().constraintEqualTo(root->topAnchor()),
      table.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      table.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      listBottom,
      status.centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      status.bottomAnchor().constraintEqualTo(root->bottomAnchor(), -kListPaneStatusBottom),
      // A longer status (the starting gold) widens the button rather than being cut off.
      leastWidth,
      status.widthAnchor().constraintLessThanOrEqualTo(root->widthAnchor()),
      status.heightAnchor().constraintEqualToConstant(kListPaneStatusHeight),
  });
  status.setContentEdgeInsets({0, kListPaneStatusPadding, 0, kListPaneStatusPadding});
  // With another kind of owner, or none, the views are returned without outlets or a press
  // handler.
  if (pane == nullptr) return root;
  pane->list = &table;
  pane->status = &status;
  // Kept so that `placeStatus` can move the list's edge later by changing the constant alone.
  pane->statusConstraint = listBottom;
  // The delegate is looked up at each press, so one set, replaced or cleared after loading takes
  // effect.
  status.addTarget(pane, ControlEvent::touchUpInside, [pane](platform::ui::Control&) {
    if (pane->delegate != nullptr) pane->delegate->VLOListPaneStatusPressedFor(*pane);
  });
  return root;
}

// Colours are chosen at the time of the call. The constructor makes the only call in this class,
// so a later switch of mode shows on the button only after another one.
void VLOListPane::configureDarkMode() {
  const bool dark = VLO::actions().isDarkMode();
  status->setTitleColor(dark ? Color::white() : Color::black());
  status->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
}

void VLOListPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  contentView->setFrame(bounds());
  list->layer().setCornerRadius(kListPaneCornerRadius);
}

// Each channel drops by 10: 51, 119, 204 becomes 41, 109, 194.
void VLOListPane::setColor(const Color& color) {
  list->setBackgroundColor(color.darkened(kListDarkening));
}

void VLOListPane::setCanReorder(bool reorder) {
  // Set before editing changes, so a `canMoveRowAt` call made during the switch already gets the
  // new answer.
  canReorder = reorder;
  list->setEditing(reorder, false);
}

void VLOListPane::placeStatus(bool show) {
  status->setHidden(!show);
  status->setAlpha(show ? 1 : 0);
  if (!show) removeShapeLayers(*status);
  statusConstraint->setConstant(show ? kStatusShownConstant : kStatusHiddenConstant);
}

// Beyond what `placeStatus` does, this lays the views out at once and has the table ask for its
// rows again, so the delegate's data must be up to date before the call.
void VLOListPane::shouldShowStatus(bool show) {
  placeStatus(show);
  list->setHidden(true);
  list->setHidden(false);
  for (View* view : std::initializer_list<View*>{list, contentView}) {
    // `layoutIfNeeded` passes over a view that is not marked, so the mark comes first.
    view->setNeedsLayout();
    view->layoutIfNeeded();
    view->update();
  }
  list->reloadSections({0}, TableView::RowAnimation::automatic);
  list->reloadData();
}

void VLOListPane::updateStatusWith(const std::string& string) {
  status->setTitle(string);
}

void VLOListPane::refreshList() {
  list->reloadSections({0}, TableView::RowAnimation::automatic);
}

void VLOListPane::refreshListItemAt(std::int64_t index) {
  // The count is asked afresh. With four rows, −1 and 4 are both turned away, and without a
  // delegate so is every index.
  if (index < 0 || index >= itemCount()) return;
  list->reloadRows({IndexPath{0, index}}, TableView::RowAnimation::automatic);
}

std::int64_t VLOListPane::itemCount() {
  if (delegate == nullptr) return 0;
  // An absent count and a negative one both end as 0, so the table is never given a count below
  // zero.
  return std::max<std::int64_t>(0, delegate->VLOListPaneNumberOfItems(*this).value_or(0));
}

const Image& VLOListPane::reorderImage() {
  // Made on first use and then kept, so the cells share one template image instead of building it
  // for each row.
  if (!myReorderImage_) myReorderImage_ = VLOIcons(VLOIcons::menu).template_();
  return *myReorderImage_;
}

std::int64_t VLOListPane::numberOfRowsInSection(TableView&, std::int64_t) {
  return itemCount();
}

platform::ui::TableViewCell* VLOListPane::cellForRowAt(TableView& tableView, IndexPath indexPath) {
  auto& cell = tableView.dequeue<VLOListPaneCell>(cellIdentifier, indexPath);
  // Set before the early return, so a row without an item can still show its grip.
  cell.reorderImage = reorderImage();
  const auto item = delegate == nullptr ? std::nullopt : delegate->VLOListPaneItemFor(*this, indexPath.row);
  if (!item) return &cell;
  // A detail wins even when it is empty: "" together with an icon takes this branch, and the right
  // edge stays blank.
  if (item->detail) {
    cell.setUp(item->detail, std::nullopt, item->backerColor, std::nullopt);
  } else if (item->icon) {
    cell.setUp(std::nullopt, item->icon, item->backerColor, item->textColor);
  } else {
    cell.setUp(std::nullopt, std::nullopt, item->backerColor, std::nullopt);
  }
  const std::int64_t row = indexPath.row;
  // The handlers below read the tag when pressed rather than capturing the row, so the tag must be
  // renewed each time the cell is given a row.
  cell.cover->setTag(row);
  cell.rightDetailButton->setTag(row);
  // A reused cell reports for the row it shows now.
  cell.cover->removeTarget(this, static_cast<platform::ui::ControlEvents>(ControlEvent::touchUpInside));
  cell.rightDetailButton->removeTarget(this,
                                       static_cast<platform::ui::ControlEvents>(ControlEvent::touchUpInside));
  cell.cover->addTarget(this, ControlEvent::touchUpInside, [this](platform::ui::Control& sender) {
    if (delegate != nullptr) delegate->VLOListPanePressedFor(*this, sender.tag());
  });
  cell.rightDetailButton->addTarget(this, ControlEvent::touchUpInside, [this](platform::ui::Control& sender) {
    if (delegate != nullptr) delegate->VLOListPaneDetailPressedFor(*this, sender.tag());
  });
  cell.title->setText(item->title);
  cell.subtitle->setText(item->subtitle);
  // Must follow `setUp`, which paints these labels white.
  for (platform::ui::Label* label : {cell.title, cell.subtitle, cell.rightDetail})
    label->setTextColor(item->textColor);
  cell.backer->setBackgroundColor(item->backerColor);
  // Set for each item, so a reused cell does not keep the fading of the row it showed before.
  cell.contentView()->setAlpha(item->alpha);
  return &cell;
}

std::optional<double> VLOListPane::heightForRowAt(TableView&, IndexPath) {
  return rowHeight;
}

bool VLOListPane::canMoveRowAt(TableView&, IndexPath) {
  return canReorder;
}

void VLOListPane::moveRowAt(TableView&, IndexPath source, IndexPath destination) {
  // The delegate has to reorder its own items to match, because the next load reads them by index.
  if (delegate != nullptr) delegate->VLOListPaneReorder(*this, source.row, destination.row);
}

} // namespace vlo
