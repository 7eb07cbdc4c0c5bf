#pragma once

// A content card in portrait form: the header on top, a titled stack for the extra buttons the
// card alert adds, and the bottom bar. Dark or white, decided once when it is made; its corners
// are rounded by 25 points at every layout pass.

#include <vector>

#include "framework/ui/cards/quorin_card_view.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

class QuorinCardVertView : public platform::ui::View, public QuorinCardView {
public:
  explicit QuorinCardVertView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardVertView".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  QuorinCardTopView* topView() const override { return topView_; }
  QuorinCardBottomView* bottomView() const override { return bottomView_; }
  void resetHidden() override;

  // Made by the nib; this view's subviews own them. `contentView` carries the card colour.
  platform::ui::View* contentView = nullptr;
  platform::ui::StackView* cardStack = nullptr;
  platform::ui::Label* cardStackTitle = nullptr;

  /// The height the card's content needs at `width`; lays the card out at that width.
  double fittingHeight(double width);
  /// The "No Results" look.
  void setUpVertForEmpty();
  void layoutSubviews() override;

private:
  void updateColors();

  QuorinCardTopView* topView_ = nullptr;
  QuorinCardBottomView* bottomView_ = nullptr;
};

} // namespace quorin
