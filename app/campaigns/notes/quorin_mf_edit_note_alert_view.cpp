/*
 * Builds the note editor's widgets in code and turns what happens in them into delegate calls. The
 * static builder makes the view tree and stores pointers to its parts in the owning view, and
 * setup then styles those parts and connects them, so nothing may touch the widgets before the
 * tree is loaded. Search marks and paste styling are passed on to the shared note text functions.
 * Closing, deleting and leaving the title field end in a save by the delegate, and the action bar
 * is hidden while the title or the text is being edited.
 */
#include "app/campaigns/notes/quorin_mf_edit_note_alert_view.h"

#include "app/ui/screen_colors.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QPointer>

#include "app/campaigns/notes/note_text_editing.h"
#include "app/store/velmora_model.h"
#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/search_bar_styling.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/graphics/image.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/font_library.h"
#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/layout_constraint.h"

namespace velmora {

namespace {

using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;
using platform::foundation::TextColor;
using platform::graphics::Color;
using platform::ui::AccessoryBarItem;
using platform::ui::View;

const Color kSearchBackgroundLight = Color::fromRgb255(253, 253, 253);
const Color kEditNoteSearchFieldLight = Color::fromRgb255(240, 240, 240);
const Color kEditNoteDarkGray = Color::fromRgb255(85, 85, 85);
const Color kEditNoteLightGray = Color::fromRgb255(170, 170, 170);
const Color kToolbarFallbackTint = Color::fromRgb255(241, 90, 37);
constexpr double kEditNoteSearchTextSize = 17;
constexpr double kTitleTextSize = 20;
constexpr double kEditNoteBodyTextSize = 15;
// The 56-point icon tile and title field sit centred in this, leaving 10 points above and below.
constexpr double kEditNoteHeaderHeight = 76;
constexpr double kIconBackerSize = 56;
constexpr double kEditNoteIconSize = 36;
constexpr double kEditNoteInset = 12;
constexpr double kActionButtonSize = 40;
constexpr double kActionBarWidth = 112;
constexpr double kToolbarPasteWidth = 30;
constexpr double kToolbarDoneWidth = 50;
// Room under the text for the action bar, and the sides of the text.
constexpr platform::graphics::EdgeInsets kTextInsets{0, 8, 58, 8};

TextColor editNoteTextColorOf(const Color& color) {
  return {color.red(), color.green(), color.blue(), color.alpha()};
}

// Rebuilds the text run by run. `transform` gets a copy of each run's attributes to change in
// place, so `text` itself is untouched, and run order and characters stay the same.
template <class Transform>
AttributedString transformed(const AttributedString& text, Transform transform) {
  AttributedString result;
  text.enumerateRuns([&](const platform::foundation::AttributeRun& run, std::string_view part) {
    TextAttributes attributes = run.attributes;
    transform(attributes);
    result.append(part, attributes);
  });
  return result;
}

// Turns off the autoresizing constraints first, as they would conflict with the ones given.
// Calling it again for the same view just adds more constraints, which the two action buttons rely
// on.
void editNotePin(View& view,
                 std::initializer_list<std::shared_ptr<platform::ui::LayoutConstraint>> constraints) {
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate(constraints);
}

} // namespace

QuorinMFEditNoteAlertView::QuorinMFEditNoteAlertView(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

QuorinMFEditNoteAlertView::~QuorinMFEditNoteAlertView() {
  // The views go with this one: none may call back into it on the way.
  tv->setDelegate(nullptr);
  // A title field that lost focus during teardown would otherwise run `textFieldDidEndEditing` and
  // start a save.
  title->setDelegate(nullptr);
  searchbar->setDelegate(nullptr);
}

// Lays out, from the top, the header with icon and title, the search bar, and the text down to the
// bottom edge, with the action bar floating over the text. The pieces belong to the returned root;
// the owner receives plain pointers to them.
std::unique_ptr<View> QuorinMFEditNoteAlertView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& header = root->add<View>();
  editNotePin(header, {header.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                       header.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                       header.topAnchor().constraintEqualTo(root->topAnchor()),
                       header.heightAnchor().constraintEqualToConstant(kEditNoteHeaderHeight)});
  auto& iconBacker = header.add<quorin::QuorinShadowView>();
  iconBacker.layer().setCornerRadius(kIconBackerSize / 4);
  editNotePin(iconBacker,
              {iconBacker.leadingAnchor().constraintEqualTo(header.leadingAnchor(), kEditNoteInset),
               iconBacker.centerYAnchor().constraintEqualTo(header.centerYAnchor()),
               iconBacker.widthAnchor().constraintEqualToConstant(kIconBackerSize),
               iconBacker.heightAnchor().constraintEqualToConstant(kIconBackerSize)});
  auto& iconView = iconBacker.add<platform::ui::ImageView>();
  iconView.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  iconView.setTintColor(Color::white());
  editNotePin(iconView, {iconView.centerXAnchor().constraintEqualTo(iconBacker.centerXAnchor()),
                         iconView.centerYAnchor().constraintEqualTo(iconBacker.centerYAnchor()),
                         iconView.widthAnchor().constraintEqualToConstant(kEditNoteIconSize),
                         iconView.heightAnchor().constraintEqualToConstant(kEditNoteIconSize)});
  // Covers the whole icon tile and is added after the image, so a tap anywhere on the tile reaches
  // the button.
  auto& iconCover = iconBacker.add<platform::ui::Button>();
  quorin::pinEdges(iconCover, iconBacker);
  auto& titleField = header.add<platform::ui::TextField>();
  titleField.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kTitleTextSize));
  titleField.setTextColor(Color::white());
  titleField.setPlaceholder("Title");
  editNotePin(titleField,
              {titleField.leadingAnchor().constraintEqualTo(iconBacker.trailingAnchor(), kEditNoteInset),
               titleField.trailingAnchor().constraintEqualTo(header.trailingAnchor(), -kEditNoteInset),
               titleField.centerYAnchor().constraintEqualTo(header.centerYAnchor()),
               titleField.heightAnchor().constraintEqualToConstant(kIconBackerSize)});
  auto& search = root->add<platform::ui::SearchBar>();
  search.searchTextField()->setPlaceholder("Search in note");
  editNotePin(search,
              {search.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
               search.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
               search.topAnchor().constraintEqualTo(header.bottomAnchor()),
               search.heightAnchor().constraintEqualToConstant(platform::ui::SearchBar::defaultHeight)});
  auto& text = root->add<platform::ui::TextView>();
  text.setFont(platform::ui::FontLibrary::font("Montserrat-Light", kEditNoteBodyTextSize));
  editNotePin(text, {text.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                     text.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                     text.topAnchor().constraintEqualTo(search.bottomAnchor()),
                     text.bottomAnchor().constraintEqualTo(root->bottomAnchor())});
  auto& actions = root->add<quorin::QuorinView>();
  // The gap below the bar plus the bar's own height equals the bottom text inset of 58. The bar's
  // top therefore lies exactly where the inset begins, and text scrolled to its end is not
  // covered. Changing the inset moves the bar with it.
  editNotePin(actions, {actions.centerXAnchor().constraintEqualTo(root->centerXAnchor()),
                        actions.bottomAnchor().constraintEqualTo(root->bottomAnchor(),
                                                                 -(kTextInsets.bottom - kActionBarHeight)),
                        actions.widthAnchor().constraintEqualToConstant(kActionBarWidth),
                        actions.heightAnchor().constraintEqualToConstant(kActionBarHeight)});
  auto& close = actions.add<quorin::QuorinButton>();
  auto& trash = actions.add<quorin::QuorinButton>();
  for (auto* button : {&close, &trash})
    editNotePin(*button, {button->centerYAnchor().constraintEqualTo(actions.centerYAnchor()),
                          button->widthAnchor().constraintEqualToConstant(kActionButtonSize),
                          button->heightAnchor().constraintEqualToConstant(kActionButtonSize)});
  // The same margin is left at the side as above and below the button, which keeps it evenly set
  // in the end of the bar; the other button mirrors this.
  editNotePin(close, {close.leadingAnchor().constraintEqualTo(actions.leadingAnchor(),
                                                              (kActionBarHeight - kActionButtonSize) / 2)});
  editNotePin(trash, {trash.trailingAnchor().constraintEqualTo(actions.trailingAnchor(),
                                                               -(kActionBarHeight - kActionButtonSize) / 2)});
  // The members are set only when the owner is this kind of view. For another owner the tree is
  // still built, but nothing points into it.
  if (auto* view = owner.as<QuorinMFEditNoteAlertView>()) {
    view->backer2 = &header;
    view->backer1 = &iconBacker;
    view->icon = &iconView;
    view->iconButton = &iconCover;
    view->title = &titleField;
    view->searchbar = &search;
    view->tv = &text;
    view->actionContainer = &actions;
    view->cancelButton = &close;
    view->deleteButton = &trash;
  }
  return root;
}

