/*
 * Lays out and paints one table row: a content view that gives way at the trailing edge to an
 * accessory mark and, in editing mode, to a drag handle, and that slides aside to uncover swipe
 * buttons. The nested views keep a reference to their cell and look up the table at each tap or
 * pan, so a cell outside a table ignores them. The accessory, editing and swipe setters create or
 * delete these subviews, and layoutSubviews then turns the swipe offset and the fixed widths into
 * frames.
 */
#include "platform/ui/table_view_cell.h"

#include <algorithm>
#include <array>

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>

#include "platform/graphics/font.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/table_view.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace platform::ui {

using graphics::Color;
using graphics::Rect;
using graphics::Size;

namespace {

constexpr Color kSelectedFill = Color::fromRgb255(209, 209, 214);
constexpr Color kMarkColor = Color::fromRgb255(199, 199, 204);
constexpr double kActionMinimumWidth = 74;
// The total for both sides: with the title centred, 12 points stay free left and right of it.
constexpr double kActionTitlePadding = 24;
constexpr double kActionTitleSize = 15;

struct AccessoryRow {
  bool chevron;
  bool check;
  bool detailButton;
};
constexpr double kChevronMargin = 20;

// What each accessory kind draws, indexed by AccessoryType.
constexpr std::array<AccessoryRow, 5> kAccessories{{
    {false, false, false}, // none
    {true, false, false},  // disclosureIndicator
    {true, false, true},   // detailDisclosureButton
    {false, true, false},  // checkmark
    {false, false, true},  // detailButton
}};

// The enumerator's value is the index itself, so kAccessories needs one entry per enumerator in
// declaration order: checkmark is 3 and finds {false, true, false}.
const AccessoryRow& accessoryRow(TableViewCell::AccessoryType type) {
  return kAccessories[static_cast<std::size_t>(type)];
}

} // namespace

/// The trailing mark of a row; a detail kind reports taps to the table.
class TableViewCell::Accessory : public View {
public:
  explicit Accessory(TableViewCell& cell) : cell_(cell) {
    addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this](GestureRecognizer&) {
      // Asked at tap time, because setAccessoryType keeps this view when one kind replaces
      // another.
      if (!accessoryRow(cell_.accessoryType()).detailButton) return;
      if (TableView* table = cell_.tableView()) table->accessoryTapped(cell_);
    }));
  }

protected:
  void draw(QPainter& painter, const Rect& rect) override {
    const AccessoryRow& row = accessoryRow(cell_.accessoryType());
    const double midY = rect.midY();
    const double right = rect.maxX() - 10;
    if (row.chevron) {
      // On the rows' trailing margin, where their values and switches end, with round ends so
      // that its tips do not look cut off.
      const double tip = rect.maxX() - kChevronMargin;
      painter.setPen(QPen(kMarkColor.toQColor(), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(QPolygonF{{tip - 6, midY - 7}, {tip, midY}, {tip - 6, midY + 7}});
    }
    if (row.check) {
      painter.setPen(QPen(tintColor().toQColor(), 2));
      painter.drawPolyline(QPolygonF{{right - 14, midY}, {right - 9, midY + 5}, {right, midY - 6}});
    }
    if (row.detailButton) {
      const double centerX = row.chevron ? right - 20 : right - 8;
      painter.setPen(QPen(tintColor().toQColor(), 1.5));
      painter.drawEllipse(QPointF(centerX, midY), 9, 9);
      painter.drawText(QRectF(centerX - 9, midY - 9, 18, 18), Qt::AlignCenter, "i");
    }
  }

private:
  TableViewCell& cell_;
};

/// Three bars at the trailing edge of a row in editing mode; dragging it moves the row.
namespace {

// The three bars of the reorder handle, a subview of their own so that a cell restyling its
// handle can take them away.
class ReorderGrip : public View {
public:
  // The grip only paints; touches are left to the ReorderControl around it, which has the pan
  // recognizer.
  ReorderGrip() { setUserInteractionEnabled(false); }

protected:
  void draw(QPainter& painter, const Rect& rect) override {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColor.toQColor());
    // Bars centred 6 points apart around the middle: in a row 44 high their tops are at 15, 21 and
    // 27.
    for (int bar = -1; bar <= 1; ++bar)
      painter.drawRect(QRectF(rect.midX() - 9, rect.midY() + bar * 6 - 1, 18, 2));
  }
};

} // namespace

