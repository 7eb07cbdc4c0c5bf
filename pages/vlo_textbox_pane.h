#pragma once

// The pane for several lines of text: as the text field pane, but while its own text view is
// editing it shrinks to end above the keyboard, and grows back when the keyboard hides.

#include <memory>
#include <optional>
#include <string>

#include "pages/vlo_pane.h"
#include "platform/graphics/color.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/text_view.h"

namespace vlo {

class PaneKeyboardObserver;
class VLOTextboxPane;

/// Observed, never owned.
class VLOTextboxPaneDelegate {
public:
  virtual ~VLOTextboxPaneDelegate() = default;
  virtual void VLOTextboxPaneDidEndEditing(VLOTextboxPane& pane, const std::string& text) = 0;
};

class VLOTextboxPane : public VLOPane, public platform::ui::TextViewDelegate {
public:
  explicit VLOTextboxPane(platform::graphics::Rect frame = {});
  ~VLOTextboxPane() override;

  VLOPaneType paneType() const override { return VLOPaneType::textbox; }
  void beginEditing() override;
  void handOverTyping() override;

  // Outlets of the nib "VLOTextboxPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TextView* textbox = nullptr;

  bool isKeyboardShowing = false;
  /// The text view's resting height, recorded at each layout pass while it is not shrunk.
  std::optional<double> originalHeight;
  VLOTextboxPaneDelegate* delegate = nullptr;

  void set(const platform::graphics::Color& textColor, const platform::graphics::Color& boxColor);
  void layoutSubviews() override;
  /// A box shrunk for the keyboard that no longer edits grows back, although the keyboard may
  /// stay up for the next page's pane.
  void restoreOriginalHeight() override;

  void keyboardWillShow(double keyboardHeight);
  void keyboardWillHide();

  // The toolbar's actions.
  void moveLeft();
  void moveRight();
  void toolbarClearPressed();
  void toolbarPastePressed();
  void toolbarDonePressed();

  void textViewDidBeginEditing(platform::ui::TextView& view) override;
  void textViewDidEndEditing(platform::ui::TextView& view) override;

private:
  void commonInit();
  void setUpColors();
  void growBack();

  std::unique_ptr<PaneKeyboardObserver> keyboard_;
  bool shrunk_ = false;
};

} // namespace vlo
