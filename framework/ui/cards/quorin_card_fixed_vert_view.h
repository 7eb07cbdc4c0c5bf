#pragma once

// The simpler portrait card: the always-light header over one bottom label, on white whatever
// the appearance, without rounded corners.

#include <vector>

#include "framework/ui/cards/quorin_card_fixed_top_view.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace quorin {

class QuorinCardFixedVertView : public platform::ui::View {
public:
  explicit QuorinCardFixedVertView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardFixedVertView".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  // Made by the nib; this view's subviews own them.
  platform::ui::View* contentView = nullptr;
  QuorinCardFixedTopView* topView = nullptr;
  platform::ui::Label* bottomLabel = nullptr;

  /// The header's "No Results" look; the bottom label stays as it is.
  void setUpVertForEmpty();
  /// Hides (true) or shows (false) the header's six detail lines.
  void resetHidden(bool hidden);
  /// Sizes the bottom label to its text under the header.
  void layoutSubviews() override;
};

} // namespace quorin
