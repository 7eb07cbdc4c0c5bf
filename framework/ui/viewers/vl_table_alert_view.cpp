/*
 * Builds the alert's card in code and keeps its scrolling column as tall as the items in it.
 * Construction loads the content view, which fills in the view pointers; set() then solves the
 * card's layout, adds labels and tables at the resulting width, and frames the column. Later
 * layout passes repeat the solving and the framing, redrawing a table only if it reports a change.
 * Tables report back through didRedraw and didLayout, while taps and the close button go out to
 * the delegate.
 */
#include "framework/ui/viewers/vl_table_alert_view.h"

#include <limits>
#include <memory>

#include "framework/kit/edge_pinning.h"
#include "framework/kit/kit_colors.h"
#include "framework/kit/library_nib.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;
using platform::ui::View;

void buildCard(VLTableAlertView& body, View& root) {
  const VLTableAlertView::Metrics& m = VLTableAlertView::metrics();
  auto& backer = addConstrained<QuorinSoftRoundView>(root);
  auto widest = backer.widthAnchor().constraintEqualTo(root.widthAnchor(), 1, -2 * m.side);
  // Below required priority, so the width limit can win. A 390 point phone gets 390 - 32 = 358; a
  // tablet 1000 points wide would ask for 936 and is held at 640.
  widest->setPriority(750);
  LayoutConstraint::activate({
      backer.centerXAnchor().constraintEqualTo(root.centerXAnchor()),
      widest,
      backer.widthAnchor().constraintLessThanOrEqualToConstant(m.maxWidth),
      backer.topAnchor().constraintEqualTo(root.topAnchor(), m.top),
      root.bottomAnchor().constraintEqualTo(backer.bottomAnchor(), m.bottom),
  });
  auto& close = addConstrained<QuorinButton>(backer);
  auto& title = addConstrained<platform::ui::Label>(backer);
  title.setFont(platform::ui::FontLibrary::font("Montserrat-Bold", m.titleSize));
  title.setNumberOfLines(2);
  auto& scroll = addConstrained<platform::ui::ScrollView>(backer);
  // Where a trailing or bottom edge is pinned, the outer view comes first, which keeps the
  // constants positive. The title ends one inset before the button, so long text wraps to its
  // second line instead of running under it.
  LayoutConstraint::activate({
      backer.trailingAnchor().constraintEqualTo(close.trailingAnchor(), m.inset),
      close.topAnchor().constraintEqualTo(backer.topAnchor(), m.inset),
      close.widthAnchor().constraintEqualToConstant(m.button),
      close.heightAnchor().constraintEqualToConstant(m.button),
      title.leadingAnchor().constraintEqualTo(backer.leadingAnchor(), m.inset + 4),
      close.leadingAnchor().constraintEqualTo(title.trailingAnchor(), m.inset),
      title.centerYAnchor().constraintEqualTo(close.centerYAnchor()),
      scroll.topAnchor().constraintEqualTo(close.bottomAnchor(), m.inset),
      scroll.leadingAnchor().constraintEqualTo(backer.leadingAnchor(), m.inset),
      backer.trailingAnchor().constraintEqualTo(scroll.trailingAnchor(), m.inset),
      backer.bottomAnchor().constraintEqualTo(scroll.bottomAnchor(), m.inset),
  });
  // The column is framed by hand inside the scroll view: its height follows its items.
  auto& column = scroll.add<platform::ui::StackView>();
  column.setAxis(platform::ui::LayoutAxis::vertical);
  // The view tree owns these views and the body only points at them. All five must be set here,
  // because commonInit uses them as soon as the content view is loaded.
  body.backer = &backer;
  body.button = &close;
  body.title = &title;
  body.scrollview = &scroll;
  body.stack = &column;
}

std::unique_ptr<View> buildTableAlertBody(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto* body = owner.as<VLTableAlertView>();
  if (!platform::foundation::check(body != nullptr, "the table alert's nib is loaded for its body"))
    return root;
  buildCard(*body, *root);
  return root;
}

// A table is drawn at the column's width before it is measured, so one pass settles the column.
double itemHeight(View& item, double width) {
  if (auto* table = dynamic_cast<VLTableView*>(&item)) {
    // The width has to be in place before the redraw, since rows are measured against the table's
    // current frame. Skipping an equal width avoids setting the frame needlessly.
    if (table->frame().width() != width)
      table->setFrame(Rect{table->frame().origin, {width, table->frame().height()}});
    if (table->needsRedraw()) table->redraw();
    return table->contentHeight();
  }
  // The unlimited height lets a label report the full height of its wrapped text at the column's
  // width.
  return item.sizeThatFits({width, std::numeric_limits<double>::max()}).height;
}

} // namespace

const VLTableAlertView::Metrics& VLTableAlertView::metrics() {
  // Looked up on each call, but the card reads it once while being built, so a later change of
  // device does not resize an existing card's insets or button.
  return platform::ui::Device::current().idiom() == platform::ui::UserInterfaceIdiom::pad ? kTablet : kPhone;
}