// Holds the grip and passes pans on to the table; nothing here moves the row itself.
class TableViewCell::ReorderControl : public View {
public:
  explicit ReorderControl(TableViewCell& cell) : cell_(cell) {
    auto pan = std::make_shared<PanGestureRecognizer>();
    pan->setAction([this](GestureRecognizer& recognizer) {
      // The cast holds because the recognizer passed in is the pan this action is set on.
      if (TableView* table = cell_.tableView())
        table->reorderPanned(cell_, static_cast<PanGestureRecognizer&>(recognizer));
    });
    addGestureRecognizer(std::move(pan));
    grip_ = &add<ReorderGrip>();
  }

  void layoutSubviews() override {
    View::layoutSubviews();
    if (grip_) grip_->setFrame(bounds());
  }

private:
  TableViewCell& cell_;
  // A cell that restyles its handle may delete the grip; the pointer then turns null and
  // layoutSubviews skips it.
  QPointer<View> grip_;
};

/// One revealed swipe action: its colour with its title; a tap runs it.
class TableViewCell::ActionButton : public View {
public:
  // `index` is the action's place in the list given to setSwipe; the table is told this number,
  // not the action.
  ActionButton(TableViewCell& cell, std::shared_ptr<SwipeAction> action, std::size_t index)
      : cell_(cell), action_(std::move(action)) {
    setBackgroundColor(action_->backgroundColor());
    addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this, index](GestureRecognizer&) {
      if (TableView* table = cell_.tableView()) table->swipeActionTapped(cell_, index);
    }));
  }
  // Measures with the font that draw uses, so the two must change together. A title 40 points wide
  // gives max(74, 64) = 74, one of 80 gives 104.
  static double preferredWidth(const SwipeAction& action) {
    const QFontMetricsF metrics(
        graphics::Font::system(kActionTitleSize, graphics::FontWeight::medium).qFont());
    return std::max(kActionMinimumWidth,
                    metrics.horizontalAdvance(QString::fromStdString(action.title())) + kActionTitlePadding);
  }

protected:
  void draw(QPainter& painter, const Rect& rect) override {
    painter.setPen(Color::white().toQColor());
    painter.setFont(graphics::Font::system(kActionTitleSize, graphics::FontWeight::medium).qFont());
    painter.drawText(rect.toQt(), Qt::AlignCenter, QString::fromStdString(action_->title()));
  }

private:
  TableViewCell& cell_;
  std::shared_ptr<SwipeAction> action_;
};

TableViewCell::TableViewCell(std::string reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier)), contentView_(new View) {
  // layoutSubviews and sizeThatFits use the content view without a null check, so it has to exist
  // from construction on.
  addSubview(contentView_); // owned by the cell
}

TableViewCell::~TableViewCell() = default;

// Looks at the direct superview only; null when that is not a table, which the callers here test
// for.
TableView* TableViewCell::tableView() const {
  return dynamic_cast<TableView*>(superview());
}

// Closes the swipe and resets highlight and alpha; selection, accessory and editing state stay as
// they were.
void TableViewCell::prepareForReuse() {
  setSwipe({}, 0);
  setHighlighted(false, false);
  setAlpha(1);
}

void TableViewCell::setSelected(bool selected, bool) {
  if (selected_ == selected) return;
  selected_ = selected;
  update();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  update();
}

void TableViewCell::setSelectionStyle(SelectionStyle style) {
  selectionStyle_ = style;
  update();
}

// All kinds but `none` share one Accessory view that reads the type as it draws. Going from
// checkmark to chevron leaves its frame alone, so the explicit update is what repaints the mark.
void TableViewCell::setAccessoryType(AccessoryType type) {
  accessoryType_ = type;
  if (type == AccessoryType::none) {
    delete accessory_; // a subview: deleting it leaves the cell's tree
    accessory_ = nullptr;
  } else if (!accessory_) {
    accessory_ = new Accessory(*this);
    addSubview(accessory_); // owned by the cell
  }
  if (accessory_) accessory_->update();
  setNeedsLayout();
}

void TableViewCell::setEditing(bool editing, bool) {
  editing_ = editing;
  updateReorderControl();
}

void TableViewCell::setShowsReorderControl(bool shows) {
  showsReorderControl_ = shows;
  updateReorderControl();
}

