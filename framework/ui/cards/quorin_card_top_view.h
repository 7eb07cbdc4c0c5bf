#pragma once

// The header of the vertical and horizontal cards. Its texts and bar are white on a dark
// appearance and black on a light one, decided once when it is made; the badge title takes white
// or black by contrast with the badge colour.

#include "framework/ui/cards/card_header_view.h"

namespace quorin {

class QuorinCardTopView : public CardHeaderView {
public:
  explicit QuorinCardTopView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardTopView".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  /// Holds the lower-left text.
  platform::ui::StackView* stackTwo = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> leftLowerHeight;

  /// Badge background `color`, its title white or black by contrast.
  void bubbleColor(platform::graphics::Color color);
  /// The badge title's colour only.
  void bubbleTitleColor(platform::graphics::Color color);

private:
  void updateColors();
};

} // namespace quorin
