/*
 * Runs the full-window card for a token: it builds the views, stacks them by hand, stores edits
 * and moves on to related tokens. Ending an edit in the name or the note leads to saveChanges(),
 * which a subclass supplies together with what deleting means. Layout flows from layoutSubviews()
 * through layOutContent() to stackBelow(), and the keyboard handlers re-enter it with a changed
 * height. Stored tokens are held as raw pointers and looked up with liveEntity() before later use.
 * Animation callbacks hold the card through a QPointer, because it can be discarded while they are
 * pending.
 */
#include "app/web/web_detail_alert.h"

#include "app/store/live_entity.h"
#include "app/store/store_edit.h"
#include "app/ui/characters/character_card_actions.h"
#include "app/ui/views/discard_view.h"
#include "app/ui/window_overlay.h"
#include "app/universal/web/character_web_store.h"
#include "app/universal/web/cw_token_icons.h"
#include "app/web/done_bar.h"
#include "app/web/web_look.h"
#include "app/web/web_relationship_cell.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/font_library.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

using namespace web_look;

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Rect;

constexpr double kDetailNameHeight = 50;

RoundedButton& addOutlinedButton(platform::ui::View& parent, const char* title) {
  auto& button = parent.add<RoundedButton>();
  button.setTitle(title);
  button.setTitleColor(Color::white());
  button.titleLabel()->setFont(platform::ui::FontLibrary::font(kFont, 18));
  button.layer().setBorderColor(Color::white());
  button.layer().setBorderWidth(3);
  return button;
}

} // namespace

// The card's parts are created here without frames; layoutSubviews() places them. The order
// matters in places: the name field is added to `dialogView`, and the flow layout must exist
// before the collection view that takes it.
WebDetailAlert::WebDetailAlert() {
  setFrame(windowBounds());
  backgroundView = &add<platform::ui::View>(bounds());
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->setAlpha(0.6);
  dialogView = &add<platform::ui::ScrollView>(bounds());
  dialogView->setAlwaysBounceVertical(true);
  tokenImage = &dialogView->add<DetailIconButton>();
  // Tag 0 is the one picture() resolves to the single token.
  tokenImage->button->setTag(0);
  tokenImage->button->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                                [this](platform::ui::Control&) { openIconPicker(0); });
  nameTF = &addNameField();
  characterDetailsTV = &dialogView->add<platform::ui::TextView>();
  characterDetailsTV->setBackgroundColor(kLightGrey);
  characterDetailsTV->setTextColor(Color::black());
  characterDetailsTV->setFont(platform::ui::FontLibrary::font(kFont, 14));
  characterDetailsTV->setTintColor(Color::white());
  characterDetailsTV->layer().setCornerRadius(5);
  characterDetailsTV->setDelegate(this);
  characterDetailsTV->setInputAccessoryView(doneBar().release());
  platform::ui::setAccessibility(*characterDetailsTV, {.label = "Note"});
  relationshipsTitleLabel = &dialogView->add<platform::ui::Label>();
  relationshipsTitleLabel->setText("Relationships");
  relationshipsTitleLabel->setTextColor(Color::white());
  relationshipsTitleLabel->setFont(platform::ui::FontLibrary::font(kFont, 18));
  relationshipsLayout_ = std::make_shared<platform::ui::CollectionViewFlowLayout>();
  relationshipsLayout_->setSectionInset({0, 8, 0, 8});
  relationshipsLayout_->setScrollDirection(
      platform::ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
  relationshipsLayout_->setMinimumInteritemSpacing(0);
  relationshipsCV = &dialogView->add<platform::ui::CollectionView>(Rect{}, relationshipsLayout_);
  relationshipsCV->setBackgroundColor(kLightGrey);
  relationshipsCV->layer().setCornerRadius(5);
  relationshipsCV->registerClass<WebRelationshipCell>(WebRelationshipCell::kReuseIdentifier);
  relationshipsCV->setDataSource(this);
  relationshipsCV->setDelegate(this);
  deepWebButton = &addOutlinedButton(*dialogView, "Deeper Web");
  deepWebButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                           [this](platform::ui::Control&) { deepWebButtonPressed(); });
  deleteButton = &addOutlinedButton(*dialogView, "Delete");
  deleteButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control&) { deleteButtonPressed(); });
  // On the alert itself, so that it stays in place while the card scrolls.
  cancelButton =
      &add<platform::ui::Button>(Rect{8, quorin::Quorin::constants::hasNotch() ? 44.0 : 20.0, 44, 44});
  cancelButton->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_());
  cancelButton->setTintColor(Color::white());
  cancelButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control&) { cancelButtonPressed(); });

  // These callbacks capture `this` directly, so the observations are kept in a member and end with
  // the alert.
  observations_ = observeSizeAndKeyboard(
      *this, [this] { fitToWindow(); }, [this](double height) { keyboardWillShow(height); },
      [this] { keyboardWillHide(); });
}