// The handle exists exactly while both flags are set. Each setter ends here, so they may be called
// in either order.
void TableViewCell::updateReorderControl() {
  const bool wanted = editing_ && showsReorderControl_;
  // The table dresses every row it shows after each change: an unchanged row is not laid out again.
  if (wanted == (reorderControl_ != nullptr)) return;
  if (wanted) {
    reorderControl_ = new ReorderControl(*this);
    addSubview(reorderControl_); // owned by the cell
  } else {
    delete reorderControl_;
    reorderControl_ = nullptr;
  }
  setNeedsLayout();
  // Laid out at once, so that the handle has its frame when the setter returns.
  layoutSubviews();
}

// Shared by layout and measuring, so a row is measured at the content width it will get. With both
// extras it is 40 + 44 = 84, leaving 236 of 320. An open swipe does not count: it shifts the
// content without narrowing it.
double TableViewCell::trailingReserve() const {
  return (accessory_ ? accessoryWidth : 0) + (reorderControl_ ? reorderControlWidth : 0);
}

void TableViewCell::layoutSubviews() {
  View::layoutSubviews();
  const Rect box = bounds();
  // A cell narrower than its extras, say 60 against 84, gets an empty content view instead of a
  // negative width.
  const double contentWidth = std::max(0.0, box.width() - trailingReserve());
  contentView_->setFrame({box.minX() - swipeOffset_, box.minY(), contentWidth, box.height()});
  // The edge moves inward as each view is placed: at 320 wide the handle takes 276 to 320 and the
  // accessory 236 to 276. Starting from the swipe offset makes both slide with the content.
  double right = box.maxX() - swipeOffset_;
  if (reorderControl_) {
    right -= reorderControlWidth;
    reorderControl_->setFrame({right, box.minY(), reorderControlWidth, box.height()});
  }
  if (accessory_) {
    right -= accessoryWidth;
    accessory_->setFrame({right, box.minY(), accessoryWidth, box.height()});
  }
  // Revealed actions share the uncovered width in proportion to their preferred widths; the
  // outermost one sits at the trailing edge.
  double total = 0;
  for (double width : actionWidths_)
    total += width;
  double x = box.maxX();
  // Widths of 74 and 74 at an offset of 100 give shares of 50: the first button spans 270 to 320,
  // the second 220 to 270. Each preferred width is at least 74, so `total` is not zero when there
  // are buttons.
  for (std::size_t i = 0; i < actionViews_.size(); ++i) {
    const double share = swipeOffset_ * actionWidths_[i] / total;
    x -= share;
    actionViews_[i]->setFrame({x, box.minY(), share, box.height()});
  }
}

// Closing deletes the buttons and opening builds them; further calls with as many actions only
// move them. The two vectors are filled and cleared together because layoutSubviews reads both
// with one index.
void TableViewCell::setSwipe(const std::vector<std::shared_ptr<SwipeAction>>& actions, double offset) {
  if (offset <= 0 || actions.empty()) {
    if (swipeOffset_ == 0 && actionViews_.empty()) return; // already closed: nothing moves
    for (View* view : actionViews_)
      delete view;
    actionViews_.clear();
    actionWidths_.clear();
    swipeOffset_ = 0;
    // Runs after the vectors and the offset are reset, since it reads them and would otherwise
    // touch deleted buttons.
    layoutSubviews();
    return;
  }
  if (actionViews_.size() != actions.size()) {
    for (View* view : actionViews_)
      delete view;
    actionViews_.clear();
    actionWidths_.clear();
    for (std::size_t i = 0; i < actions.size(); ++i) {
      auto* button = new ActionButton(*this, actions[i], i);
      addSubview(button); // owned by the cell
      actionViews_.push_back(button);
      actionWidths_.push_back(ActionButton::preferredWidth(*actions[i]));
    }
  }
  swipeOffset_ = offset;
  layoutSubviews();
}

// Only the width given matters; the height asked for is 0, so the content's constraints decide it.
Size TableViewCell::sizeThatFits(Size size) const {
  const double contentWidth = std::max(0.0, size.width - trailingReserve());
  const Size fitting = contentView_->systemLayoutSizeFitting({contentWidth, 0});
  return {size.width, fitting.height};
}

void TableViewCell::draw(QPainter& painter, const Rect& rect) {
  // `default_` and `gray` shade alike; with `none` the row still counts as selected but is not
  // filled.
  if (selectionStyle_ == SelectionStyle::none || !(selected_ || highlighted_)) return;
  painter.fillRect(rect.toQt(), kSelectedFill.toQColor());
}

} // namespace platform::ui
