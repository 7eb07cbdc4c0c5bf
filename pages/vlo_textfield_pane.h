#pragma once

// The pane for one line of text. Its field carries the pane toolbar over the keyboard; editing
// shows the page's editing banner, and when editing ends the trimmed text is written back and
// handed to the delegate. While its own field is editing and the keyboard would cover it, the
// field rises above the keyboard, and it goes back when the keyboard hides.

#include <memory>
#include <optional>
#include <string>

#include "pages/vlo_pane.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_delegate.h"

namespace vlo {

class PaneKeyboardObserver;
class VLOTextfieldPane;

/// Observed, never owned.
class VLOTextfieldPaneDelegate {
public:
  virtual ~VLOTextfieldPaneDelegate() = default;
  virtual void VLOTextfieldPaneDidEndEditing(VLOTextfieldPane& pane, const std::string& text) = 0;
};

class VLOTextfieldPane : public VLOPane, public platform::ui::TextFieldDelegate {
public:
  explicit VLOTextfieldPane(platform::graphics::Rect frame = {});
  ~VLOTextfieldPane() override;

  VLOPaneType paneType() const override { return VLOPaneType::textfield; }
  void beginEditing() override;
  void handOverTyping() override;

  // Outlets of the nib "VLOTextfieldPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TextField* textfield = nullptr;

  VLOTextfieldPaneDelegate* delegate = nullptr;
  bool isKeyboardShowing = false;
  /// The field's resting top, recorded at each layout pass while it is not raised.
  std::optional<double> originalY;
  /// True while the field is raised above the keyboard.
  bool needsAdjustment = false;

  /// Gives the field the keyboard at the main queue's next turn.
  void startEditing();
  void layoutSubviews() override;

  void keyboardWillShow(double keyboardHeight);
  void keyboardWillHide();

  // The toolbar's actions.
  void moveLeft();
  void moveRight();
  void toolbarClearPressed();
  void toolbarPastePressed();
  void toolbarDonePressed();

  void textFieldDidBeginEditing(platform::ui::TextField& field) override;
  void textFieldDidEndEditing(platform::ui::TextField& field) override;
  bool textFieldShouldReturn(platform::ui::TextField& field) override;

private:
  void commonInit();

  std::unique_ptr<PaneKeyboardObserver> keyboard_;
};

} // namespace vlo
