#pragma once

// What the two card headers share: the name and subtitle, the badge and the smaller second badge
// with its image, six detail lines, the bar, an optional lower-left text and the ability-score
// row, and the operations that show or hide the optional parts. The header does not know what it
// shows: the code that fills a card sets the texts and visibility of the outlets itself.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "framework/ui/cards/quorin_card_stats_view.h"
#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

class CardHeaderView : public platform::ui::View {
public:
  /// Height of the ability row and the space above it while the row shows.
  static constexpr double kStatsHeight = 60;
  static constexpr double kStatsSpacing = 8;

  // Made by the nib; this view's subviews own them.
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* name = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::Button* bubble = nullptr;
  platform::ui::Button* subbubble = nullptr;
  platform::ui::ImageView* subbubbleImage = nullptr;
  platform::ui::StackView* stack = nullptr;
  platform::ui::Label* leftOne = nullptr;
  platform::ui::Label* leftTwo = nullptr;
  platform::ui::Label* leftThree = nullptr;
  platform::ui::Label* leftFour = nullptr;
  platform::ui::Label* leftFive = nullptr;
  platform::ui::Label* leftSix = nullptr;
  platform::ui::View* barOne = nullptr;
  platform::ui::Label* leftLowerLabel = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> stackSpacing;
  std::shared_ptr<platform::ui::LayoutConstraint> statsHeight;
  QuorinCardStatsView* stats = nullptr;
  platform::ui::View* backer = nullptr;

  /// The badge title of the normal state; none removes it.
  void bubbleTitle(const std::optional<std::string>& title);
  void subbubbleIsHidden(bool isHidden);
  /// Shows or hides the ability row, collapsing its height and the space above it when hidden,
  /// and lays the header out at once.
  void shouldShowStats(bool show);
  /// Shows or hides the lower-left text and lays the header out at once.
  void shouldShowLeftLowerLabel(bool show);
  /// The six detail lines, first to sixth.
  std::array<platform::ui::Label*, 6> leftLabels() const {
    return {leftOne, leftTwo, leftThree, leftFour, leftFive, leftSix};
  }

protected:
  using View::View;
  /// Builds the shared layout into `root` and connects it to `header` (when there is one).
  /// `lowerHolder` is where the lower-left text goes: a stack of its own or `root`.
  static void buildHeader(platform::ui::View& root, CardHeaderView* header,
                          platform::ui::StackView* lowerHolder);
  /// Texts and bar in `color`.
  void colorTexts(platform::graphics::Color color);
};

} // namespace quorin
