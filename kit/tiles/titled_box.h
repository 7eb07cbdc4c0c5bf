#pragma once

// The look of a character-sheet box: a title over a block of text on a softly rounded, shadowed
// backing (light grey, or slate in dark mode), covered by a button through which the box takes
// taps. Each library's box (QuorinMFBigBox) adds what it reports for a tap.

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

class TitledBox : public platform::ui::View {
public:
  /// The layout "QuorinMFBigBox".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  // Made by the nib; this view's subviews own them.
  platform::ui::View* backer = nullptr;
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* content = nullptr;
  platform::ui::Button* cover = nullptr;

  /// Backing and text colours of the current appearance.
  void configureDarkMode();
  /// Sets both texts.
  void setUpFor(const std::string& titleText, const std::string& contentText);
  /// A touch up inside on `cover`.
  virtual void coverPressed() = 0;

protected:
  /// Loads the nib with the box as owner and applies the colours of the current appearance.
  explicit TitledBox(platform::graphics::Rect frame);
};

} // namespace VELMORA_KIT_NAMESPACE
