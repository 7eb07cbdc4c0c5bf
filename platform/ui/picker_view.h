#pragma once

// A wheel picker: one or more components side by side, each a column of rows that turns under a
// drag and rests with one row, the selected one, in the middle band. Rows come from a data
// source; their titles or views, heights and the components' widths from a delegate. Only the
// rows in view have views; a row view that leaves the view is offered back to the delegate for
// the next row that comes in.
//
// A new data source or delegate is asked at the next layout pass or the next question to the
// picker, whichever comes first, so an owner may set both before it can answer.
//
// Invariants: `numberOfComponents()` and the row counts are those of the last reload; every
// component with rows has a selected row in [0, rows); a component without rows selects -1.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/forward.h"
#include "platform/ui/view.h"

namespace platform::ui {

/// Answers what the picker shows. Observed, never owned.
class PickerViewDataSource {
public:
  virtual ~PickerViewDataSource() = default;
  virtual std::int64_t numberOfComponentsInPickerView(PickerView& picker) = 0;
  virtual std::int64_t numberOfRowsInComponent(PickerView& picker, std::int64_t component) = 0;
};

/// Dresses the rows and hears selections. Every method has a default; observed, never owned.
class PickerViewDelegate {
public:
  virtual ~PickerViewDelegate() = default;
  /// The text of a row shown as a title (when `viewForRow` gives none); none shows an empty row.
  virtual std::optional<std::string> titleForRow(PickerView& picker, std::int64_t row,
                                                 std::int64_t component);
  /// A view for the row, or null to show the title in a centred `Label`. `reusing` is a view this delegate
  /// returned for a row that left the view, or null; return it to use it again. The picker owns the view it
  /// gets and deletes an offered view that is not returned. The view fills the row.
  virtual View* viewForRow(PickerView& picker, std::int64_t row, std::int64_t component, View* reusing);
  /// None keeps the default height.
  virtual std::optional<double> rowHeightForComponent(PickerView& picker, std::int64_t component);
  /// None shares the picker's width equally among the components.
  virtual std::optional<double> widthForComponent(PickerView& picker, std::int64_t component);
  /// A row came to rest in the middle by the user's hand (never for `selectRow`).
  virtual void didSelectRow(PickerView& picker, std::int64_t row, std::int64_t component);
};

class PickerView : public View {
public:
  static constexpr double defaultRowHeight = 32;
  /// Height of the two hairlines above and below the middle band.
  static constexpr double selectionLineHeight = 0.5;

  explicit PickerView(graphics::Rect frame = {});
  ~PickerView() override;

  PickerViewDataSource* dataSource() const { return dataSource_; }
  void setDataSource(PickerViewDataSource* dataSource);
  PickerViewDelegate* delegate() const { return delegate_; }
  void setDelegate(PickerViewDelegate* delegate);

  std::int64_t numberOfComponents() const;
  /// 0 for a component that does not exist.
  std::int64_t numberOfRowsInComponent(std::int64_t component) const;
  /// The width and row height of a component; zero for one that does not exist.
  graphics::Size rowSizeForComponent(std::int64_t component) const;

  /// Asks the data source and delegate again for everything; selections stay where they can.
  void reloadAllComponents();
  /// Asks again for one component's rows, height and row views.
  void reloadComponent(std::int64_t component);

  /// Turns the wheel so that `row` rests in the middle; the delegate hears nothing. A row out of
  /// range is clamped to the component's rows; a component out of range is ignored.
  void selectRow(std::int64_t row, std::int64_t component, bool animated);
  /// -1 when the component has no rows or does not exist.
  std::int64_t selectedRowInComponent(std::int64_t component) const;
  /// The view showing `row` now, or null when the row is out of view.
  View* viewForRow(std::int64_t row, std::int64_t component) const;

  void layoutSubviews() override;
  /// The rounded band drawn behind the selected rows, in the picker's coordinates.
  graphics::Rect selectionBand() const;

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;
  /// Turns the wheel under the pointer a row per notch, as a drag that settles there would.
  void wheelEvent(QWheelEvent* event) override;

private:
  struct Column {
    View* wheel = nullptr; // owned by the picker through Qt parenting
    std::int64_t rows = 0;
    std::int64_t selected = -1;
    double rowHeight = defaultRowHeight;
    double width = 0;
    struct Row {
      View* view = nullptr;
      bool isTitle = false;
    };
    std::map<std::int64_t, Row> visible;
    std::vector<View*> spareViews;  // delegate views of rows that left the view, hidden
    std::vector<View*> spareTitles; // title views of rows that left the view, hidden
  };

  void clearColumns();
  double askedRowHeight(std::int64_t component);
  void loadColumn(std::int64_t component);
  void placeColumns();
  void tile(std::int64_t component, double fromOffset, double toOffset);
  Column::Row makeRow(Column& column, std::int64_t component, std::int64_t row);
  void recycle(Column& column, std::int64_t row);
  double offsetForRow(const Column& column, double row) const;
  void handlePan(PanGestureRecognizer& pan);
  void handleTap(graphics::Point location);
  std::optional<std::int64_t> componentAt(graphics::Point point) const;
  void settle(std::int64_t component, std::int64_t row, bool animated, bool tellDelegate);
  bool isValid(std::int64_t component) const;
  void reloadIfNeeded() const;

  PickerViewDataSource* dataSource_ = nullptr;
  PickerViewDelegate* delegate_ = nullptr;
  std::vector<Column> columns_;
  View* topLine_;
  View* bottomLine_;
  std::optional<std::int64_t> dragged_;
  bool needsReload_ = false;
  double dragStartOffset_ = 0;
  double wheelNotches_ = 0; // part of a notch a trackpad has turned so far
};

} // namespace platform::ui
