#pragma once

// An on-screen number pad for a text field's input view: ten digit keys, a decimal key, a sign
// key and a backspace key. It edits no text itself; every key press goes to its delegate.
//
// Built into each library that carries a pad (velmora_add_number_pad), inside that library's kit
// namespace. A build with a strong delegate (the paged-form library's) keeps its delegate alive;
// otherwise the pad only observes it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

/// Told of each key press of a `QuorinAlertNumberPad`.
class QuorinAlertNumberPadDelegate {
public:
  virtual ~QuorinAlertNumberPadDelegate() = default;
  /// A digit key; `num` is its digit.
  virtual void numberPadPressed(std::int64_t num) = 0;
  virtual void sendDeleteButtonPressed() = 0;
  virtual void sendPlusMinusButtonPressed() = 0;
  virtual void sendDecimalButtonPressed() = 0;
};

class QuorinAlertNumberPad : public platform::ui::View {
public:
  /// Callers make it (0, 0, window width, window height × 5/16), call `layoutSubviews` once and
  /// set the delegate.
  explicit QuorinAlertNumberPad(platform::graphics::Rect frame = {});
  ~QuorinAlertNumberPad() override;

#if VELMORA_NUMBER_PAD_STRONG_DELEGATE
  /// Owned with whoever else holds it.
  using DelegateReference = std::shared_ptr<QuorinAlertNumberPadDelegate>;
#else
  /// Observed, never owned: a delegate that goes away clears it first.
  using DelegateReference = QuorinAlertNumberPadDelegate*;
#endif
  DelegateReference delegate{};

  // Outlets of the nib "QuorinAlertNumberPad"; the content view owns the keys (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::Button* backspaceButton = nullptr;
  platform::ui::Button* button1 = nullptr;
  platform::ui::Button* button2 = nullptr;
  platform::ui::Button* button3 = nullptr;
  platform::ui::Button* button4 = nullptr;
  platform::ui::Button* button5 = nullptr;
  platform::ui::Button* button6 = nullptr;
  platform::ui::Button* button7 = nullptr;
  platform::ui::Button* button8 = nullptr;
  platform::ui::Button* button9 = nullptr;
  platform::ui::Button* button0 = nullptr;
  platform::ui::ImageView* shadow3 = nullptr;
  platform::ui::ImageView* shadow2 = nullptr;
  platform::ui::ImageView* shadow1 = nullptr;
  platform::ui::ImageView* shadow7 = nullptr;
  platform::ui::ImageView* shadow9 = nullptr;
  platform::ui::ImageView* shadow0 = nullptr;
  platform::ui::ImageView* shadow5 = nullptr;
  platform::ui::ImageView* shadow6 = nullptr;
  platform::ui::ImageView* shadow8 = nullptr;
  platform::ui::ImageView* shadow4 = nullptr;
  platform::ui::Button* decimalButton = nullptr;
  platform::ui::Button* plusMinusButton = nullptr;

  /// `button1` … `button9`, `button0`.
  std::vector<platform::ui::Button*> numberButtons() const;
  /// `shadow1` … `shadow9`, `shadow0`.
  std::vector<platform::ui::ImageView*> shadowViews() const;

  /// Gives every shadow view the standard drop shadow that its clipped key cannot draw.
  void layoutSubviews() override;

  /// Enables the decimal and sign keys; a disabled one is drawn at alpha 0.4.
  void setNumberPad(bool decimals, bool negatives);

  // Key actions, wired by the nib.
  void numberPressed(platform::ui::Control& sender);
  void plusMinusButtonPressed();
  void backspaceButtonPressed();
  void sendDecimalButtonPressedWith();

private:
  void commonInit();
  void applyColours();
};

} // namespace VELMORA_KIT_NAMESPACE
