/*
 * Runs the note editor: it puts the session's note into the text view, highlights searches in it
 * and writes it back when it has changed. viewDidLoad creates the views before setUpView fills
 * them, and the text as the view then gives it back is kept in written_ as the baseline. saveNote
 * compares with that baseline, so the back button, the disappearing screen and the background
 * notification can each call it without a needless write. Keyboard notifications only move the
 * text view's bottom edge.
 */
#include "app/campaigns/notes/session_notes_vc.h"

#include "app/campaigns/notes/note_text_editing.h"
#include "app/store/store_edit.h"
#include "app/ui/list_search_bar.h"
#include "app/ui/screen_colors.h"
#include "app/universal/notes/note_rich_text.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/graphics/image.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/font_library.h"
#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/navigation_controller.h"

namespace velmora {

namespace {

using platform::foundation::log;
using platform::foundation::NotificationCenter;
using platform::graphics::Color;
using platform::ui::AccessoryBarItem;

// The program posts this when it goes to the background (the shell's application delegate).
constexpr const char* kAppWillBackground = "AppWillBackground";

constexpr Color kAccentPurple = Color::fromRgb255(112, 45, 158);
constexpr Color kTitleColor = Color::fromRgb255(175, 104, 192);
constexpr Color kDarkGray = Color::fromRgb255(85, 85, 85);
constexpr double kSearchTextSize = 17;
constexpr double kBodyTextSize = 15;
constexpr double kNameButtonHeight = 44;

void constrain(platform::ui::View& view) {
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
}

} // namespace

SessionNotesVC::SessionNotesVC() = default;

SessionNotesVC::~SessionNotesVC() {
  stopObservingBackground();
}

// layOut has to run first, because setUpView uses the view pointers it sets. The keyboard
// observers registered here stay for the controller's lifetime, while the background observer is
// held only from appearing to disappearing.
void SessionNotesVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  layOut();
  setUpView();
  NotificationCenter& center = NotificationCenter::defaultCenter();
  // The callbacks capture a bare `this`; the weak pointer goes along with them without keeping the
  // controller alive.
  std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  keyboardObservers_.push_back(center.observe(
      platform::ui::KeyboardNotifications::willShowNotification, nullptr,
      [this](const platform::foundation::Notification& notification) { keyboardWillShow(notification); },
      self));
  keyboardObservers_.push_back(center.observe(
      platform::ui::KeyboardNotifications::willHideNotification, nullptr,
      [this](const auto&) { keyboardWillHide(); }, self));
}

void SessionNotesVC::layOut() {
  platform::ui::View& root = *view();
  noteNameButton = &root.add<platform::ui::Button>();
  searchbar = &root.add<platform::ui::SearchBar>();
  textView = &root.add<platform::ui::TextView>();
  for (platform::ui::View* part :
       std::initializer_list<platform::ui::View*>{noteNameButton, searchbar, textView})
    constrain(*part);
  noteNameButton->setTitleColor(kTitleColor);
  noteNameButton->titleLabel()->setFont(
      platform::ui::FontLibrary::font("Montserrat-SemiBold", kSearchTextSize));
  // The button only names the note.
  noteNameButton->addTarget(this, platform::ui::ControlEvent::touchUpInside, [](platform::ui::Control&) {});
  textView->setFont(platform::ui::FontLibrary::font("Montserrat-Light", kBodyTextSize));
  // Written from the root to the text view, so a positive constant lifts the text: with 300 the
  // text view ends 300 above the root's bottom edge, and with 0 it reaches the edge.
  textViewBottomConstraint = root.bottomAnchor().constraintEqualTo(textView->bottomAnchor(), 0);
  platform::ui::LayoutConstraint::activate({
      noteNameButton->topAnchor().constraintEqualTo(root.topAnchor()),
      noteNameButton->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 16),
      noteNameButton->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -16),
      noteNameButton->heightAnchor().constraintEqualToConstant(kNameButtonHeight),
      searchbar->topAnchor().constraintEqualTo(noteNameButton->bottomAnchor()),
      searchbar->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      searchbar->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      textView->topAnchor().constraintEqualTo(searchbar->bottomAnchor()),
      textView->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 8),
      textView->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -8),
      textViewBottomConstraint,
  });
  navigationItem().setLeftBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(
      quorin::ZiVUzeri(quorin::ZiVUzeri::leftArrow).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { backButtonPressed(); }));
}

void SessionNotesVC::setUpView() {
  auto bar = std::make_unique<platform::ui::InputAccessoryBar>();
  bar->setTintColor(kAccentPurple);
  bar->setUserInteractionEnabled(true);
  std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  bar->setItems({AccessoryBarItem::flexibleSpace(), AccessoryBarItem::flexibleSpace(),
                 AccessoryBarItem::titled("Done", AccessoryBarItem::Style::done, [this, self] {
                   // The action holds a bare `this`, so the weak pointer is tested before it is
                   // used; a tap that comes after the controller is gone does nothing.
                   if (!self.expired()) toolbarDonePressed();
                 })});
  bar->sizeToFit();
  // release() gives the bar up to the text view, which goes on using it after this function has
  // returned.
  textView->setInputAccessoryView(bar.release());
  textView->setTintColor(kAccentPurple);
  textView->setAllowsEditingTextAttributes(true);
  textView->setDelegate(this);
  updateNoteNameButton();
  loadNote();
  setUpSearchBar();
  setUpNavigationBar();
  updateColors();
  // Taken last, and from the view rather than the store, because saveNote compares it with what
  // the view gives back. Taken before updateColors, the new text colour could pass for an edit and
  // a note merely opened would be written.
  written_ = textView->attributedText();
}

