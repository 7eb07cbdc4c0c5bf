#pragma once

// A one-line input with a caption: a text field, or a whole-number field with a number pad when
// the content says so. Ending the edit, pasting and clearing each report the field's whole value
// to the delegate (the sheet), which keeps it in the element's content.

#include <optional>
#include <string_view>

#include <QPointer>

#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_host_cell.h"

namespace vle {

class VLEEditableTextfield;

class VLEEditableTextfieldDelegate : public VLEDelegate {
public:
  /// `value`: a whole number (number fields), a text (text fields) or none.
  virtual void VLEEditableTextfieldDidEndEditing(VLEEditableTextfield& textfield,
                                                 const std::optional<VLEValue>& value) = 0;
};

class VLEEditableTextfield : public VLEElementView, public platform::ui::TextFieldDelegate {
public:
  explicit VLEEditableTextfield(platform::graphics::Rect frame = {});
  ~VLEEditableTextfield() override;

  WeakDelegate<VLEEditableTextfieldDelegate> delegate;
  bool isDebugging = false;
  bool isNumberfield = false;
  // Parts of the nib "VLEEditableTextfield"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::TextField* textfield = nullptr;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;

  bool textFieldShouldReturn(platform::ui::TextField& field) override;
  void textFieldDidEndEditing(platform::ui::TextField& field) override;

  /// Ends editing, which reports the value.
  void toolbarDonePressed();
  /// Inserts the pasteboard's text at the cursor (a number field only a whole number's digits)
  /// and reports the whole field.
  void toolbarPastePressed();
  /// Empties the field and reports no value.
  void toolbarClearPressed();

  /// The field's value: the whole number its text reads as in a number field, else the text.
  std::optional<VLEValue> value() const;

private:
  void report(const std::optional<VLEValue>& value);
};

/// Hosts one VLEEditableTextfield; registered for the reuse identifier "editableTextfield".
class VLECellEditableTextfield : public VLEHostCell<VLEEditableTextfield> {
public:
  using VLEHostCell::VLEHostCell;

  void attach(VLESheet& sheet) override;
  /// "title", "content" and "isNumberfield"; each missing key clears its part.
  void setUp(const VLEElement& element, const VLEContent& content) override;
  void setUp(const VLEContent& content);

private:
  // Hands the field's reports to the sheet, which stores and forwards them.
  class SheetLink : public VLEEditableTextfieldDelegate {
  public:
    QPointer<VLESheet> sheet;
    void VLEEditableTextfieldDidEndEditing(VLEEditableTextfield& textfield,
                                           const std::optional<VLEValue>& value) override;
  };
  SheetLink link_;
};

} // namespace vle
