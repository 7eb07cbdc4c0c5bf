#pragma once

// A character-sheet box: a title over a block of text on a softly rounded, shadowed backing
// (light grey, or slate in dark mode), covered by a button through which the box takes taps. A
// tap reports the box's kind and then the box itself to the delegate.

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/quorin_mf_box_type.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace quorin {

class QuorinMFBigBox;

class QuorinMFBigBoxDelegate {
public:
  virtual ~QuorinMFBigBoxDelegate() = default;
  virtual void bigBoxCoverPressed(std::optional<QuorinMFBoxType> /*type*/) {}
  virtual void bigBoxCoverPressed(QuorinMFBigBox& /*box*/) {}
};

class QuorinMFBigBox : public platform::ui::View {
public:
  explicit QuorinMFBigBox(platform::graphics::Rect frame = {});

  /// The layout "QuorinMFBigBox".
  static std::vector<platform::ui::View*> nib(const platform::ui::NibOwner& owner);

  // Made by the nib; this view's subviews own them.
  platform::ui::View* backer = nullptr;
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* content = nullptr;
  std::optional<QuorinMFBoxType> type;
  platform::ui::Button* cover = nullptr;
  /// Observed, not owned.
  QuorinMFBigBoxDelegate* delegate = nullptr;

  /// Backing and text colours of the current appearance.
  void configureDarkMode();
  void setUpFor(const std::string& titleText, const std::string& contentText, QuorinMFBoxType newType);
  /// The texts only; the kind stays.
  void setUpFor(const std::string& titleText, const std::string& contentText);
  void coverPressed();
};

} // namespace quorin