void SessionNotesVC::updateNoteNameButton() {
  noteNameButton->setTitle(noteTitle(noteType));
  // The title above reads which notes these are; the notes themselves are named by it.
  platform::ui::setAccessibility(*textView, {.label = noteTitle(noteType) + " notes"});
}

// The rich text wins; the plain text is used when there is no rich text to show, and a note with
// neither opens empty. Without a type the view is left as it is.
void SessionNotesVC::loadNote() {
  if (!noteType) return;
  if (session != nullptr) {
    if (auto attributed = attributedText(attributedNote(*session, *noteType)))
      return textView->setAttributedText(*attributed);
  }
  textView->setText(session != nullptr ? plainNote(*session, *noteType).value_or("") : "");
}

// Runs after setUpView has set the purple tint, which stays in light mode and gives way to white
// in dark mode.
void SessionNotesVC::updateColors() {
  const bool dark = screen_colors::isDark();
  view()->setBackgroundColor(dark ? screen_colors::kDarkSurface : Color::white());
  textView->setBackgroundColor(dark ? screen_colors::kDarkSurface : Color::white());
  textView->setTintColor(dark ? Color::white() : kAccentPurple);
  textView->setTextColor(note_text::appearanceTextColor());
}

void SessionNotesVC::setUpSearchBar() {
  searchbar->setDelegate(this);
  styleListSearchBar(*searchbar, kDarkGray);
}

// Called while loading and again on appearing, since the screen may have no navigation controller
// yet when its view loads; without one there is nothing to style.
void SessionNotesVC::setUpNavigationBar() {
  platform::ui::NavigationController* navigation = navigationController();
  if (navigation == nullptr) return;
  const bool dark = quorin::Quorin::actions().isDarkMode();
  quorin::setAppearance(navigation->navigationBar(), dark ? screen_colors::kDarkSurface : Color::white(),
                        kTitleColor);
}

void SessionNotesVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  setUpNavigationBar();
  // An empty note is ready for typing at once; one with text opens for reading, without the
  // keyboard covering it.
  if (textView->text().empty()) textView->becomeFirstResponder();
  stopObservingBackground();
  appClosingObserver_ = NotificationCenter::defaultCenter().observe(
      kAppWillBackground, nullptr, [this](const auto&) { saveNote(); }, weak_from_this());
}

// After the back button this is the second save of the same text: it equals written_ by then and
// nothing is written. If the first save failed, this one tries again.
void SessionNotesVC::viewWillDisappear(bool animated) {
  ScreenController::viewWillDisappear(animated);
  // Every way out keeps what was written, not only the back button.
  saveNote();
  stopObservingBackground();
}

void SessionNotesVC::stopObservingBackground() {
  appClosingObserver_.reset();
}

void SessionNotesVC::saveNote() {
  log("saving note");
  // Highlights come off before the comparison, so that a search alone does not count as a change
  // to the note.
  const platform::foundation::AttributedString shown = note_text::removeSearchHighlight(*textView);
  if (!noteType) return;
  // A note left as it was opened is not written again: one never written stays none.
  if (shown == written_) return;
  StoreEdit edit("saving a session note");
  if (session != nullptr) edit.change(setNote(*session, *noteType, textView->text(), storedRichText(shown)));
  // The baseline moves only after a successful commit. A failed one leaves the text different from
  // written_, so the next call of saveNote tries again.
  if (edit.commit()) written_ = shown;
}

// Saves before the unwind starts, so the note is already written when the session screen comes
// back.
void SessionNotesVC::backButtonPressed() {
  saveNote();
  performSegue(segue::unwindToSession);
}

// Only ends editing; the text is written later, when the screen goes away or the program goes to
// the background.
void SessionNotesVC::toolbarDonePressed() {
  view()->endEditing();
}

// Only the first show after a hide sets the inset: a keyboard of 300 followed by one of 120 leaves
// it at 300. A notification without a frame counts as height 0.
void SessionNotesVC::keyboardWillShow(const platform::foundation::Notification& notification) {
  log("keyboardWillShow entered");
  const double height = platform::ui::KeyboardNotifications::frameEnd(notification)
                            .value_or(platform::graphics::Rect{})
                            .height();
  if (isKeyboardShowing) return log("keyboard is showing");
  log("keyboard is not showing");
  textViewBottomConstraint->setConstant(height);
  isKeyboardShowing = true;
}

// Clearing the flag lets the next keyboard set its own height.
void SessionNotesVC::keyboardWillHide() {
  log("keyboardWillHide entered");
  textViewBottomConstraint->setConstant(0);
  isKeyboardShowing = false;
}

void SessionNotesVC::search(const std::string& searchText) {
  note_text::highlightMatches(*textView, searchText);
}

void SessionNotesVC::textViewDidPaste(platform::ui::TextView&, platform::ui::TextRange pasted) {
  note_text::restylePastedRange(*textView, pasted);
}

// The bar may still hold an earlier search, so its text is highlighted again before any key is
// typed.
void SessionNotesVC::searchBarTextDidBeginEditing(platform::ui::SearchBar& bar) {
  search(bar.text());
}

void SessionNotesVC::textDidChange(platform::ui::SearchBar&, const std::string& searchText) {
  search(searchText);
}

// The matches are already marked with each change of the text, so the button only has to end
// editing.
void SessionNotesVC::searchBarSearchButtonClicked(platform::ui::SearchBar&) {
  view()->endEditing();
}

} // namespace velmora
