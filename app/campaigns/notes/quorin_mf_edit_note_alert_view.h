#pragma once

// The card in which the user edits one journal note: its title, its icon (a button opens the icon
// and colour choice), its rich text with a keyboard toolbar (paste, Done), a search bar that
// highlights every match in the text, and close and delete buttons. The container fills it from the
// stored note, writes it back, and presents and removes it.
//
// Searching matches the typed text literally, ignoring letter case; highlights are drawn over the
// text, never part of it, so they cannot be stored (`removeSearchHighlight` clears them, and any
// background colour in the text itself, before the container saves). A paste (Ctrl+V, the
// edit menu or the toolbar's clipboard button) restyles the pasted text at once: removes highlights,
// sets the appearance's text colour and gives its runs 15-point Montserrat (bold stays bold, italic
// stays italic, any other face becomes light); the text around it keeps its styling. Typing never
// restyles, whatever the clipboard holds.

#include <optional>
#include <string>

#include "app/campaigns/notes/note_text_editing.h"
#include "app/campaigns/notes/qmf_journal_entry.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "platform/foundation/attributed_string.h"
#include "platform/graphics/color.h"
#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/image_view.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/view.h"

namespace velmora {

class VLCDNote;

/// The container; observed, never owned.
class QuorinMFEditNoteAlertViewDelegate {
public:
  virtual ~QuorinMFEditNoteAlertViewDelegate() = default;
  /// Stores the title and text being edited.
  virtual void saveNote() = 0;
  /// The container's completion, when it has one: true when the note is to be deleted.
  virtual void completion(bool isDeleted) = 0;
  /// Takes the card off the screen.
  virtual void dismiss() = 0;
  /// The stored note being edited; null when none.
  virtual VLCDNote* previous() const = 0;
  /// Ends editing in the container and shows the new-note alert in its update mode for `entry`;
  /// its answer reaches the container's `updateIconAndColor(entry, note)`.
  virtual void showIconAndColorChoice(const QMFJournalEntry& entry) = 0;
};

class QuorinMFEditNoteAlertView : public platform::ui::View,
                                  private platform::ui::TextViewDelegate,
                                  private platform::ui::TextFieldDelegate,
                                  private platform::ui::SearchBarDelegate {
public:
  /// The text size a paste leaves the pasted runs at.
  static constexpr double kPastedTextSize = note_text::kPastedTextSize;
  /// Room under the text for the action bar.
  static constexpr double kActionBarHeight = 50;

  explicit QuorinMFEditNoteAlertView(platform::graphics::Rect frame = {});
  ~QuorinMFEditNoteAlertView() override;

  // Outlets: the nib's root and its views, owned through Qt parenting.
  platform::ui::View* contentView = nullptr;
  quorin::QuorinView* actionContainer = nullptr; ///< hidden while the title or the text is edited
  platform::ui::ImageView* icon = nullptr;
  platform::ui::TextView* tv = nullptr;
  quorin::QuorinShadowView* backer1 = nullptr; ///< in the note's colour, set by the container
  platform::ui::View* backer2 = nullptr;       ///< in the note's colour, set by the container
  platform::ui::TextField* title = nullptr;
  platform::ui::Button* iconButton = nullptr;
  platform::ui::SearchBar* searchbar = nullptr;
  quorin::QuorinButton* deleteButton = nullptr;
  quorin::QuorinButton* cancelButton = nullptr;

  /// The text at the start of the last search, kept for the container.
  std::string originalText;
  std::optional<platform::foundation::AttributedString> originalAttributedText;
  QuorinMFEditNoteAlertViewDelegate* delegate = nullptr;
  platform::graphics::Color color = platform::graphics::Color::fromRgb255(175, 104, 192);

  /// `color` as the foreground of the whole text.
  void applyTextColor(const platform::graphics::Color& textColor);
  /// Clears the search highlights and takes any background colour out of the text.
  void removeSearchHighlight();

  virtual void configureDarkMode();
  virtual void configureSearchBar();
  virtual void closeButtonPressed(platform::ui::Control& sender);
  virtual void deleteButtonPressed(platform::ui::Control& sender);
  virtual std::unique_ptr<platform::ui::View> makeKeyboardToolbar();
  virtual void toolbarDonePressed();
  virtual void iconButtonPressed(platform::ui::Control& sender);
  /// Inserts the clipboard's text at the cursor, as a paste; text of only spaces and tabs is ignored.
  virtual void toolbarPastePressed();

  /// Highlights every match of `searchText` in the text; an empty one only clears the highlights.
  void highlightMatches(const std::string& searchText);
  /// The restyling of the text pasted into `pasted` (see the header comment).
  void restyleAfterPaste(platform::ui::TextRange pasted);

  /// A run's styling after a paste: 15-point Montserrat, bold or italic when the run is drawn bold or
  /// italic (by its face's name or its flags), light otherwise.
  static platform::foundation::TextAttributes
  pastedAttributes(platform::foundation::TextAttributes attributes);
  /// Yellow; in dark appearance yellow with 50 taken from each component, (205, 205, 0).
  static platform::graphics::Color highlightColor();

protected:
  virtual void commonInit();

private:
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
  /// Highlights are never stored: they go before the container saves.
  void saveWithoutHighlights();
  /// Sets `text` back into the text view, keeping the cursor and the selection.
  void replaceText(const platform::foundation::AttributedString& text);

  // Text view.
  void textViewDidBeginEditing(platform::ui::TextView& textView) override;
  bool textViewShouldChangeText(platform::ui::TextView& textView, platform::ui::TextRange range,
                                const std::string& replacement) override;
  void textViewDidPaste(platform::ui::TextView& textView, platform::ui::TextRange pasted) override;
  void textViewDidEndEditing(platform::ui::TextView& textView) override;
  // Title field.
  void textFieldDidBeginEditing(platform::ui::TextField& field) override;
  bool textFieldShouldReturn(platform::ui::TextField& field) override;
  void textFieldDidEndEditing(platform::ui::TextField& field) override;
  // Search bar.
  void searchBarTextDidBeginEditing(platform::ui::SearchBar& bar) override;
  void textDidChange(platform::ui::SearchBar& bar, const std::string& searchText) override;
  void searchBarSearchButtonClicked(platform::ui::SearchBar& bar) override;

  platform::ui::AppearanceObservation appearanceObserver_;
};

} // namespace velmora
