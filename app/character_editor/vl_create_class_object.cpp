/*
 * Shows a card above the frontmost screen for entering a class name, a subclass and a level, and
 * hands them to a callback as one object. make adds the dialog to the host's view and show places
 * it and fades it in. done checks the name and runs the callback, while a tap on the backdrop
 * skips both; either way close animates the card out and frees the dialog on a later turn. Size
 * and keyboard changes lead back to layoutSubviews, which computes the frames afresh. Animation
 * blocks hold a QPointer, since the dialog may be gone when they run.
 */
#include "app/character_editor/vl_create_class_object.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/padded_text_field.h"
#include "app/ui/screen_colors.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/font_library.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/label.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Rect;

constexpr Color kClassDialogPurple = Color::fromRgb255(112, 45, 158);
constexpr Color kClassDialogGrey = Color::fromRgb255(195, 195, 195);
constexpr double kClassDialogGap = 16;
constexpr double kClassDialogHeading = 30;
constexpr double kClassDialogField = labeledTextField::kTitleHeight + labeledTextField::kFieldHeight;
constexpr double kClassDialogButton = 50;
constexpr double kClassDialogFade = 0.2;
constexpr double kClassDialogSlide = 0.33;
constexpr double kClassDialogKeyboardMove = 0.2;
constexpr double kClassDialogSpringVelocity = 10;
constexpr std::int64_t kClassDialogHighestLevel = 20;
// Lower bound for the picker's height, also used for row height and font size, so that rows have a
// usable size even while the picker has no frame: 120 gives rows of 40 and a font of 30.
constexpr double kClassDialogLeastPicker = 120;

// Follows the chain of presented screens to its end, so the dialog lands on the screen in front
// and not beneath it. Gives null without a key window or a root screen.
platform::ui::ViewController* classDialogHost() {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* host = window != nullptr ? window->rootViewController() : nullptr;
  while (host != nullptr && host->presentedViewController() != nullptr)
    host = host->presentedViewController();
  return host;
}

} // namespace

// The caller still has to call show. The reference must not be used once the dialog has closed,
// because close ends by deleting it. Passing a previous class turns the dialog from adding into
// updating.
VLCreateClassObject& VLCreateClassObject::make(const std::optional<DnDImportDMClassObject>& previous,
                                               Completion completion) {
  platform::ui::ViewController* host = classDialogHost();
  if (host == nullptr || host->view() == nullptr)
    platform::foundation::unreachable("the add-class dialog needs a window to show in");
  auto& dialog = host->view()->add<VLCreateClassObject>();
  dialog.completionHandler = std::move(completion);
  if (previous) dialog.fill(*previous);
  return dialog;
}

VLCreateClassObject::VLCreateClassObject() {
  // Filled before build makes this object the picker's data source, so the rows are there whenever
  // the picker asks. Row n holds level n + 1.
  for (std::int64_t level = 1; level <= kClassDialogHighestLevel; ++level)
    levels.push_back(level);
  build();
  observe();
}

VLCreateClassObject::~VLCreateClassObject() {
  log("deinit VLCreateClassObject");
}

// No pointer to a heading is kept; layoutSubviews finds it by its tag, so the tags given in build
// and looked up there have to match.
platform::ui::Label& VLCreateClassObject::addHeading(const std::string& text, std::int64_t tag) {
  auto& label = dialogView->add<platform::ui::Label>();
  label.setText(text);
  label.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 20));
  label.setTextAlignment(platform::ui::TextAlignment::center);
  label.setTextColor(screen_colors::textColor());
  label.setTag(tag);
  return label;
}

labeledTextField& VLCreateClassObject::addField(const std::string& title) {
  auto& field = dialogView->add<labeledTextField>();
  field.title->setText(title);
  field.title->setTextColor(screen_colors::textColor());
  field.textField->setText("");
  field.textField->setTintColor(kClassDialogPurple);
  field.textField->setBackgroundColor(kClassDialogGrey);
  return field;
}

void VLCreateClassObject::build() {
  // Added before the card, so it lies below it and receives the taps that miss the card.
  backgroundView = &add<platform::ui::View>();
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  // A scroll view, because the content can be taller than the room left on a low screen or above
  // the keyboard.
  dialogView = &add<platform::ui::ScrollView>();
  dialogView->setBackgroundColor(screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white());
  dialogView->layer().setCornerRadius(16);
  dialogView->setClipsToBounds(true);
  addHeading("New Class", 1);
  classNameLTF = &addField("Class");
  subclassNameLTF = &addField("Subclass");
  addHeading("Level", 2);
  levelPV = &dialogView->add<platform::ui::PickerView>();
  levelPV->setBackgroundColor(kClassDialogGrey);
  levelPV->layer().setCornerRadius(12);
  levelPV->setClipsToBounds(true);
  levelPV->setDataSource(this);
  levelPV->setDelegate(this);
  doneButton = &dialogView->add<RoundedButton>();
  doneButton->setTitle("Add");
  doneButton->setTitleColor(Color::white());
  doneButton->setBackgroundColor(kClassDialogPurple);
  doneButton->titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Medium", 18));
  doneButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this](platform::ui::Control&) { done(); });
}