WebDetailAlert::~WebDetailAlert() = default;

// Makes a new bar on each call, as the name field and the note each need their own. Its button
// ends the editing, which in turn saves.
std::unique_ptr<platform::ui::View> WebDetailAlert::doneBar() {
  return makeDoneBar([self = QPointer<WebDetailAlert>(this)] {
    if (self) self->endEditing();
  });
}

platform::ui::TextField& WebDetailAlert::addNameField() {
  auto& field = dialogView->add<platform::ui::TextField>();
  field.setTextColor(Color::white());
  field.setTextAlignment(platform::ui::TextAlignment::center);
  field.setFont(platform::ui::FontLibrary::font(kFont, 24));
  field.setTintColor(Color::white());
  field.setDelegate(this);
  field.setInputAccessoryView(doneBar().release());
  platform::ui::setAccessibility(field, {.label = "Name"});
  return field;
}

// Replaces the token, its related tokens and the shown texts together, so that a later save or tap
// in the list refers to the token on screen.
void WebDetailAlert::fillSingle(CWToken& shown) {
  token = &shown;
  relationships = getConnectedTokens(shown);
  tokenImage->icon->setImage(tokenIcon(shown).value_or(platform::graphics::Image{}));
  tokenImage->setBackgroundColor(tokenColor(shown));
  nameTF->setText(shownName(shown));
  characterDetailsTV->setText(shown.note().value_or(kNotePlaceholder));
  // Cleared after the text is set, so that the filled-in note or placeholder counts as untouched.
  noteEdited = false;
  relationshipsCV->reloadData();
}

std::string WebDetailAlert::shownName(const CWToken& shown) {
  return shown.name().value_or("None");
}

// Half the width on a phone, a third of the shorter side on a tablet: 390 points wide gives 195,
// and a 1024 by 768 tablet gives 256.
double WebDetailAlert::singleImageSide() const {
  const Rect whole = bounds();
  if (!quorin::Quorin::actions().isIPad()) return backgroundView->bounds().width() / 2;
  return (whole.height() > whole.width() ? whole.width() : whole.height()) / 3;
}

// Reads the width of `backgroundView`, which must already be set. On a phone 390 points wide the
// note is 358 wide and the buttons 292.5. With `top` at 240 the name spans 240 to 290 and the note
// starts at 306. Each frame is derived from the one above it, so a taller note pushes down
// everything below.
double WebDetailAlert::stackBelow(double top) {
  const Rect whole = bounds();
  const double inner = backgroundView->bounds().width() - 32;
  const double buttonWidth =
      0.75 * (quorin::Quorin::actions().isIPad() ? std::min(whole.width(), whole.height()) : whole.width());
  nameTF->setFrame(
      {(whole.width() - 0.75 * whole.width()) / 2, top, 0.75 * whole.width(), kDetailNameHeight});
  // textViewDidChange() repeats this formula to see whether the height changed; the two must stay
  // the same.
  const double noteHeight = std::max(characterDetailsTV->sizeThatFits({inner, 0}).height, 40.0);
  characterDetailsTV->setFrame({16, nameTF->frame().maxY() + 16, inner, noteHeight});
  relationshipsTitleLabel->setFrame({16, characterDetailsTV->frame().maxY() + 16, inner, 24});
  // Four cells share the width left after 96 points of spacing: (390 - 96) / 4 = 73.5, which makes
  // the list 89.5 high. The lower bound keeps the item size positive in a very narrow window.
  const double side = std::max((backgroundView->bounds().width() - 16 - 80) / 4, 1.0);
  relationshipsLayout_->setItemSize({side, side});
  relationshipsCV->setFrame({16, relationshipsTitleLabel->frame().maxY() + 8, inner, side + 16});
  deepWebButton->setFrame(
      {(whole.width() - buttonWidth) / 2, relationshipsCV->frame().maxY() + 32, buttonWidth, kButtonHeight});
  deleteButton->setFrame(
      {(whole.width() - buttonWidth) / 2, deepWebButton->frame().maxY() + 8, buttonWidth, kButtonHeight});
  return deleteButton->frame().maxY();
}

double WebDetailAlert::singleImageTop() const {
  return quorin::Quorin::constants::hasNotch() ? 60 : 36;
}

