#pragma once

// What the search alert asks of its row cells, and the part both row cells share: a rounded,
// shadowed backer holding the title and subtitle, a coloured bubble with a short label, a count
// button beside the backer's trailing edge and an action button. The cells report nothing: their
// owner attaches its own targets to the buttons. Colours follow light or dark mode, also when the
// appearance changes while the row is on screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_cell.h"

namespace quorin {

class QuorinSearchAlertCell : public platform::ui::TableViewCell {
public:
  /// Distance of the backer from the trailing edge while no count shows.
  static constexpr double kTrailingWithoutCount = 8;
  /// Room the count button keeps on each side of itself.
  static constexpr double kCountMargin = 16;

  // Outlets of the cell's nib; the cell owns every view (Qt parenting). The kit's classes stay
  // inside the library, so the outlets name their platform bases: `backer` is a soft round shadow
  // view, `numButton` a soft round shadow button and `bubble` a capsule button of the kit.
  platform::ui::View* backer = nullptr;
  platform::ui::Button* actionButton = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::Button* numButton = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Button* bubble = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> backerTrailingConstraint;

  /// On a later turn of the main queue: none hides the count and lets the backer reach to 8
  /// points from the trailing edge; a number (0 included) shows it and makes room for the button.
  void set(std::optional<std::int64_t> num);
  /// The light or dark colours of backer, count button and texts.
  virtual void applyColors();

  void awakeFromNib() override;
  /// Back to the base state: opaque bubble, current colours, no count.
  void prepareForReuse() override;

protected:
  explicit QuorinSearchAlertCell(std::string reuseIdentifier);

  /// Builds the row's views into `cell` and connects its outlets. An expanded row lets its
  /// subtitle wrap and takes its height from its content.
  static void buildRow(QuorinSearchAlertCell& cell, bool expanded);

private:
  bool showsNoCount() const;
  void showCount(std::optional<std::int64_t> num);

  platform::ui::AppearanceObservation appearanceObserver_;
  std::optional<std::int64_t> askedCount_;
  bool countPending_ = false;
};

} // namespace quorin
