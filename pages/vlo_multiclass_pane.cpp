/*
 * Turns the delegate's answers into table rows and sends the row buttons' presses back to it.
 * cellForRowAt writes the row number into each button's tag; a press carries that tag through its
 * handler to perform, which asks the delegate and, on a change, reloads the row and retitles the
 * button below. Counts, classes and levels are asked for again each time and not cached. After
 * setting the delegate, a host reloads the table and calls updateLevelsToDistribute, since the
 * constructor does neither.
 */
#include "pages/vlo_multiclass_pane.h"

#include <algorithm>
#include <string>

#include "pages/kit/kit_colors.h"
#include "pages/kit/library_nib.h"
#include "pages/kit/quorin_buttons.h"
#include "pages/vlo.h"
#include "pages/vlo_multiclass_cell.h"
#include "pages/vlo_tile_view.h"
#include "platform/foundation/log.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/table_view.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Control;
using platform::ui::ControlEvent;
using platform::ui::IndexPath;
using platform::ui::LayoutConstraint;
using platform::ui::NibOwner;
using platform::ui::TableView;
using platform::ui::View;

namespace {

constexpr double kButtonHeight = 44;
constexpr double kButtonWidth = 300;
constexpr double kMulticlassPaneButtonGap = 10;
constexpr int kSecondColorDarkening = 30;
constexpr const char* kDistributionTitle = "Levels to Distribute : ";
constexpr const char* kAllGiven = "\u2705";
constexpr const char* kSomeLeft = "\u274C";

} // namespace

VLOMulticlassPane::VLOMulticlassPane(Rect frame) : VLOPane(frame) {
  // Has to come first: loading the nib fills table and distributionButton, which the lines below
  // dereference.
  contentView = &loadContentView(*this, "VLOMulticlassPane", &VLOMulticlassPane::nib);
  table->registerClass<VLOMulticlassCell>(cellIdentifier);
  table->registerClass<platform::ui::TableViewCell>(spacerIdentifier);
  table->setDataSource(this);
  table->setDelegate(this);
  const bool dark = VLO::actions().isDarkMode();
  distributionButton->setBackgroundColor(dark ? kDarkSurfaceColor.lightened(30) : kLightPanelColor);
  distributionButton->setTitleColor(dark ? Color::white() : Color::black());
}

std::unique_ptr<View> VLOMulticlassPane::nib(const NibOwner& owner) {
  auto* pane = owner.as<VLOMulticlassPane>();
  auto root = std::make_unique<View>();
  auto& classes = root->add<TableView>();
  auto& button = root->add<QuorinButton>();
  classes.setBackgroundColor(Color::clear());
  for (View* view : std::initializer_list<View*>{&classes, &button})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The button has a fixed height and hangs from the bottom, so the table gets the rest: in a pane
  // 700 high the button and its two gaps take 64 and the table 636.
  LayoutConstraint::activate({
      classes.topAnchor().constraintEqualTo(root->topAnchor()),
      classes.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      classes.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      button.topAnchor().constraintEqualTo(classes.bottomAnchor(), kMulticlassPaneButtonGap),
      button.bottomAnchor().constraintEqualTo(root->bottomAnchor(), -kMulticlassPaneButtonGap),
      button.centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      button.widthAnchor().constraintEqualToConstant(kButtonWidth),
      button.heightAnchor().constraintEqualToConstant(kButtonHeight),
  });
  // With another owner, or none, the view tree is still complete; there are just no outlets to
  // fill.
  if (pane == nullptr) return root;
  pane->table = &classes;
  pane->distributionButton = &button;
  return root;
}

void VLOMulticlassPane::updateLevelsToDistribute() {
  // A null delegate and a delegate without an answer both end as an empty optional, and so in the
  // same title without a number. A negative count is shown as it is with the cross, such as -1
  // when one level too many is given.
  const auto left = delegate == nullptr ? std::nullopt : delegate->VLOMulticlassLevelsToDistribute(*this);
  std::string title = kDistributionTitle;
  if (left)
    title += std::to_string(*left) + " " + (*left == 0 ? kAllGiven : kSomeLeft);
  else
    title += kSomeLeft;
  distributionButton->setTitle(title);
}

void VLOMulticlassPane::coverPressed(Control& sender) {
  perform(&VLOMulticlassPaneDelegate::VLOMulticlassCoverPressed, sender.tag());
}

void VLOMulticlassPane::plusPressed(Control& sender) {
  perform(&VLOMulticlassPaneDelegate::VLOMulticlassPlusPressed, sender.tag());
}