// The callbacks capture this without a guard, so the observations must end with the dialog;
// keeping them in a member ties the two together.
void VLCreateClassObject::observe() {
  observations_ = observeSizeAndKeyboard(
      *this, [this] { sizeChanged(); }, [this](double height) { keyboardWillShow(height); },
      [this] { keyboardWillHide(); });
}

void VLCreateClassObject::fill(const DnDImportDMClassObject& previous) {
  // A level outside the range is pulled to the nearest end: 0 becomes 1 and selects row 0, 25
  // becomes 20 and selects row 19. tempLevel is set here directly, so the result does not depend
  // on the picker reporting the selection.
  tempLevel = std::clamp<std::int64_t>(previous.level, 1, kClassDialogHighestLevel);
  levelPV->reloadAllComponents();
  levelPV->selectRow(tempLevel - 1, 0, false);
  classNameLTF->textField->setText(previous.name);
  subclassNameLTF->textField->setText(previous.subclass.value_or(""));
  doneButton->setTitle("Update");
}

void VLCreateClassObject::layoutSubviews() {
  View::layoutSubviews();
  const Rect whole = bounds();
  backgroundView->setFrame(whole);
  const bool wide = quorin::Quorin::actions().isIPad();
  const double shorter = std::min(whole.width(), whole.height());
  // On a phone of 400 by 800 the card is 400 - 64 = 336 wide and the fields are 336 - 32 = 304. On
  // a tablet the shorter side sets the width, so turning the device does not change it.
  const double width = wide ? shorter * 0.625 : whole.width() - 64;
  const double inner = width - 2 * kClassDialogGap;
  double top = kClassDialogGap;
  // Places a view at the running top and moves the top past it and one gap, so the order of the
  // calls is the order on the card: the first heading starts at 16 and the field after it at 16 +
  // 30 + 16 = 62.
  const auto place = [&top, inner](platform::ui::View& view, double height) {
    view.setFrame({kClassDialogGap, top, inner, height});
    top += height + kClassDialogGap;
  };
  place(*dialogView->viewWithTag(1), kClassDialogHeading);
  place(*classNameLTF, kClassDialogField);
  place(*subclassNameLTF, kClassDialogField);
  place(*dialogView->viewWithTag(2), kClassDialogHeading);
  const double pickerWidth = width * 0.75;
  const double pickerHeight = std::max(kClassDialogLeastPicker, shorter * 0.25);
  levelPV->setFrame({(width - pickerWidth) / 2, top, pickerWidth, pickerHeight});
  top += pickerHeight + 2 * kClassDialogGap;
  doneButton->setFrame({24, top, width - 48, kClassDialogButton});
  const double contentHeight = top + kClassDialogButton + 2 * kClassDialogGap;
  // Without a keyboard the card is centred, as tall as its content but with at least one gap left
  // above and below.
  double height = std::min(contentHeight, whole.height() - 2 * kClassDialogGap);
  double cardTop = (whole.height() - height) / 2;
  if (keyboardHeight_) {
    // Above the keyboard, from near the top; the card scrolls what does not fit.
    const bool landscape = whole.height() < whole.width();
    cardTop = landscape ? 8 : 44;
    // On a screen 800 high with a keyboard of 300, the card gets at most 800 - 300 - 60 = 440;
    // from its top at 44 it ends at 484, 16 above the keyboard. In landscape it starts at 8 and
    // may reach the keyboard's edge. The outer bound keeps the height from going negative when the
    // keyboard leaves no room.
    height = std::max(0.0, std::min(contentHeight, whole.height() - *keyboardHeight_ - (landscape ? 8 : 60)));
  }
  dialogView->setFrame({(whole.width() - width) / 2, cardTop, width, height});
  dialogView->setContentSize({width, contentHeight});
}

void VLCreateClassObject::keyboardWillShow(double height) {
  // Stored before the layout runs, which reads it to choose between the centred and the raised
  // card. Laying out inside the animation makes the card glide to its new frame.
  keyboardHeight_ = height;
  const QPointer<VLCreateClassObject> self(this);
  View::animate(kClassDialogKeyboardMove, 0.1, {}, [self] {
    if (self) self->layoutSubviews();
  });
}

void VLCreateClassObject::keyboardWillHide() {
  keyboardHeight_.reset();
  const QPointer<VLCreateClassObject> self(this);
  View::animate(kClassDialogKeyboardMove, 0.2, {}, [self] {
    if (self) self->layoutSubviews();
  });
}

void VLCreateClassObject::sizeChanged() {
  if (superview() == nullptr) return;
  const QPointer<VLCreateClassObject> self(this);
  View::animate(kClassDialogFade, [self] {
    // Checked again inside the block, because the dialog may have been removed or freed since the
    // animation was requested.
    if (!self || self->superview() == nullptr) return;
    self->setFrame(self->superview()->bounds());
    self->layoutSubviews();
  });
}

