#pragma once

// The content of the card alert: a vertical card in a scroll view with a primary and a secondary
// row of action buttons under it, and a horizontal card with rows of its own. Only one of the two
// cards shows at a time. Lists of actions become configured buttons on both cards at once,
// coloured to match the card; taps reach the delegate as actions.
//
// A card is built in the form it first shows; the other form is built when it first shows or is
// asked for, and then gets every change made to the forms so far, in the order they were made.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_horz_view.h"
#include "framework/ui/cards/quorin_card_vert_view.h"
#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/nib.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

class QuorinCardAlertViewDelegate {
public:
  virtual ~QuorinCardAlertViewDelegate() = default;
  virtual void actionPressed(const QuorinCardActions& /*type*/) {}
  virtual void secondaryActionPressed(const QuorinCardActions& /*type*/) {}
};

class QuorinCardAlertView : public platform::ui::View,
                            public QuorinCardHorzViewDelegate,
                            public platform::ui::ScrollViewDelegate {
public:
  /// Bottom distances of the vertical primary row and scroll view, before and after room is made
  /// for secondary actions, and those of the horizontal card after it.
  static constexpr double kPrimaryActionsBottom = 24;
  static constexpr double kVertScrollviewBottom = 82;
  static constexpr double kRoomyPrimaryActionsBottom = 82;
  static constexpr double kRoomyVertScrollviewBottom = 132;
  static constexpr double kRoomyHorzActionBottom = 64;
  static constexpr double kRoomyHorzScrollviewBottom = 82;
  /// How far past its top the vertical card is pulled before the pull dismisses it.
  static constexpr double kPullToDismiss = 175;
  /// The vertical card's distance from the top, least side margin and greatest width.
  static constexpr double kVertTop = 40;
  static constexpr double kVertMargin = 16;
  static constexpr double kVertMaximumWidth = 600;
  /// The horizontal card's distance from every edge.
  static constexpr double kHorzMargin = 24;
  /// Content insets of a titled action button, left and right.
  static constexpr double kTextButtonInset = 16;

  explicit QuorinCardAlertView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardAlertView".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  // Made by the nib; this view's subviews own them.
  platform::ui::View* contentView = nullptr;
  platform::ui::View* vertContentView = nullptr;
  platform::ui::StackView* vertActionStack = nullptr;
  platform::ui::ScrollView* vertScrollview = nullptr;
  platform::ui::View* vertActions = nullptr;
  std::array<platform::ui::Button*, 6> vertAction{};
  std::array<platform::ui::Button*, 6> vertSecondaryAction{};
  std::vector<QuorinCardActions> actions;
  std::vector<QuorinCardActions> secondaryActions;
  std::optional<platform::graphics::Color> color;
  platform::ui::StackView* vertSecondaryActionStack = nullptr;
  platform::ui::View* secondaryActionStack = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> primaryActionsBottomConstraint;
  std::shared_ptr<platform::ui::LayoutConstraint> vertScrollviewBottomConstraint;
  /// Observed, not owned (the card alert).
  QuorinCardAlertViewDelegate* delegate = nullptr;

  /// The two forms, built on first use (this view's subviews own them).
  QuorinCardHorzView* horz();
  QuorinCardVertView* vert();
  /// Runs `change` on the horizontal form now when it is built, else once it is.
  void changeHorizontal(std::function<void(QuorinCardHorzView&)> change);
  void changeVertical(std::function<void(QuorinCardVertView&)> change);
  /// The same `change` for both forms, horizontal first: how a host writes its content into the
  /// card. It must hold what it writes (it may run later).
  void changeForms(const std::function<void(QuorinCardView&)>& change);

  void switchToVertical();
  void switchToHorizontal();
  /// The 24 action buttons: vertical primary, vertical secondary, horizontal primary, horizontal
  /// secondary, six each.
  std::vector<platform::ui::Button*> actionsArray();
  /// Card colour of every action button, with a title and tint colour that reads on it.
  void setActionButtons(platform::graphics::Color newColor);
  /// The horizontal card's button at `index` (0 to 5) of each row; none elsewhere.
  platform::ui::Button* horzAction(std::int64_t index);
  platform::ui::Button* horzSecondaryAction(std::int64_t index);
  void showAllActionButtons();
  void showAllSecondaryActionButtons();
  /// Up to six actions on the primary row of both cards, in list order; the rest hidden. An empty
  /// list leaves the buttons as they were.
  void configureActionButtons(const std::vector<QuorinCardActions>& list);
  void makeRoomForSecondaryActions();
  /// The same for the secondary row, which it shows (and makes room for) first.
  void configureSecondaryActionButtons(const std::vector<QuorinCardActions>& list);
  void vertButtonActionPressed(platform::ui::Button& sender);
  void secondaryVertButtonActionPressed(platform::ui::Button& sender);

  void horzActionPressed(std::int64_t index) override;
  void horzSecondaryActionPressed(std::int64_t index) override;
  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;

  /// Sizes the vertical card to what it shows and its scroll view to the card. Runs on a width
  /// change, on a switch of layout and when the alert is shown; a host that changes the card's
  /// content while it is on screen calls it too. Nothing while the horizontal card shows: the
  /// switch to the vertical one fits it.
  void fitVerticalCard();
  /// Fits both forms as a width change does (the hidden one waits until it shows).
  void fitCards();
  /// Refits the cards when the width changed.
  void layoutSubviews() override;

private:
  void updateColors();
  void buildHorizontal();
  void buildVertical();
  static void configureRow(const std::vector<QuorinCardActions>& list,
                           const std::array<platform::ui::Button*, 6>& buttons,
                           platform::ui::StackView& stack, std::optional<platform::graphics::Color> color);
  static void configureButton(platform::ui::Button& button, const QuorinCardActions& action,
                              std::optional<platform::graphics::Color> color);
  /// The action at `tag` of `list`; none for a tag outside it.
  static std::optional<QuorinCardActions> actionAt(const std::vector<QuorinCardActions>& list,
                                                   std::int64_t tag);

  QuorinCardHorzView* horz_ = nullptr;
  QuorinCardVertView* vert_ = nullptr;
  // What happened to a form before it was built, replayed once it is.
  std::vector<std::function<void(QuorinCardHorzView&)>> horzChanges_;
  std::vector<std::function<void(QuorinCardVertView&)>> vertChanges_;
  /// The last switch's choice; none before the first, when both forms show.
  std::optional<bool> showsVertical_;
  double fittedWidth_ = -1;
};

} // namespace quorin