// Loading comes first because it sets the widget pointers that the remaining steps dereference.
void QuorinMFEditNoteAlertView::commonInit() {
  contentView = &loadProgramContentView(*this, "QuorinMFEditNoteAlertView", &QuorinMFEditNoteAlertView::nib);
  quorin::pinEdges(*contentView, *this);
  // The title and the text each get a toolbar of their own, and `release` passes the bar on to the
  // input it is set on.
  tv->setInputAccessoryView(makeKeyboardToolbar().release());
  title->setInputAccessoryView(makeKeyboardToolbar().release());
  title->setDelegate(this);
  tv->setDelegate(this);
  tv->setTextContainerInset(kTextInsets);
  tv->setAllowsEditingTextAttributes(true);
  const std::pair<quorin::QuorinButton*, quorin::ZiVUzeri> images[] = {
      {cancelButton, quorin::ZiVUzeri::cancel}, {deleteButton, quorin::ZiVUzeri::trash}};
  for (const auto& [button, image] : images) {
    button->setImage(image.template_());
    button->setTintColor(Color::white());
    // A first colour; the delegate paints the note's own colour over it when it fills the editor.
    button->setBackgroundColor(color);
  }
  cancelButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control& sender) { closeButtonPressed(sender); });
  deleteButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control& sender) { deleteButtonPressed(sender); });
  iconButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this](platform::ui::Control& sender) { iconButtonPressed(sender); });
  // Covers later switches between light and dark. The two direct calls below give the first look.
  appearanceObserver_ = platform::ui::AppearanceObservation([this](platform::ui::InterfaceStyle) {
    configureSearchBar();
    configureDarkMode();
  });
  configureSearchBar();
  configureDarkMode();
}

