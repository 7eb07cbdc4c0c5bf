#pragma once

// A title over a padded text field. The fonts are sized once, from the heights the nib gives the
// title and the field, and do not follow later size changes.

#include "app/ui/padded_text_field.h"
#include "platform/ui/label.h"
#include "platform/ui/view.h"

namespace velmora {

class labeledTextField : public platform::ui::View {
public:
  /// The nib's heights of the title and the field.
  static constexpr double kTitleHeight = 24;
  static constexpr double kFieldHeight = 40;

  explicit labeledTextField(platform::graphics::Rect frame = {});

  platform::ui::View* contentView = nullptr; ///< the nib's root, owned through Qt parenting
  platform::ui::Label* title = nullptr;
  PaddedTextField* textField = nullptr;
  /// Kept for the owners that set it; the control attaches nothing to it.
  bool isProtected = false;

private:
  virtual void commonInit();
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
};

} // namespace velmora