VLTableAlertView::VLTableAlertView(Rect frame) : View(frame) {
  commonInit();
}

void VLTableAlertView::commonInit() {
  // Comes first because it sets button, backer and stack, which the rest of this method uses. The
  // tap recognizer sits on the content view, so it covers the card as well as the area around it.
  contentView = &loadContentView(*this, "VLTableAlertView", buildTableAlertBody);
  contentView->addGestureRecognizer(std::make_shared<platform::ui::TapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  button->setImage(ZiVUzeri(ZiVUzeri::cancel).template_());
  button->setTintColor(Color::white());
  button->setBackgroundColor(kDefaultTagColor);
  button->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                    [this](platform::ui::Control&) { tableAlertButtonPressed(); });
  // Chosen once at construction; a later change of appearance does not recolour the card.
  const Color card = Quorin::actions().isDarkMode() ? kDarkSurfaceColor : Color::white();
  backer->setBackgroundColor(card);
  stack->setBackgroundColor(card);
}

void VLTableAlertView::set(const std::string& titleText,
                           const std::vector<std::optional<std::string>>& content,
                           const std::vector<std::optional<std::vector<VLRow>>>& tables) {
  const Color textColor = Quorin::actions().isDarkMode() ? Color::white() : Color::black();
  title->setText(titleText);
  title->setTextColor(textColor);
  // The title is already set at this point, so lists of different lengths still give a titled
  // card.
  if (content.size() != tables.size()) return;
  if (content.size() >= 2) stack->setSpacing(kItemSpacing);
  // The card is solved before its items come, so that each table is drawn once, at the column's
  // own width, and not again when the card is first laid out.
  contentView->setFrame(bounds());
  contentView->layoutIfNeeded();
  for (std::size_t index = 0; index < content.size(); ++index) {
    if (content[index]) {
      addText(*content[index], textColor);
    } else if (tables[index]) {
      addTable(*tables[index]);
    } else {
      // Items added before this index stay, later ones are never looked at, and the column is
      // still framed below.
      platform::foundation::log("no content! return");
      break;
    }
  }
  // Framed at once, so the column's arrangement is never laid out against a height its items
  // cannot fill.
  fitColumn();
  setNeedsLayout();
}

void VLTableAlertView::addText(const std::string& text, const Color& color) {
  auto& label = stack->add<platform::ui::Label>();
  label.setText(text);
  label.setNumberOfLines(0);
  label.setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kTextSize));
  label.setTextColor(color);
  // add() makes the label a subview; this call gives it its place in the column, which is what
  // fitColumn goes through.
  stack->addArrangedSubview(&label);
}

void VLTableAlertView::addTable(const std::vector<VLRow>& rows) {
  // The scroll view's width is valid here because set() has just laid out the card. On a 390 point
  // phone it is 358 - 24 = 334.
  auto& table = stack->add<VLTableView>(Rect{{0, 0}, {scrollview->bounds().width(), 0}});
  table.shouldInvertColors = true;
  table.delegate = this;
  // An empty list leaves the table's rows unset, so redraw() logs "no rows" and the table measures
  // 0 high.
  for (const VLRow& row : rows)
    table.add(row);
  stack->addArrangedSubview(&table);
  table.redraw();
}

void VLTableAlertView::tableAlertButtonPressed() {
  if (delegate != nullptr) delegate->dismissView();
}

void VLTableAlertView::didTappedOnBackgroundView() {
  if (delegate != nullptr) delegate->dismissView();
}

void VLTableAlertView::didRedraw(double /*diff*/) {
  // The redrawn table takes its new height after this call; the column is measured again, with
  // that height, at the next layout pass.
  setNeedsLayout();
}

void VLTableAlertView::didLayout(VLTableView& table) {
  // This ends after one redraw: drawing records the width and rows it used, so the layout pass it
  // asks for finds nothing to do.
  if (table.needsRedraw()) table.redraw();
}

void VLTableAlertView::layoutSubviews() {
  contentView->setFrame(bounds());
  View::layoutSubviews();
  // The card's constraints give the scroll view its width; the column follows it.
  contentView->layoutIfNeeded();
  fitColumn();
}

// Sums the visible items and the gaps between them. Items of 20, 96 and 20 points with spacing 8
// give 136 + 16 = 152, and the scroll content becomes 168 with the bottom margin.
void VLTableAlertView::fitColumn() {
  const double width = scrollview->bounds().width();
  double height = 0;
  std::size_t shown = 0;
  for (View* item : stack->arrangedSubviews()) {
    if (item->isHidden()) continue;
    height += itemHeight(*item, width);
    ++shown;
  }
  // The guard also covers an empty column: shown is unsigned, so 0 - 1 would wrap to a huge
  // number.
  if (shown > 1) height += stack->spacing() * static_cast<double>(shown - 1);
  stack->setFrame(Rect{{0, 0}, {width, height}});
  stack->layoutIfNeeded();
  scrollview->setContentSize({width, stack->frame().maxY() + kBottomMargin});
}

} // namespace quorin