// Colours the text view as a whole. Rich text set afterwards brings its own run colours, so
// whoever sets it must follow with `applyTextColor`.
void QuorinMFEditNoteAlertView::configureDarkMode() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  tv->setBackgroundColor(dark ? screen_colors::kDarkSurface : Color::white());
  tv->setTintColor(dark ? Color::white() : Color::black());
  tv->setTextColor(note_text::appearanceTextColor());
  contentView->setBackgroundColor(dark ? screen_colors::kDarkSurface : Color::white());
  actionContainer->setBackgroundColor(dark ? screen_colors::kDarkSurface.lightened(30)
                                           : screen_colors::kLightSurface);
}

// Runs again on each appearance change, so every colour here is set for both cases; one set in a
// single branch would linger after a switch.
void QuorinMFEditNoteAlertView::configureSearchBar() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  searchbar->setDelegate(this);
  searchbar->setTranslucent(true);
  searchbar->setBackgroundImage(
      platform::graphics::Image::filled(dark ? screen_colors::kDarkSurface : kSearchBackgroundLight));
  searchbar->setTintColor(dark ? Color::white() : kEditNoteDarkGray);
  searchbar->setBarTintColor(dark ? screen_colors::kDarkSurface.lightened(30) : kEditNoteDarkGray);
  quorin::setSearchIconColor(*searchbar, dark ? Color::white() : kEditNoteLightGray);
  // Takes no search bar, unlike the icon and field colour calls around it, so its effect is not
  // tied to this one.
  quorin::setSearchTextAppearance(
      platform::ui::FontLibrary::font("Montserrat-SemiBold", kEditNoteSearchTextSize),
      dark ? Color::white() : Color::black());
  quorin::setSearchFieldBackgroundColor(*searchbar, dark ? screen_colors::kDarkSurface.lightened(30)
                                                         : kEditNoteSearchFieldLight);
  tv->setTintColor(dark ? Color::white() : Color::black());
}

