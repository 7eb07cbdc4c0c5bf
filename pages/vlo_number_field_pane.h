#pragma once

// The pane for one number. Its field never shows the keyboard: each time editing begins, the
// library's number pad takes the keyboard's place, with its sign and decimal keys switched on or
// off by the host, and the pane toolbar above it. When editing ends the delegate gets the field's
// text read as a number (none for an empty or unreadable text). A label under the field shows an
// optional hint.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pages/vlo_pane.h"
#include "platform/graphics/color.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_delegate.h"

namespace vlo {

class VLONumberFieldPane;

/// Observed, never owned.
class VLONumberfieldPaneDelegate {
public:
  virtual ~VLONumberfieldPaneDelegate() = default;
  /// Once per end of editing, also when nothing changed.
  virtual void VLONumberfieldPaneDidEndEditing(VLONumberFieldPane& pane, std::optional<double> value) = 0;
};

class VLONumberFieldPane : public VLOPane, public platform::ui::TextFieldDelegate {
public:
  explicit VLONumberFieldPane(platform::graphics::Rect frame = {});
  ~VLONumberFieldPane() override;

  VLOPaneType paneType() const override { return VLOPaneType::numberfield; }
  void beginEditing() override;

  // Outlets of the nib "VLONumberFieldPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TextField* textfield = nullptr;
  bool allowNegatives = false;
  bool allowDecimals = false;
  /// The field being edited; the pad's keys act on it.
  platform::ui::TextField* activeTextField = nullptr;
  VLONumberfieldPaneDelegate* delegate = nullptr;
  platform::ui::Label* lowerLabel = nullptr;
  /// What the field showed when editing last began, for a host that refuses what was typed.
  std::string textBeforeEditing;

  /// Takes effect the next time editing begins.
  void setNumberPad(bool decimals, bool negatives);
  /// The integer's decimal text; the empty text for none.
  void setIntValue(std::optional<std::int64_t> intValue);
  /// The integer's decimal text (the value is whole although the name says double).
  void setDoubleValue(std::int64_t doubleValue);
  /// The field's text read as a number: the whole text in the C locale, "." as separator.
  std::optional<double> getValue() const;
  /// Rewrites the text as a signed number: "+3.0", "0.0", "-2.0"; logs "failed format, empty" and
  /// keeps a text that is not a number.
  void formatNumber();
  /// Shows the label with `text` in `fontColor` (white when none); the empty text hides it.
  void setLowerLabel(const std::string& text, std::optional<platform::graphics::Color> fontColor);

  /// Puts a new pad in place of the keyboard of `sender`; run as editing begins.
  void numPadEditing(platform::ui::TextField& sender);

  // The pad's keys, acting on the active field.
  void numberPadPressed(std::int64_t num);
  void sendDeleteButtonPressed();
  void sendPlusMinusButtonPressed();
  void sendDecimalButtonPressed();

  // The toolbar's actions.
  void moveLeft();
  void moveRight();
  void toolbarClearPressed();
  void toolbarDonePressed();

  void textFieldDidBeginEditing(platform::ui::TextField& field) override;
  void textFieldDidEndEditing(platform::ui::TextField& field) override;
  bool textFieldShouldReturn(platform::ui::TextField& field) override;
  void layoutSubviews() override;

private:
  void commonInit();
};

/// The text the sign key makes of `text`: empty stays empty, "-" becomes empty; with decimals the
/// negated number in the program's decimal form ("-0.0" for a text that is not a number), without
/// them the negated integer ("0" for a text that is not one). The smallest integer, whose negation
/// does not fit, keeps its text.
std::string plusMinusText(const std::string& text, bool allowDecimals);

} // namespace vlo
