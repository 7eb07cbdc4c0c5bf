#pragma once

// The body of the table alert: a rounded card with a title, a round close button and a scrolling
// column of items, each a paragraph of text or a table. A tap anywhere on it or the close button
// asks the delegate to close. Tables are redrawn when a layout pass gives them a new width.

#include <optional>
#include <string>
#include <vector>

#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "framework/models/vl_row.h"
#include "framework/ui/viewers/vl_table_view.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

/// What the body asks of its alert. Observed, never owned.
class VLTableAlertDelegate {
public:
  virtual ~VLTableAlertDelegate() = default;
  virtual void dismissView() {}
  virtual void layoutTables() {}
};

class VLTableAlertView : public platform::ui::View, public VLTableViewDelegate {
public:
  /// The card's layout on one kind of device, in points.
  struct Metrics {
    double side;        // least gap between the card and the screen's sides
    double maxWidth;    // widest the card gets
    double top, bottom; // gaps above and below the card
    double inset;       // inside the card, around its content
    double button;      // close button side
    double titleSize;   // title font size
  };
  static constexpr Metrics kPhone{16, 10000, 56, 32, 12, 40, 20};
  static constexpr Metrics kTablet{32, 640, 96, 96, 16, 50, 26};
  static constexpr double kTextSize = 14;
  static constexpr double kItemSpacing = 8;
  static constexpr double kBottomMargin = 16;
  /// The metrics of the current device.
  static const Metrics& metrics();

  explicit VLTableAlertView(platform::graphics::Rect frame = {});

  // The nib's views; the body's subviews own them.
  platform::ui::View* contentView = nullptr;
  platform::ui::ScrollView* scrollview = nullptr;
  platform::ui::StackView* stack = nullptr;
  platform::ui::Label* title = nullptr;
  VLTableAlertDelegate* delegate = nullptr;
  QuorinButton* button = nullptr;
  QuorinSoftRoundView* backer = nullptr;

  /// Item i is content[i] when present, else tables[i]; lists of different lengths show only the
  /// title, and an index with neither logs "no content! return" and ends the column there.
  void set(const std::string& titleText, const std::vector<std::optional<std::string>>& content,
           const std::vector<std::optional<std::vector<VLRow>>>& tables);
  void tableAlertButtonPressed();
  void didTappedOnBackgroundView();

  void didRedraw(double diff) override;
  /// Redraws the table when its width or rows changed since its last drawing; redrawing on every
  /// pass would replace its rows and ask for yet another pass.
  void didLayout(VLTableView& table) override;
  void layoutSubviews() override;

private:
  void commonInit();
  void addText(const std::string& text, const platform::graphics::Color& color);
  void addTable(const std::vector<VLRow>& rows);
  void fitColumn();
};

} // namespace quorin