// The caller owns the bar until it is handed to an input. Its buttons hold a QPointer, so a press
// that arrives after the editor is gone does nothing.
std::unique_ptr<View> QuorinMFEditNoteAlertView::makeKeyboardToolbar() {
  auto bar = std::make_unique<platform::ui::InputAccessoryBar>();
  bar->setTintColor(quorin::Quorin::actions().getAppBaseColor().value_or(kToolbarFallbackTint));
  bar->setUserInteractionEnabled(true);
  QPointer<QuorinMFEditNoteAlertView> self = this;
  // The flexible space in front pushes Paste and Done to the trailing edge.
  bar->setItems({AccessoryBarItem::flexibleSpace(),
                 AccessoryBarItem::titled("\U0001F4CB", AccessoryBarItem::Style::plain,
                                          [self] {
                                            if (self) self->toolbarPastePressed();
                                          })
                     .setWidth(kToolbarPasteWidth)
                     .setSpokenName("Paste"),
                 AccessoryBarItem::titled("Done", AccessoryBarItem::Style::done, [self] {
                   if (self) self->toolbarDonePressed();
                 }).setWidth(kToolbarDoneWidth)});
  bar->sizeToFit();
  return bar;
}

// Leaving the title this way also saves, through `textFieldDidEndEditing`; leaving the text just
// brings the action bar back.
void QuorinMFEditNoteAlertView::toolbarDonePressed() {
  endEditing();
}

void QuorinMFEditNoteAlertView::toolbarPastePressed() {
  platform::foundation::log("toolbarPastePressed");
  // No string on the pasteboard and an empty string both end without a change: the first here, the
  // second at the next check, where no character other than a space or tab is found.
  const std::optional<std::string> pasted = platform::services::Pasteboard::general().string();
  if (!pasted) return;
  // Only spaces and tabs are nothing to paste; line breaks are.
  if (pasted->find_first_not_of(" \t") == std::string::npos) return;
  // Taken before the insertion, which moves the cursor. With the cursor at 10, pasting "abcd"
  // leaves it at 14, and the range to restyle is {10, 4}. Positions count UTF-16 units, so an
  // emoji outside the basic plane adds 2.
  const std::int64_t start = tv->selectedRange().location;
  tv->insertText(*pasted);
  restyleAfterPaste({start, tv->cursorPosition() - start});
}

// Setting the text can move the cursor, so the selection is read before and put back after. This
// holds only for a text of unchanged length, as positions in a longer or shorter one would point
// elsewhere.
void QuorinMFEditNoteAlertView::replaceText(const AttributedString& text) {
  const platform::ui::TextRange selection = tv->selectedRange();
  tv->setAttributedText(text);
  tv->setSelectedRange(selection);
}

// Replaces the foreground colour of every run and keeps font, size, bold, italic and background.
// The characters do not change, so the old selection still fits.
void QuorinMFEditNoteAlertView::applyTextColor(const Color& textColor) {
  const TextColor foreground = editNoteTextColorOf(textColor);
  replaceText(transformed(tv->attributedText(), [&](TextAttributes& a) { a.foregroundColor = foreground; }));
}

// Also takes background colours out of the text itself, not just the drawn marks, so what is read
// from the text view afterwards can be stored.
void QuorinMFEditNoteAlertView::removeSearchHighlight() {
  note_text::removeSearchHighlight(*tv);
}

Color QuorinMFEditNoteAlertView::highlightColor() {
  return note_text::highlightColor();
}

// Works on the text as it stands now; an empty search clears the marks.
void QuorinMFEditNoteAlertView::highlightMatches(const std::string& searchText) {
  note_text::highlightMatches(*tv, searchText);
}

// `pasted` is in UTF-16 units and must already lie in the text. A length of 0 or less changes
// nothing.
void QuorinMFEditNoteAlertView::restyleAfterPaste(platform::ui::TextRange pasted) {
  note_text::restylePastedRange(*tv, pasted);
}