void VLCreateClassObject::show() {
  if (superview() == nullptr) return;
  superview()->bringSubviewToFront(this);
  setFrame(superview()->bounds());
  // Laid out before anything becomes visible, so the fade shows the card in its final place.
  layoutSubviews();
  backgroundView->setAlpha(0);
  dialogView->setAlpha(0);
  View::animate(kClassDialogFade, [self = QPointer<VLCreateClassObject>(this)] {
    if (self) self->backgroundView->setAlpha(kBackdropAlpha);
  });
  View::animate(kClassDialogSlide, [self = QPointer<VLCreateClassObject>(this)] {
    if (self) self->dialogView->setAlpha(1);
  });
  // Editing starts last, when the fields are already placed.
  platform::ui::KeyViewLoop::beginEditingAtOpening(*dialogView);
}

void VLCreateClassObject::close() {
  endEditing();
  const QPointer<VLCreateClassObject> self(this);
  View::animate(kClassDialogSlide, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  // The card drops below the bottom edge, settling without a bounce.
  View::animateSpring(
      kClassDialogSlide, 0, 1, kClassDialogSpringVelocity, {},
      [self] {
        if (!self) return;
        const Rect whole = self->bounds();
        // The target puts the card's upper edge exactly on the lower edge of the dialog: with a
        // height of 800 and a card of 400 the centre goes to 1000, so the card spans 800 to 1200.
        self->dialogView->setCenter(
            {whole.width() / 2, whole.height() + self->dialogView->bounds().height() / 2});
      },
      [self](bool) {
        // Closing twice, as with two quick taps on the backdrop, starts two animations. The first
        // to finish removes the dialog; the other then finds no superview or no object and stops,
        // so the deletion is queued once.
        if (!self || self->superview() == nullptr) return;
        self->removeFromSuperview();
        // Freed on a later turn, once the animation that called this is done with it.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      });
}

void VLCreateClassObject::didTappedOnBackgroundView() {
  close();
}

void VLCreateClassObject::done() {
  log("done");
  endEditing();
  // Without a callback there is nobody to hand the class to, so the dialog closes without checking
  // the fields.
  if (!completionHandler) {
    log("error");
    return close();
  }
  const std::string name = classNameLTF->textField->text();
  // A missing name keeps the dialog open with its entries, so the user can add the name and press
  // the button again.
  if (name.empty()) {
    informCreator(nullptr, "No Name", "In order to save a new class, you need to give it a name!");
    return;
  }
  // An empty field means no subclass and is passed on as an empty optional; fill turns that back
  // into empty text when the class is edited later.
  const std::string subclass = subclassNameLTF->textField->text();
  completionHandler(
      DnDImportDMClassObject{name, tempLevel, subclass.empty() ? std::nullopt : std::optional(subclass)});
  close();
}

std::int64_t VLCreateClassObject::numberOfComponentsInPickerView(platform::ui::PickerView&) {
  return 1;
}

std::int64_t VLCreateClassObject::numberOfRowsInComponent(platform::ui::PickerView&, std::int64_t) {
  return std::ssize(levels);
}

std::optional<std::string> VLCreateClassObject::titleForRow(platform::ui::PickerView&, std::int64_t row,
                                                            std::int64_t) {
  // Guards the index for a row outside the list; the visible word takes the place of a read past
  // the end.
  if (row < 0 || row >= std::ssize(levels)) return "error";
  return std::to_string(levels[static_cast<std::size_t>(row)]);
}

platform::ui::View* VLCreateClassObject::viewForRow(platform::ui::PickerView& picker, std::int64_t row,
                                                    std::int64_t component, platform::ui::View*) {
  // A fresh label each time: the picker owns what it is given and frees an offered one not taken.
  auto label = std::make_unique<platform::ui::Label>();
  // A quarter of the picker's height for the font against a third for the row, so the digits fit
  // with some room: at a height of 150 that is 37.5 in a row of 50.
  label->setFont(platform::ui::FontLibrary::font(
      "Montserrat-Medium", std::max(kClassDialogLeastPicker, picker.frame().height()) / 4));
  label->setTextAlignment(platform::ui::TextAlignment::center);
  label->setTextColor(Color::black());
  label->setText(titleForRow(picker, row, component).value_or("error"));
  return label.release();
}

std::optional<double> VLCreateClassObject::rowHeightForComponent(platform::ui::PickerView& picker,
                                                                 std::int64_t) {
  return std::max(kClassDialogLeastPicker, picker.frame().height()) / 3;
}

void VLCreateClassObject::didSelectRow(platform::ui::PickerView&, std::int64_t row, std::int64_t) {
  log("level");
  // A row outside the list leaves the last valid level in place, so done can pass tempLevel on
  // without checking it.
  if (row >= 0 && row < std::ssize(levels)) tempLevel = levels[static_cast<std::size_t>(row)];
}

} // namespace velmora