// Matches the frame layOutContent() gives the picture, so an animation that ends here agrees with
// the next layout pass.
platform::graphics::Point WebDetailAlert::singleImageCenter() const {
  return {bounds().midX(), singleImageTop() + singleImageSide() / 2};
}

// The content is kept taller than the view, so the card can scroll even when everything fits. In a
// view 800 high, a bottom of 900 gives 916 and a bottom of 700 gives 816. The height of
// `dialogView` must be set before this is called.
void WebDetailAlert::setContentBottom(double bottom) {
  const double height = dialogView->bounds().height();
  dialogView->setContentSize({bounds().width(), height < bottom + 16 ? bottom + 16 : height + 16});
}

void WebDetailAlert::layOutContent() {
  const double side = singleImageSide();
  tokenImage->setFrame({bounds().midX() - side / 2, singleImageTop(), side, side});
  setContentBottom(stackBelow(tokenImage->frame().maxY()));
}

// The background and the scroll view get their frames first, because the layout below reads the
// width of one and the height of the other. The keyboard's height is taken off the scroll view
// alone, so the dimming still covers the window.
void WebDetailAlert::layoutSubviews() {
  View::layoutSubviews();
  backgroundView->setFrame(bounds());
  dialogView->setFrame({0, 0, bounds().width(), bounds().height() - keyboardHeight_});
  layOutContent();
}

void WebDetailAlert::fitToWindow() {
  setFrame(windowBounds());
  layoutSubviews();
}

// Gives false without touching the alert when there is no host to put it on. An alert already on
// the host is not added again, just raised and laid out.
bool WebDetailAlert::addToHost() {
  platform::ui::View* host = overlayHost();
  if (host == nullptr) return false;
  if (superview() != host) host->addSubview(this);
  host->bringSubviewToFront(this);
  setFrame(host->bounds());
  // Laid out now, so that no later layout pass snaps a presentation's views to their places.
  setNeedsLayout();
  layoutIfNeeded();
  return true;
}

void WebDetailAlert::fadeIn(const std::vector<FadeStep>& steps) {
  for (const FadeStep& step : steps) {
    const QPointer<platform::ui::View> faded(step.view);
    // The alpha is copied, since the list of steps need not outlive this call.
    View::animate(step.duration, [faded, alpha = step.alpha] {
      if (faded) faded->setAlpha(alpha);
    });
  }
}

// Both callbacks are skipped once the alert is gone, so they may use its members without a check
// of their own.
void WebDetailAlert::springStep(const std::function<void()>& animations, const std::function<void()>& then) {
  const QPointer<WebDetailAlert> self(this);
  View::animateSpring(
      0.33, 0, 0.7, 10, {},
      [self, animations] {
        if (self) animations();
      },
      [self, then](bool) {
        if (self) then();
      });
}

