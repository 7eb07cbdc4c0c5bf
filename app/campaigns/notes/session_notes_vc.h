#pragma once

// The full-screen editor of one of a session's three notes: a button naming the note, a search bar
// that highlights every match in the text, and the rich text itself with a keyboard bar. The note
// is stored (plain and rich) whenever the screen goes away, by whatever way, and whenever the
// program goes to the background; a search highlight is never stored, and a paste restyles only
// the pasted text.

#include "app/campaigns/notes/session_note_type.h"
#include "app/ui/screen.h"
#include "platform/foundation/attributed_string.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/text_view.h"

#include <memory>
#include <optional>

namespace velmora {

class SessionNotesVC : public ScreenController<platform::ui::ViewController>,
                       private platform::ui::TextViewDelegate,
                       private platform::ui::SearchBarDelegate {
public:
  SessionNotesVC();
  ~SessionNotesVC() override;

  Session* session = nullptr;
  std::optional<SessionNoteType> noteType;

  platform::ui::TextView* textView = nullptr;
  /// Its constant is the keyboard's height while the keyboard shows, else 0.
  std::shared_ptr<platform::ui::LayoutConstraint> textViewBottomConstraint;
  platform::ui::Button* noteNameButton = nullptr;
  platform::ui::SearchBar* searchbar = nullptr;
  bool isKeyboardShowing = false;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  /// Writes the text into the session's note (plain and rich) and saves the store.
  virtual void saveNote();
  virtual void updateNoteNameButton();
  virtual void loadNote();
  virtual void setUpView();
  virtual void updateColors();
  virtual void setUpSearchBar();
  virtual void setUpNavigationBar();

  void backButtonPressed();
  void toolbarDonePressed();
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();
  /// What the search bar does with each change of its text: every match highlighted, literally.
  void search(const std::string& searchText);

private:
  void layOut();
  void stopObservingBackground();

  // Text view.
  void textViewDidPaste(platform::ui::TextView& textView, platform::ui::TextRange pasted) override;
  // Search bar.
  void searchBarTextDidBeginEditing(platform::ui::SearchBar& bar) override;
  void textDidChange(platform::ui::SearchBar& bar, const std::string& searchText) override;
  void searchBarSearchButtonClicked(platform::ui::SearchBar& bar) override;

  /// The text as the store holds it, as the view shows it: as opened, then as last written.
  platform::foundation::AttributedString written_;
  platform::foundation::Observation appClosingObserver_;
  std::vector<platform::foundation::Observation> keyboardObservers_;
};

} // namespace velmora
