#pragma once

// The bar at the foot of a content card: three text lines that the card and its host fill, white
// on a dark appearance and black on a light one, decided once when the bar is made.

#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace quorin {

class QuorinCardBottomView : public platform::ui::View {
public:
  explicit QuorinCardBottomView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardBottomView": the three lines stacked.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  // Made by the nib; this view's subviews own them.
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* rightOne = nullptr;
  platform::ui::Label* rightTwo = nullptr;
  platform::ui::Label* rightThree = nullptr;

  /// The height the shown lines need at `width`, measured line by line.
  double fittingHeight(double width);

private:
  void updateColors();
};

} // namespace quorin