TextAttributes QuorinMFEditNoteAlertView::pastedAttributes(TextAttributes attributes) {
  return note_text::pastedAttributes(std::move(attributes));
}

// Needs a delegate: it does not check, so callers must have done so.
void QuorinMFEditNoteAlertView::saveWithoutHighlights() {
  removeSearchHighlight();
  delegate->saveNote();
}

// The save has to come first, since `completion(false)` does not save by itself. Dismissal comes
// last, as it starts the fade that ends in the editor being freed.
void QuorinMFEditNoteAlertView::closeButtonPressed(platform::ui::Control&) {
  if (delegate == nullptr) return;
  saveWithoutHighlights();
  delegate->completion(false);
  delegate->dismiss();
}

// No save here, because `completion(true)` does it before the opener is told.
void QuorinMFEditNoteAlertView::deleteButtonPressed(platform::ui::Control&) {
  if (delegate == nullptr) return;
  delegate->completion(true);
  delegate->dismiss();
}

// Starts from the stored note, not from the title field, so a title still being typed is not
// passed on. Without a note, or with a note that has no stored title, no dialog opens.
void QuorinMFEditNoteAlertView::iconButtonPressed(platform::ui::Control&) {
  if (delegate == nullptr) return;
  const VLCDNote* note = delegate->previous();
  if (note == nullptr) return;
  const std::optional<std::string> noteTitle = note->title();
  if (!noteTitle) return;
  // Filled by position: name, icon, colour, content. Icon and colour have the same type, so
  // swapping them would compile and show the wrong choice.
  delegate->showIconAndColorChoice({*noteTitle, note->icon(), note->color(), ""});
}

// The bar is pinned to the bottom edge, which moves up with the keyboard, and would otherwise
// float over the lines being typed.
void QuorinMFEditNoteAlertView::textViewDidBeginEditing(platform::ui::TextView&) {
  actionContainer->setHidden(true);
}

// Accepts every change. Pasted text is restyled later, in `textViewDidPaste`, once it is in the
// text and its range is known.
bool QuorinMFEditNoteAlertView::textViewShouldChangeText(platform::ui::TextView&, platform::ui::TextRange,
                                                         const std::string&) {
  platform::foundation::log("textView(textView:,shouldChangeTextIn:)");
  return true;
}

void QuorinMFEditNoteAlertView::textViewDidPaste(platform::ui::TextView&, platform::ui::TextRange pasted) {
  platform::foundation::log("PASTED - textView(textView:,shouldChangeTextIn:)");
  restyleAfterPaste(pasted);
}

// Does not save, unlike the end of title editing: the text is written when the title is next left
// or when the editor is closed or its delete button pressed.
void QuorinMFEditNoteAlertView::textViewDidEndEditing(platform::ui::TextView&) {
  actionContainer->setHidden(false);
}

void QuorinMFEditNoteAlertView::textFieldDidBeginEditing(platform::ui::TextField&) {
  actionContainer->setHidden(true);
}

bool QuorinMFEditNoteAlertView::textFieldShouldReturn(platform::ui::TextField&) {
  endEditing();
  return true;
}

// Saves the text along with the title. During setup or on a view without a delegate there is
// nobody to save, hence the check.
void QuorinMFEditNoteAlertView::textFieldDidEndEditing(platform::ui::TextField&) {
  actionContainer->setHidden(false);
  if (delegate != nullptr) saveWithoutHighlights();
}

void QuorinMFEditNoteAlertView::searchBarTextDidBeginEditing(platform::ui::SearchBar& bar) {
  originalText = tv->text();
  originalAttributedText = tv->attributedText();
  // A save clears the marks but leaves the search words in the bar, so coming back to it has to
  // draw them again.
  highlightMatches(bar.text());
}

void QuorinMFEditNoteAlertView::textDidChange(platform::ui::SearchBar&, const std::string& searchText) {
  highlightMatches(searchText);
}

// The marks already follow each change of the search text, so this only puts the keyboard away and
// leaves them in place.
void QuorinMFEditNoteAlertView::searchBarSearchButtonClicked(platform::ui::SearchBar&) {
  endEditing();
}

} // namespace velmora
