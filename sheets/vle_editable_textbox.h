#pragma once

// A multi-line input with a caption. The delegate (the sheet) hears when editing starts, so the
// row can scroll into view, and gets the box's whole text when editing ends, on a paste and on a
// clear; the sheet passes the text on without keeping it.

#include <optional>
#include <string>

#include <QPointer>

#include "platform/ui/label.h"
#include "platform/ui/text_view.h"
#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_host_cell.h"

namespace vle {

class VLEEditableTextbox;

class VLEEditableTextboxDelegate : public VLEDelegate {
public:
  virtual void VLEEditableTextboxDidEndEditing(VLEEditableTextbox& textbox,
                                               const std::optional<std::string>& value) = 0;
  virtual void VLEEditableTextboxDidBeginEditing(VLEEditableTextbox& textbox) = 0;
};

class VLEEditableTextbox : public VLEElementView, public platform::ui::TextViewDelegate {
public:
  explicit VLEEditableTextbox(platform::graphics::Rect frame = {});
  ~VLEEditableTextbox() override;

  WeakDelegate<VLEEditableTextboxDelegate> delegate;
  bool isDebugging = false;
  // Parts of the nib "VLEEditableTextbox"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::TextView* textbox = nullptr;

  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;

  void textViewDidBeginEditing(platform::ui::TextView& view) override;
  void textViewDidEndEditing(platform::ui::TextView& view) override;

  /// Ends editing, which reports the text.
  void toolbarDonePressed();
  /// Inserts the pasteboard's text at the cursor and reports the whole text.
  void toolbarPastePressed();
  /// Empties the box and reports the empty text.
  void toolbarClearPressed();

private:
  void report(const std::optional<std::string>& value);
};

/// Hosts one VLEEditableTextbox; registered for the reuse identifier "editableTextbox".
class VLECellEditableTextbox : public VLEHostCell<VLEEditableTextbox> {
public:
  using VLEHostCell::VLEHostCell;

  void attach(VLESheet& sheet) override;
  /// "title" and "content"; each missing key clears its part.
  void setUp(const VLEElement& element, const VLEContent& content) override;
  void setUp(const VLEContent& content);

private:
  // Hands the box's reports to the sheet.
  class SheetLink : public VLEEditableTextboxDelegate {
  public:
    QPointer<VLESheet> sheet;
    void VLEEditableTextboxDidEndEditing(VLEEditableTextbox& textbox,
                                         const std::optional<std::string>& value) override;
    void VLEEditableTextboxDidBeginEditing(VLEEditableTextbox& textbox) override;
  };
  SheetLink link_;
};

} // namespace vle