// Ending the editing first lets an open text field or note save its text while the card still
// exists. The dimming and the card then fade at the same time, and the card is discarded when its
// own fade ends.
void WebDetailAlert::dismiss(bool animated) {
  endEditing();
  const QPointer<WebDetailAlert> self(this);
  const auto leave = [self](bool) {
    // With two dismissals under way, the second finds the alert gone or already off its superview
    // and does nothing.
    if (self && self->superview() != nullptr) discardView(*self);
  };
  if (!animated) return leave(true);
  View::animate(0.33, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  View::animateSpring(
      0.33, 0, 1, 10, {},
      [self] {
        if (self) self->dialogView->setAlpha(0);
      },
      leave);
}

// Cancel closes the card but keeps the edits: they are saved before it fades.
void WebDetailAlert::cancelButtonPressed() {
  saveChanges();
  dismiss(true);
}

// Nothing is deleted here; the answer comes back through confirmationResult(). Editing ends first,
// so its save happens before the question is asked.
void WebDetailAlert::deleteButtonPressed() {
  log("delete pressed");
  endEditing();
  auto& alert = CWConfirmationAlert::make(deletionName());
  alert.transferDelegate = this;
  alert.show(true);
}

void WebDetailAlert::confirmationResult(bool confirmed) {
  log(std::string("flag: ") + (confirmed ? "true" : "false"));
  // A refusal leaves the card open.
  if (!confirmed) return log("do not delete.");
  deletionConfirmed();
  dismiss(true);
}

// Edits are finished before the other web opens. If the token is no longer stored, the delegate is
// not called and the card stays.
void WebDetailAlert::deepWebButtonPressed() {
  endEditing();
  if (liveEntity(token) == nullptr) return;
  if (delegate != nullptr) delegate->openDeepWeb(*token);
  dismiss(true);
}

bool WebDetailAlert::textFieldShouldReturn(platform::ui::TextField&) {
  // Saving follows from this: the end of the editing arrives in textFieldDidEndEditing().
  endEditing();
  return true;
}

void WebDetailAlert::textFieldDidEndEditing(platform::ui::TextField&) {
  saveChanges();
}

// Typing marks the note as edited but stores nothing; that waits until the editing ends. The card
// is laid out again when the note's height changes, so typing within a line moves nothing.
void WebDetailAlert::textViewDidChange(platform::ui::TextView&) {
  noteEdited = true;
  const double before = characterDetailsTV->frame().height();
  const double inner = backgroundView->bounds().width() - 32;
  if (std::max(characterDetailsTV->sizeThatFits({inner, 0}).height, 40.0) == before)
    return log("they are the same, dont do anything");
  log("sizes differ, update views");
  const QPointer<WebDetailAlert> self(this);
  View::animateSpring(0.33, 0, 0.7, 10, {}, [self] {
    if (self) self->layOutContent();
  });
}

void WebDetailAlert::textViewDidEndEditing(platform::ui::TextView&) {
  saveChanges();
}

// Makes one edit of its own per call, so an icon and a colour picked together are committed
// separately.
void WebDetailAlert::saveText(std::string_view action,
                              const std::function<platform::foundation::Status()>& set) {
  StoreEdit edit(action);
  edit.change(set());
  edit.commit(); // a failed save is told and stays pending
}

std::int64_t WebDetailAlert::numberOfItemsInSection(platform::ui::CollectionView&, std::int64_t) {
  return std::ssize(relationships);
}

platform::ui::CollectionViewCell* WebDetailAlert::cellForItemAt(platform::ui::CollectionView& collection,
                                                                platform::ui::IndexPath indexPath) {
  auto& cell = collection.dequeue<WebRelationshipCell>(WebRelationshipCell::kReuseIdentifier, indexPath);
  // The list may still hold a token deleted since it was filled. Its cell stays, with no picture
  // and the name "None", so that rows keep matching positions in `relationships`.
  const CWToken* related = liveEntity(relationships[static_cast<std::size_t>(indexPath.row)]);
  cell.icon->setImage(related != nullptr ? tokenIcon(*related) : std::nullopt);
  cell.name->setText(related != nullptr ? tokenName(*related) : "None");
  return &cell;
}

void WebDetailAlert::didSelectItemAt(platform::ui::CollectionView&, platform::ui::IndexPath indexPath) {
  // The row is checked before it is used as an index; a tap on a token no longer stored is ignored
  // as well.
  if (indexPath.row < 0 || indexPath.row >= std::ssize(relationships)) return;
  if (CWToken* related = liveEntity(relationships[static_cast<std::size_t>(indexPath.row)]))
    showToken(*related);
}

// A character's token opens the character's card; a custom one takes the card's place: its
// picture drops in from above while the rest fades out and back with the new token's texts.
void WebDetailAlert::showToken(CWToken& related) {
  // This card keeps its token and its edits when a character's card is opened.
  if (const CampaignCharacter* character = related.character()) {
    openCharacterCard(*character, {});
    return;
  }
  // The fields still hold the old token's texts, so they are saved before `token` changes;
  // afterwards they would be written to the new one.
  endEditing();
  saveChanges();
  token = &related;
  relationships = getConnectedTokens(related);
  const QPointer<WebDetailAlert> self(this);
  // These plain pointers belong to the card's own views, so they are touched only after `self` has
  // been checked.
  const std::vector<platform::ui::View*> parts{nameTF,          characterDetailsTV, relationshipsTitleLabel,
                                               relationshipsCV, deleteButton,       deepWebButton};
  const auto setAlpha = [self, parts](double alpha) {
    if (!self) return;
    for (platform::ui::View* part : parts)
      part->setAlpha(alpha);
  };
  // The completions read the card's token: the last one chosen, should another follow quickly.
  View::animate(
      0.2, [setAlpha] { setAlpha(0); },
      [self, setAlpha](bool) {
        // Looked up again after the fade, as the token may have been deleted or replaced by then.
        const CWToken* shown = self ? liveEntity(self->token) : nullptr;
        if (shown == nullptr) return;
        self->nameTF->setText(shownName(*shown));
        self->characterDetailsTV->setText(shown->note().value_or(""));
        self->noteEdited = false;
        self->relationshipsCV->reloadData();
        // Stacked below the picture's final place and not below its present frame, which is being
        // moved by the other animation.
        const double bottom = self->stackBelow(self->singleImageTop() + self->singleImageSide());
        View::animate(
            0.3, 0.1, {}, [setAlpha] { setAlpha(1); },
            [self, bottom](bool) {
              if (self) self->setContentBottom(bottom);
            });
      });
  // Runs beside the text's fade: the picture vanishes, is swapped while invisible, and then drops
  // in.
  View::animate(
      0.2,
      [self] {
        if (self) self->tokenImage->setAlpha(0);
      },
      [self](bool) {
        const CWToken* shown = self ? liveEntity(self->token) : nullptr;
        if (shown == nullptr) return;
        DetailIconButton& image = *self->tokenImage;
        image.icon->setImage(tokenIcon(*shown).value_or(platform::graphics::Image{}));
        image.setBackgroundColor(tokenColor(*shown));
        // Sets the picture just above the top of the content: one 195 high starts at y = -195, so
        // its lower edge is at 0.
        image.setFrame(
            {image.frame().minX(), -image.frame().height(), image.frame().width(), image.frame().height()});
        // Back where the card's picture stood (a quarter of a tablet's width would sit it on the name).
        const platform::graphics::Point center{image.center().x, self->singleImageCenter().y};
        View::animateSpring(0.3, 0.1, 0.6, 10, {}, [self, center] {
          if (!self) return;
          self->tokenImage->setCenter(center);
          self->tokenImage->setAlpha(1);
        });
      });
}

// Any tag but 0 gives a pair of nulls, which callers take as nothing to do. That includes -1, the
// value before a picker was opened.
std::pair<CWToken*, DetailIconButton*> WebDetailAlert::picture(std::int64_t tag) {
  if (tag == 0) return {liveEntity(token), tokenImage};
  return {nullptr, nullptr};
}

void WebDetailAlert::openIconPicker(std::int64_t tag) {
  log("button image pressed");
  const auto [shown, _] = picture(tag);
  // A token that belongs to a character gets no picker here, nor does one no longer stored.
  if (shown == nullptr || shown->character() != nullptr) return;
  auto& picker = IconSelectionAlert::make(shown->iconIndex(), shown->colorIndex());
  picker.delegate = this;
  // Laid out before scrolling, so that the list has its cells' positions when it is asked to show
  // the selected icon.
  picker.iconCV->layoutIfNeeded();
  picker.iconCV->scrollToItem({.section = 0, .row = picker.selectedIconIndex},
                              platform::ui::CollectionView::ScrollPosition::left, false);
  picker.show(true);
  // Remembered for iconSelectionChanged(), which is told the new values but not which picture they
  // are for.
  selectedImageIconTag = tag;
}

// Icon and colour are optional independently of each other, and a missing one is left as it is.
// The token is looked up anew on each call, so a choice made after its deletion is dropped.
void WebDetailAlert::iconSelectionChanged(std::optional<std::int64_t> iconIndex,
                                          std::optional<std::int64_t> colorIndex) {
  const auto [shown, image] = picture(selectedImageIconTag);
  if (shown == nullptr) return;
  if (iconIndex) {
    // An index without an icon is neither stored nor shown, but a colour passed with it is still
    // handled.
    if (const auto icon = CWTokenIcons::getIconFrom(*iconIndex)) {
      saveText("changing a token's icon", [shown, iconIndex] { return shown->setIconIndex(*iconIndex); });
      image->icon->setImage(icon->icon());
      if (delegate != nullptr) delegate->refreshTokenIcons();
    }
  }
  if (!colorIndex) return;
  saveText("changing a token's colour", [shown, colorIndex] { return shown->setColorIndex(*colorIndex); });
  // Read back through the token after the store, so the picture uses the same colour rule as
  // fillSingle().
  image->setBackgroundColor(tokenColor(*shown));
  if (delegate != nullptr) delegate->refreshTokenColors();
}

// With a view 800 high and a keyboard of 300, the card's visible part becomes 500. The layout has
// to come before the scrolling, which depends on that new height.
void WebDetailAlert::keyboardWillShow(double height) {
  log("keyboardWillShow entered");
  keyboardHeight_ = height;
  layoutSubviews();
  // The target is shifted 20 points down, to leave some room between the note's lower edge and the
  // keyboard.
  if (characterDetailsTV->isFirstResponder())
    dialogView->scrollRectToVisible(characterDetailsTV->frame().offsetBy(0, 20), false);
}

void WebDetailAlert::keyboardWillHide() {
  log("keyboardWillHide entered");
  // Zero gives the scroll view the full height again in the layout that follows.
  keyboardHeight_ = 0;
  layoutSubviews();
  log("updating scrollview size upon keyboard hide");
}

} // namespace velmora
