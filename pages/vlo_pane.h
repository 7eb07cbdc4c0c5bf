#pragma once

// What every pane is to the page that holds it: a view that names its kind. The text field, number
// field and text box panes also take the page as their editing delegate.

#include "pages/vlo_pane_type.h"
#include "platform/ui/view.h"

namespace vlo {

class VLOPaneEditingDelegate;

class VLOPane : public platform::ui::View {
public:
  using View::View;

  virtual VLOPaneType paneType() const = 0;

  /// The page that holds an editing pane (observed, never owned: the page owns the pane).
  /// Panes that do not edit text keep none.
  VLOPaneEditingDelegate* editingDelegate() const { return editingDelegate_; }
  void setEditingDelegate(VLOPaneEditingDelegate* delegate) {
    if (isEditingPane(paneType())) editingDelegate_ = delegate;
  }

  /// Gives the pane's text or number control the keyboard; panes without one do nothing.
  virtual void beginEditing() {}
  /// Runs after every layout of the form: a text box pane shrunk for the keyboard that no longer
  /// edits goes back to its resting height; other panes do nothing.
  virtual void restoreOriginalHeight() {}
  /// Runs once the form has tagged the pane with its page's position. A delegate that tells its
  /// panes apart by that tag answers anew from now on; a pane that asked it before reloads.
  virtual void didTakePageTag() {}
  /// Hands the text being typed to the delegate as the end of editing does, without ending it, so
  /// that state kept at this moment holds it; panes that are not editing text do nothing.
  virtual void handOverTyping() {}

private:
  VLOPaneEditingDelegate* editingDelegate_ = nullptr;
};

} // namespace vlo
