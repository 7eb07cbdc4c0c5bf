#pragma once

// The landscape form of a content card: the header across the top, two scrolling areas (the
// bottom bar on the left, the titled card stack on the right) and two rows of up to six action
// buttons at the foot. The buttons report their positions (tags 0 to 5) to the delegate; the card
// alert's content view fills them and moves the three bottom constraints.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/quorin_card_view.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/nib.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

class QuorinCardHorzViewDelegate {
public:
  virtual ~QuorinCardHorzViewDelegate() = default;
  virtual void horzActionPressed(std::int64_t /*index*/) {}
  virtual void horzSecondaryActionPressed(std::int64_t /*index*/) {}
};

class QuorinCardHorzView : public platform::ui::View, public QuorinCardView {
public:
  /// Bottom distances of the action row and of both scrolling areas before secondary actions.
  static constexpr double kActionBottom = 16;
  static constexpr double kScrollviewBottom = 80;
  /// The icons the first five primary buttons carry until the card alert configures them.
  static constexpr std::array<ZiVUzeri::Case, 5> kDefaultIcons{ZiVUzeri::trash, ZiVUzeri::add, ZiVUzeri::dice,
                                                               ZiVUzeri::cancel, ZiVUzeri::key};

  explicit QuorinCardHorzView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardHorzView".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  QuorinCardTopView* topView() const override { return topView_; }
  QuorinCardBottomView* bottomView() const override { return bottomView_; }
  void resetHidden() override;

  /// Observed, not owned.
  QuorinCardHorzViewDelegate* delegate = nullptr;

  // Made by the nib; this view's subviews own them. `contentView` carries the card colour.
  platform::ui::View* contentView = nullptr;
  platform::ui::Button* horzAction1 = nullptr;
  platform::ui::Button* horzAction2 = nullptr;
  platform::ui::Button* horzAction3 = nullptr;
  platform::ui::Button* horzAction4 = nullptr;
  platform::ui::Button* horzAction5 = nullptr;
  platform::ui::Button* horzAction6 = nullptr;
  platform::ui::Button* horzSecondaryAction1 = nullptr;
  platform::ui::Button* horzSecondaryAction2 = nullptr;
  platform::ui::Button* horzSecondaryAction3 = nullptr;
  platform::ui::Button* horzSecondaryAction4 = nullptr;
  platform::ui::Button* horzSecondaryAction5 = nullptr;
  platform::ui::Button* horzSecondaryAction6 = nullptr;
  platform::ui::StackView* horzActionStack = nullptr;
  platform::ui::StackView* horzSecondaryActionStack = nullptr;
  platform::ui::View* horzActions = nullptr;
  platform::ui::View* horzSecondaryActions = nullptr;
  platform::ui::ScrollView* leftScrollview = nullptr;
  platform::ui::ScrollView* rightScrollview = nullptr;
  platform::ui::StackView* cardStack = nullptr;
  platform::ui::Label* cardStackTitle = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> horzActionBottomConstraint;
  std::shared_ptr<platform::ui::LayoutConstraint> horzRightScrollviewBottomConstraint;
  std::shared_ptr<platform::ui::LayoutConstraint> horzLeftScrollviewBottomConstraint;

  std::array<platform::ui::Button*, 6> primaryButtons() const {
    return {horzAction1, horzAction2, horzAction3, horzAction4, horzAction5, horzAction6};
  }
  std::array<platform::ui::Button*, 6> secondaryButtons() const {
    return {horzSecondaryAction1, horzSecondaryAction2, horzSecondaryAction3,
            horzSecondaryAction4, horzSecondaryAction5, horzSecondaryAction6};
  }

  void horzButtonActionPressed(platform::ui::Button& sender);
  void horzSecondaryButtonActionPressed(platform::ui::Button& sender);
  /// The "No Results" look of the vertical card.
  void setUpHorzForEmpty();
  /// Sizes the two scrolling areas' contents to what they show. Runs on a width change; a host
  /// that changes the content while the card is on screen calls it too. Nothing while hidden: the
  /// switch to the horizontal card fits it.
  void fitScrollContents();
  /// Rounds the corners by 25 points and refits the scrolling areas when the width changed.
  void layoutSubviews() override;

private:
  void setDefaultIcons();
  void updateColors();

  QuorinCardTopView* topView_ = nullptr;
  QuorinCardBottomView* bottomView_ = nullptr;
  platform::ui::View* stackHolder_ = nullptr;
  double fittedWidth_ = -1;
};

} // namespace quorin