void VLOMulticlassPane::minusPressed(Control& sender) {
  perform(&VLOMulticlassPaneDelegate::VLOMulticlassMinusPressed, sender.tag());
}

// Shared path of the three handlers, which differ only in the delegate method they pass as a
// member pointer. The checks run from the outside in: a delegate first, then a level for the row,
// so a press method is not called for a row that has none.
void VLOMulticlassPane::perform(Press press, std::int64_t row) {
  if (delegate == nullptr) {
    platform::foundation::log("delegate not set");
    return;
  }
  if (!delegate->VLOMulticlassLevelFor(*this, row)) {
    platform::foundation::log("no valid level at index");
    return;
  }
  // False means nothing changed, so neither the row nor the button's title is touched.
  if (!(delegate->*press)(*this, row)) return;
  // The reload goes back through cellForRowAt, which fetches the new level. Just the pressed row
  // is reloaded, so a delegate that also alters other rows has to get those redrawn itself.
  table->reloadRows({IndexPath{0, row}}, TableView::RowAnimation::automatic);
  updateLevelsToDistribute();
}

void VLOMulticlassPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  contentView->setFrame(bounds());
}

std::int64_t VLOMulticlassPane::classCount() {
  // Dereferences the delegate, so callers test it for null first. A negative answer counts as 0,
  // which keeps the row total at 1 or more.
  return std::max<std::int64_t>(0, delegate->VLOMulticlassNumberOfClasses(*this));
}

std::int64_t VLOMulticlassPane::numberOfRowsInSection(TableView&, std::int64_t) {
  // The last row is a spacer that lets the final class scroll clear of the button.
  return delegate == nullptr ? 1 : classCount() + 1;
}

std::optional<double> VLOMulticlassPane::heightForRowAt(TableView&, IndexPath indexPath) {
  if (delegate == nullptr) {
    platform::foundation::log("error in height for cell from multiclasses");
    return classRowHeight;
  }
  return indexPath.row < classCount() ? classRowHeight : spacerRowHeight;
}

platform::ui::TableViewCell* VLOMulticlassPane::cellForRowAt(TableView& tableView, IndexPath indexPath) {
  const std::int64_t row = indexPath.row;
  // The null test must stay on the left, because classCount uses the delegate. With three classes,
  // rows 0 to 2 pass on and row 3 becomes the spacer.
  if (delegate == nullptr || row >= classCount()) {
    auto* spacer = tableView.dequeueReusableCell(spacerIdentifier, indexPath);
    spacer->setBackgroundColor(Color::clear());
    return spacer;
  }
  auto& cell = tableView.dequeue<VLOMulticlassCell>(cellIdentifier, indexPath);
  const auto shown = delegate->VLOMulticlassClassFor(*this, row);
  const auto level = delegate->VLOMulticlassLevelFor(*this, row);
  // The tile needs both answers. Without one the cell is returned as it was dequeued, since the
  // table still needs a cell for the row.
  if (!shown || !level) {
    platform::foundation::log("failed to get class in multiclass pane");
    return &cell;
  }
  cell.card->setUp(VLOCardState::long_, shown->title, "Level " + std::to_string(*level),
                   row == 0 ? "Base Class" : "", std::vector{shown->icon});
  // Without a second colour, one is derived from the first: (200, 40, 20) darkened by 30 gives
  // (170, 10, 0), with the last channel stopping at 0.
  cell.card->set(shown->color, shown->color2 ? *shown->color2 : shown->color.darkened(kSecondColorDarkening));
  cell.card->cover->setHidden(false);
  // A reused cell reports for the row it shows now.
  const std::pair<Control*, void (VLOMulticlassPane::*)(Control&)> targets[] = {
      {cell.card->cover, &VLOMulticlassPane::coverPressed},
      {cell.add, &VLOMulticlassPane::plusPressed},
      {cell.minus, &VLOMulticlassPane::minusPressed},
  };
  for (auto [control, action] : targets) {
    control->setTag(row);
    // Cells are reused, so the handler from an earlier row may still be attached. Adding without
    // removing would pile handlers up, and one press would then reach the delegate several times.
    control->removeTarget(this, static_cast<platform::ui::ControlEvents>(ControlEvent::touchUpInside));
    control->addTarget(this, ControlEvent::touchUpInside,
                       [this, action](Control& sender) { (this->*action)(sender); });
  }
  return &cell;
}

} // namespace vlo
