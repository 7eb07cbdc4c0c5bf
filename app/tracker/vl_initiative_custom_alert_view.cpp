/*
 * Builds the form that edits one participant of a fight and passes each change on as it is made.
 * The constructor creates every control, and `load` later fills them from a participant. Taps come
 * in through `onTap`, which hands over the button's tag; that tag is an index into the hit point
 * fields, the conditions, the colours or the actions. Hit points and cover are written straight to
 * the delegate's edited participant, while the other changes go through delegate calls. Typed text
 * counts only once editing ends, so the dice and the action buttons end it first.
 */
#include "app/tracker/vl_initiative_custom_alert_view.h"

#include "alert/quorin_alert.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "app/ui/text_field_int_value.h"
#include "framework/kit/edge_pinning.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::DnDConditions;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

// Tint of a condition that is not active, in light mode only; dark mode uses a lightened surface
// colour instead.
constexpr Color kInactiveGrey = Color::fromRgb255(195, 195, 195);
constexpr double kInitiativeCustomFieldHeight = 44;
// Height of both the condition strip and the colour strip; their button sizes and scroll widths
// are worked out from it.
constexpr double kInitiativeCustomCellSize = 42;
constexpr double kFieldWidth = 110;

struct ActionButton {
  const char* title;
};
// Only the order is fixed: close, card, finish turn, previous participant, leave combat; attacks last.
constexpr std::array<ActionButton, 6> kInitiativeCustomActions{
    {{"Close"}, {"Card"}, {"Finish Turn"}, {"Previous"}, {"Leave"}, {"Attacks"}}};

// The mode is read at the moment of the call, and the fields and strips take this colour once,
// while the form is built.
Color fieldColor() {
  return screen_colors::isDark() ? screen_colors::kDarkSurface.lightened(30) : screen_colors::kLightSurface;
}

// The action receives the sender's tag and not the button, so a group of buttons can share one
// handler. The tag has to be set to the right index before the first tap.
void onTap(platform::ui::Button& button, const void* target, std::function<void(std::int64_t)> action) {
  button.addTarget(target, platform::ui::ControlEvent::touchUpInside,
                   [action = std::move(action)](platform::ui::Control& sender) { action(sender.tag()); });
}

/// Takes the rest of a row, so that its fields keep their own widths.
void endRow(platform::ui::StackView& line) {
  // Hugging priority 1 makes this empty view the one that stretches first when the row has width
  // to spare.
  line.arrange<platform::ui::View>().setContentHuggingPriority(1, platform::ui::LayoutAxis::horizontal);
}

} // namespace

VLInitiativeCustomAlertView::VLInitiativeCustomAlertView(platform::graphics::Rect frame) : View(frame) {
  setUp();
}

// With the fill distribution, spare width goes to whichever view resists stretching least. Rows of
// fixed-width fields are therefore closed with `endRow`; the action row switches to equal widths
// instead.
platform::ui::StackView& VLInitiativeCustomAlertView::row(platform::ui::StackView& form) {
  auto& line = form.arrange<platform::ui::StackView>();
  line.setAxis(platform::ui::LayoutAxis::horizontal);
  line.setSpacing(8);
  line.setDistribution(platform::ui::StackView::Distribution::fill);
  return line;
}

// Stacks the caption above the field in a column of its own, so the row sees the pair as one item.
// The form becomes the field's delegate, which is how a typed number reaches
// `textFieldDidEndEditing`; a field without it would show its text but change nothing.
platform::ui::TextField& VLInitiativeCustomAlertView::numberField(platform::ui::StackView& line,
                                                                  const char* caption) {
  auto& column = line.arrange<platform::ui::StackView>();
  column.setAxis(platform::ui::LayoutAxis::vertical);
  column.setSpacing(2);
  auto& title = column.arrange<platform::ui::Label>();
  title.setText(caption);
  title.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", 13));
  title.setTextColor(screen_colors::textColor());
  auto& field = column.arrange<platform::ui::TextField>();
  field.setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 20));
  field.setTextAlignment(platform::ui::TextAlignment::center);
  field.setTextColor(screen_colors::textColor());
  field.setBackgroundColor(fieldColor());
  field.layer().setCornerRadius(15);
  field.setKeyboardType(platform::ui::KeyboardType::numberPad);
  field.setDelegate(this);
  field.heightAnchor().constraintEqualToConstant(kInitiativeCustomFieldHeight)->setActive(true);
  field.widthAnchor().constraintEqualToConstant(kFieldWidth)->setActive(true);
  return field;
}

void VLInitiativeCustomAlertView::setUp() {
  backer = &add<platform::ui::View>();
  backer->setBackgroundColor(screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white());
  backer->layer().setCornerRadius(20);
  quorin::pinEdges(*backer, *this);
  scrollview = &backer->add<platform::ui::ScrollView>();
  scrollview->setAlwaysBounceVertical(true);
  scrollview->setDelegate(this);
  quorin::pinEdges(*scrollview, *backer, {16, 16, 16, 16});
  auto& form = scrollview->add<platform::ui::StackView>();
  form.setAxis(platform::ui::LayoutAxis::vertical);
  form.setSpacing(12);
  form.setTranslatesAutoresizingMaskIntoConstraints(false);
  // The form is tied to the scroll view's width, so its rows are laid out to the visible width.
  platform::ui::LayoutConstraint::activate({
      form.topAnchor().constraintEqualTo(scrollview->topAnchor()),
      form.leadingAnchor().constraintEqualTo(scrollview->leadingAnchor()),
      form.widthAnchor().constraintEqualTo(scrollview->widthAnchor()),
  });

  name = &form.arrange<platform::ui::TextField>();
  name->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 30));
  name->setTextColor(screen_colors::textColor());
  name->setBackgroundColor(fieldColor());
  name->setPlaceholder(std::string("Name"));
  // Stands until `load` writes the participant's name.
  name->setText("Test");
  name->setDelegate(this);
  name->heightAnchor().constraintEqualToConstant(kInitiativeCustomFieldHeight + 8)->setActive(true);

  platform::ui::StackView& numbers = row(form);
  initiativeTF = &numberField(numbers, "Initiative");
  rollInitiativeButton = &numbers.arrange<platform::ui::Button>();
  rollInitiativeButton->setImage(ZiVUzeri(ZiVUzeri::dice).template_());
  rollInitiativeButton->setTintColor(screen_colors::isDark() ? Color::white() : screen_colors::kDarkSurface);
  rollInitiativeButton->widthAnchor()
      .constraintEqualToConstant(kInitiativeCustomFieldHeight)
      ->setActive(true);
  onTap(*rollInitiativeButton, this, [this](std::int64_t) { rollInitiativeButtonPressed(); });
  armorClassTF = &numberField(numbers, "AC");
  coverStack = &numbers.arrange<platform::ui::StackView>();
  coverStack->setSpacing(8);
  // Tag 0 is half cover and tag 1 three-quarter cover; `coverButtonPressed`, `updateCoverButtons`
  // and `updateCoverTitles` all count on this order.
  for (std::int64_t tag = 0; tag < 2; ++tag) {
    auto& cover = coverStack->arrange<platform::ui::Button>();
    coverButtons[static_cast<std::size_t>(tag)] = &cover;
    cover.setTag(tag);
    cover.layer().setCornerRadius(10);
    cover.widthAnchor().constraintEqualToConstant(96)->setActive(true);
    onTap(cover, this, [this](std::int64_t pressed) { coverButtonPressed(pressed); });
  }
  endRow(numbers);
  setUpHitPoints(form);
  conditionsLabel = &form.arrange<platform::ui::Label>();
  conditionsLabel->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 16));
  conditionsLabel->setTextColor(screen_colors::textColor());
  setUpConditions(form);
  setUpColors(form);
  setUpActions(form);
  // These calls read or style controls made above: the titles need the armour class field and the
  // cover buttons, and the colour needs the action buttons. They have to stay after the set-up
  // steps.
  updateConditionsLabel();
  updateCoverButtons(std::nullopt);
  updateCoverTitles();
  applyColor(screen_colors::kAppPurple);
}

// The field constants serve both as button tags and as array slots, so `current` to `temporary`
// must stay in step with the captions here: HP, Max HP, Temp HP.
void VLInitiativeCustomAlertView::setUpHitPoints(platform::ui::StackView& form) {
  constexpr std::array<const char*, 3> kPlaceholders{"HP", "Max HP", "Temp HP"};
  platform::ui::StackView& line = row(form);
  for (std::int64_t field = current; field <= temporary; ++field) {
    const auto slot = static_cast<std::size_t>(field);
    minusButtons[slot] = &line.arrange<platform::ui::Button>();
    minusButtons[slot]->setImage(ZiVUzeri(ZiVUzeri::subtract).template_());
    hitPointFields[slot] = &numberField(line, kPlaceholders[slot]);
    plusButtons[slot] = &line.arrange<platform::ui::Button>();
    plusButtons[slot]->setImage(ZiVUzeri(ZiVUzeri::add).template_());
    mathButtons[slot] = &line.arrange<platform::ui::Button>();
    mathButtons[slot]->setTitle(std::string("±"));
    mathButtons[slot]->setTitleColor(screen_colors::textColor());
    // All three buttons around a field carry that field's number, which is the only thing that
    // tells their shared handlers which value to change.
    for (platform::ui::Button* button : {minusButtons[slot], plusButtons[slot], mathButtons[slot]}) {
      button->setTag(field);
      button->setTintColor(screen_colors::isDark() ? Color::white() : screen_colors::kDarkSurface);
      button->widthAnchor().constraintEqualToConstant(28)->setActive(true);
    }
    onTap(*minusButtons[slot], this, [this](std::int64_t tag) { minusButtonPressed(tag); });
    onTap(*plusButtons[slot], this, [this](std::int64_t tag) { plusButtonPressed(tag); });
    onTap(*mathButtons[slot], this, [this](std::int64_t tag) { showMathPrompt(tag); });
  }
  endRow(line);
}

// A button's tag is its position in `ordered()`. `conditionTapped` and `updateConditionButtons`
// fetch that list again and look the position up in it, so the list has to keep the same order
// while the form is open.
void VLInitiativeCustomAlertView::setUpConditions(platform::ui::StackView& form) {
  auto& scroller = form.arrange<platform::ui::ScrollView>();
  scroller.setBackgroundColor(fieldColor());
  scroller.heightAnchor().constraintEqualToConstant(kInitiativeCustomCellSize)->setActive(true);
  auto& strip = scroller.add<platform::ui::StackView>();
  strip.setAxis(platform::ui::LayoutAxis::horizontal);
  const auto ordered = DnDConditions::actions().ordered();
  for (std::size_t index = 0; index < ordered.size(); ++index) {
    auto& button = strip.arrange<platform::ui::Button>();
    button.setImage(
        ordered[index].icon().withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
    button.setTag(static_cast<std::int64_t>(index));
    button.widthAnchor().constraintEqualToConstant(kInitiativeCustomCellSize)->setActive(true);
    button.heightAnchor().constraintEqualToConstant(kInitiativeCustomCellSize)->setActive(true);
    onTap(button, this, [this](std::int64_t tag) { conditionTapped(static_cast<std::size_t>(tag)); });
    conditionButtons.push_back(&button);
  }
  strip.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate(
      {strip.topAnchor().constraintEqualTo(scroller.topAnchor()),
       strip.leadingAnchor().constraintEqualTo(scroller.leadingAnchor(), 8)});
  // The strip is pinned only at its top and leading edge, so the scrollable width is given by
  // hand: one cell per condition plus 8 at each end. Ten conditions would make 42 * 10 + 16 = 436.
  scroller.setContentSize(
      {kInitiativeCustomCellSize * static_cast<double>(ordered.size()) + 16, kInitiativeCustomCellSize});
}

void VLInitiativeCustomAlertView::setUpColors(platform::ui::StackView& form) {
  auto& scroller = form.arrange<platform::ui::ScrollView>();
  scroller.setBackgroundColor(fieldColor());
  scroller.heightAnchor().constraintEqualToConstant(kInitiativeCustomCellSize)->setActive(true);
  auto& strip = scroller.add<platform::ui::StackView>();
  strip.setAxis(platform::ui::LayoutAxis::horizontal);
  strip.setSpacing(4);
  const auto& palette = quorin::DuDIvozar::constants::all();
  for (std::size_t index = 0; index < palette.size(); ++index) {
    auto& button = strip.arrange<platform::ui::Button>();
    button.setBackgroundColor(palette[index]);
    // The buttons are 42 - 8 = 34 wide and high, and 42 / 2 - 4 = 17 is half of that, which makes
    // them round.
    button.layer().setCornerRadius(kInitiativeCustomCellSize / 2 - 4);
    button.setTag(static_cast<std::int64_t>(index));
    button.widthAnchor().constraintEqualToConstant(kInitiativeCustomCellSize - 8)->setActive(true);
    button.heightAnchor().constraintEqualToConstant(kInitiativeCustomCellSize - 8)->setActive(true);
    onTap(button, this, [this](std::int64_t tag) { colorTapped(static_cast<std::size_t>(tag)); });
    colorButtons.push_back(&button);
  }
  strip.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate(
      {strip.topAnchor().constraintEqualTo(scroller.topAnchor(), 4),
       strip.leadingAnchor().constraintEqualTo(scroller.leadingAnchor(), 8)});
  // Each colour takes 34 for its button and 4 for the spacing, hence 42 - 4 = 38 per colour; ten
  // colours would make 38 * 10 + 16 = 396.
  scroller.setContentSize({(kInitiativeCustomCellSize - 4) * static_cast<double>(palette.size()) + 16,
                           kInitiativeCustomCellSize});
}

void VLInitiativeCustomAlertView::setUpActions(platform::ui::StackView& form) {
  actionStack = &row(form);
  actionStack->setDistribution(platform::ui::StackView::Distribution::fillEqually);
  // The position becomes the tag that `actionStackButtonPressed` compares with its action
  // constants, so the table of titles and those constants must keep the same order.
  for (std::size_t position = 0; position < kInitiativeCustomActions.size(); ++position) {
    auto& button = actionStack->arrange<platform::ui::Button>();
    button.setTitle(std::string(kInitiativeCustomActions[position].title));
    button.setTag(static_cast<std::int64_t>(position));
    button.layer().setCornerRadius(12);
    button.heightAnchor().constraintEqualToConstant(kInitiativeCustomFieldHeight)->setActive(true);
    onTap(button, this, [this](std::int64_t tag) { actionStackButtonPressed(tag); });
    actionButtons.push_back(&button);
  }
}

// Copies the participant into the controls without telling the delegate anything. An armour class,
// maximum or temporary value that the participant lacks leaves the field's text as it was. The
// armour class text has to be set before `updateCoverTitles`, which reads the number back from the
// field.
void VLInitiativeCustomAlertView::load(const InitiativeParticipant& participant) {
  name->setText(participant.name());
  activeConditions = participant.conditions();
  updateConditionButtons();
  updateConditionsLabel();
  initiativeTF->setText(std::to_string(participant.initiative()));
  if (participant.armorClass()) armorClassTF->setText(std::to_string(*participant.armorClass()));
  hitPointFields[current]->setText(std::to_string(participant.hitpoints()));
  if (participant.totalHitpoints())
    hitPointFields[total]->setText(std::to_string(*participant.totalHitpoints()));
  if (participant.tempHitpoints())
    hitPointFields[temporary]->setText(std::to_string(*participant.tempHitpoints()));
  // A cover of 1 is half and 2 is three-quarter; any other value leaves both buttons off.
  // `coverButtonPressed` writes the same numbers back.
  halfCover = participant.cover() == 1;
  threeQuarter = participant.cover() == 2;
  applyColor(quorin::DuDIvozar::actions().colorFrom(participant.colorIndex()));
  updateCoverButtons(std::nullopt);
  updateCoverTitles();
}

// Close is filled with the colour and has no border; the other actions are outlined in it with the
// same colour for their titles. The cover buttons are given the colour directly, so they match
// even if the participant does not hold it yet.
void VLInitiativeCustomAlertView::applyColor(Color color) {
  for (platform::ui::Button* button : actionButtons) {
    const bool first = button->tag() == close;
    button->setBackgroundColor(first ? color : Color::clear());
    button->setTitleColor(first ? Color::white() : color);
    button->layer().setBorderColor(color);
    button->layer().setBorderWidth(first ? 0 : 2);
  }
  updateCoverButtons(color);
}

void VLInitiativeCustomAlertView::updateCoverButtons(std::optional<Color> color) {
  const InitiativeParticipant* participant = delegate != nullptr ? delegate->editedParticipant() : nullptr;
  // A colour passed in wins, then the edited participant's own, then the app's purple when there
  // is no delegate or no participant.
  const Color tint = color ? *color
                     : participant != nullptr
                         ? quorin::DuDIvozar::actions().colorFrom(participant->colorIndex())
                         : screen_colors::kAppPurple;
  const std::array<bool, 2> selected{halfCover, threeQuarter};
  for (std::size_t position = 0; position < 2; ++position) {
    platform::ui::Button* button = coverButtons[position];
    button->layer().setBorderColor(tint);
    button->layer().setBorderWidth(selected[position] ? 0 : 1);
    // The condition covers both parts of the "or": the title is white when the button is selected
    // or the mode is dark, and black only for an unselected button in light mode.
    button->setTitleColor(selected[position] || screen_colors::isDark() ? Color::white() : Color::black());
    button->setBackgroundColor(selected[position] ? tint : Color::clear());
  }
}

// Shows the armour class that the cover would give. With 15 in the field the titles are "1/2 = 17"
// and "3/4 = 20"; without a readable number they show just the bonus. The number comes from the
// field and not from the participant, so this must run after each change of that text.
void VLInitiativeCustomAlertView::updateCoverTitles() {
  const auto armorClass = intValue(*armorClassTF);
  const std::array<std::string, 2> titles{
      armorClass ? "1/2 = " + std::to_string(*armorClass + 2) : "1/2 = +2",
      armorClass ? "3/4 = " + std::to_string(*armorClass + 5) : "3/4 = +5"};
  for (std::size_t position = 0; position < 2; ++position)
    coverButtons[position]->setTitle(titles[position]);
}

// At most one cover is on at a time: turning one on turns the other off, and tapping the active
// one clears both. With three-quarter cover on, tag 0 gives half cover and stores 1; tag 0 again
// stores 0. Other tags change neither flag.
void VLInitiativeCustomAlertView::coverButtonPressed(std::int64_t tag) {
  if (tag == 0) {
    halfCover = !halfCover;
    if (halfCover) threeQuarter = false;
  } else if (tag == 1) {
    threeQuarter = !threeQuarter;
    if (threeQuarter) halfCover = false;
  }
  if (InitiativeParticipant* participant = delegate != nullptr ? delegate->editedParticipant() : nullptr)
    participant->setCover(halfCover ? 1 : threeQuarter ? 2 : 0);
  updateCoverButtons(std::nullopt);
}

void VLInitiativeCustomAlertView::rollInitiativeButtonPressed(platform::foundation::RandomSource& random) {
  // Must come before the roll is written. If the initiative field is being edited, ending it
  // reports the typed number; done later, that report would follow the roll's own.
  endEditing();
  const std::int64_t d20 = random.uniformInRange(1, 20);
  initiativeTF->setText(std::to_string(d20));
  // The flag tells the delegate that this number was rolled; a typed one is reported with false.
  if (delegate != nullptr) delegate->initiativeChanged(d20, true);
}

// A field without a readable number counts as 0, so plus on an empty field gives 1 and minus gives
// -1.
std::int64_t VLInitiativeCustomAlertView::fieldNumber(std::int64_t field) const {
  return intValue(*hitPointFields[static_cast<std::size_t>(field)]).value_or(0);
}

// The one place where the buttons and the math prompt change a value: first the text, then the
// participant, if there is one. Only a change of the current hit points runs the delegate's update
// completion. `field` is used as an array index unchecked, so callers must pass `current` to
// `temporary`.
void VLInitiativeCustomAlertView::setHitPoints(std::int64_t field, std::int64_t value) {
  hitPointFields[static_cast<std::size_t>(field)]->setText(std::to_string(value));
  InitiativeParticipant* participant = delegate != nullptr ? delegate->editedParticipant() : nullptr;
  if (participant == nullptr) return;
  if (field == current) {
    participant->setHitpoints(value);
    delegate->runUpdateCompletion();
  } else if (field == total) {
    participant->setTotalHitpoints(value);
  } else {
    participant->setTempHitpoints(value);
  }
}

void VLInitiativeCustomAlertView::plusButtonPressed(std::int64_t tag) {
  // The tag becomes an array index further on, so a tag outside the three fields must stop here.
  if (tag < current || tag > temporary) return;
  setHitPoints(tag, fieldNumber(tag) + 1);
}

void VLInitiativeCustomAlertView::minusButtonPressed(std::int64_t tag) {
  if (tag < current || tag > temporary) return;
  setHitPoints(tag, fieldNumber(tag) - 1);
}

void VLInitiativeCustomAlertView::showMathPrompt(std::int64_t field) {
  if (field < current || field > temporary) return;
  auto& alert =
      add<QuorinAlert>("Math", "How much would you like to add or subtract?", QuorinAlertType::textfield,
                       QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert.setNumberPad(false, true);
  // Two answers and no single one to confirm: Done and Return end the typing and keep the amount.
  alert.shouldToolbarDoneDismissAlert = false;
  // The handler keeps a reference to the alert in order to read the amount from it, and a copy of
  // `field`, since the prompt is answered long after this method has returned. Any button other
  // than the two answers, or an amount that is not a number, changes nothing.
  alert.setButton(QuorinAlertButtonStyle::doubleText, {"Subtract", "Add"}, {},
                  [this, &alert, field](QuorinAlertButton button) {
                    const bool add = button == QuorinAlertButton::doubleTextRight;
                    if (!add && button != QuorinAlertButton::doubleTextLeft) return;
                    const auto amount = alert.getIntResult();
                    if (!amount) return;
                    log(add ? "add" : "subtract");
                    applyMath(add, *amount, field);
                    endEditing();
                  });
  alert.show();
  alert.startEditing();
}

// Adding, and subtracting from the current or maximum value, is plain arithmetic with no limit at
// either end. Only subtracting from temporary hit points can spill over into another field.
void VLInitiativeCustomAlertView::applyMath(bool add, std::int64_t amount, std::int64_t field) {
  const std::int64_t value = fieldNumber(field);
  if (add || field != temporary) return setHitPoints(field, add ? value + amount : value - amount);
  const std::int64_t rest = value - amount;
  if (rest >= 0) return setHitPoints(temporary, rest);
  // Here `rest` is negative and holds what the temporary points could not absorb. With 5 temporary
  // and 20 current points, subtracting 8 gives a rest of -3: temporary becomes 0 and current 20 +
  // (-3) = 17.
  setHitPoints(temporary, 0);
  setHitPoints(current, fieldNumber(current) + rest);
}

// Toggles the condition in the form's own list after telling the delegate, so the label and the
// tints follow the tap even without a delegate. A newly added condition goes to the end of the
// list; removing one drops all its repeats.
void VLInitiativeCustomAlertView::conditionTapped(std::size_t index) {
  const auto ordered = DnDConditions::actions().ordered();
  if (index >= ordered.size()) return log("error in selectCell");
  const DnDConditions condition = ordered[index];
  log(std::string(condition.rawValue()) + " pressed");
  if (delegate != nullptr) delegate->conditionPressed(condition);
  if (std::ranges::find(activeConditions, condition) != activeConditions.end())
    std::erase(activeConditions, condition);
  else
    activeConditions.push_back(condition);
  updateConditionsLabel();
  updateConditionButtons();
}

void VLInitiativeCustomAlertView::updateConditionButtons() {
  const auto ordered = DnDConditions::actions().ordered();
  // Bounded by both sizes, because the buttons were made from an earlier call of `ordered()`.
  for (std::size_t index = 0; index < conditionButtons.size() && index < ordered.size(); ++index) {
    const bool active = std::ranges::find(activeConditions, ordered[index]) != activeConditions.end();
    conditionButtons[index]->setTintColor(active ? screen_colors::textColor()
                                          : screen_colors::isDark()
                                              ? screen_colors::kDarkSurface.lightened(15)
                                              : kInactiveGrey);
  }
}

void VLInitiativeCustomAlertView::colorTapped(std::size_t index) {
  const auto& palette = quorin::DuDIvozar::constants::all();
  if (index >= palette.size()) return log("error in selectCell");
  // The colour is passed on explicitly, because the delegate hears of the choice only on the next
  // line and the participant may still have the old one.
  applyColor(palette[index]);
  if (delegate != nullptr) delegate->colorPressed(static_cast<std::int64_t>(index));
}

// Names appear in the order of `activeConditions`, so the latest one tapped stands last; an empty
// list reads "conditions : none".
void VLInitiativeCustomAlertView::updateConditionsLabel() {
  std::vector<std::string> names;
  for (const DnDConditions& condition : activeConditions)
    names.emplace_back(condition.rawValue());
  conditionsLabel->setText("conditions : " +
                           (names.empty() ? std::string("none") : quorin::joinedText(names, ", ")));
}

void VLInitiativeCustomAlertView::actionStackButtonPressed(std::int64_t tag) {
  // Stores a number or name still being typed before the delegate closes the form or moves to
  // another participant. It happens even without a delegate.
  endEditing();
  if (delegate == nullptr) return;
  switch (tag) {
  case close:
    return delegate->closeRequested();
  case card:
    return delegate->showCard();
  case finish:
    return delegate->finishTurnRequested();
  case previous:
    return delegate->previousRequested();
  case leave:
    return delegate->leaveCombatRequested();
  case attacks:
    return delegate->attacksRequested();
  default:
    return;
  }
}

void VLInitiativeCustomAlertView::textFieldDidBeginEditing(platform::ui::TextField& field) {
  // One string is enough for the whole form, since only one field is edited at a time.
  // `textFieldDidEndEditing` uses it both to notice an unchanged name and to restore a refused
  // number.
  textBeforeEditing_ = field.text();
}

// Sorts the finished text by the field it came from. The name goes first because it is the only
// field that is not a number; the checks after it assume numeric input. Initiative and armour
// class go to the delegate, hit points to the participant.
void VLInitiativeCustomAlertView::textFieldDidEndEditing(platform::ui::TextField& field) {
  if (delegate == nullptr) return;
  InitiativeParticipant* participant = delegate->editedParticipant();
  // The form opens editing the name: a name left as it was is not written again.
  if (&field == name) {
    if (field.text() != textBeforeEditing_) delegate->nameChanged(field.text());
    return;
  }
  // Refused text is replaced by what the field held before, and nothing is reported. Text without
  // a number that is not refused goes on as no value.
  if (!intValue(field) && refusedAsNoNumber(field.text())) return field.setText(textBeforeEditing_);
  if (&field == initiativeTF) return delegate->initiativeChanged(intValue(field), false);
  if (&field == armorClassTF) {
    // The delegate is told first; the cover titles are then worked out again from the new text.
    delegate->armorClassChanged(intValue(field));
    return updateCoverTitles();
  }
  if (participant == nullptr) return;
  if (&field == hitPointFields[current]) {
    // Current hit points always have a value, so without a number the participant keeps its old
    // one. The maximum and temporary points below are optional and take the missing value as it
    // is.
    if (const auto number = intValue(field)) participant->setHitpoints(*number);
    return delegate->runUpdateCompletion();
  }
  if (&field == hitPointFields[total]) return participant->setTotalHitpoints(intValue(field));
  if (&field == hitPointFields[temporary]) participant->setTempHitpoints(intValue(field));
}

bool VLInitiativeCustomAlertView::textFieldShouldReturn(platform::ui::TextField& field) {
  // Ending the editing is what brings the text to `textFieldDidEndEditing`; Return itself stores
  // nothing.
  field.endEditing();
  return true;
}

void VLInitiativeCustomAlertView::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
  // Every scroll event past the edge would close again; the alert closes once.
  if (closing_ || scrollView.contentOffset().y >= kPullToClose) return;
  // Set before the delegate is called, so a scroll event that arrives while the form is closing is
  // already ignored.
  closing_ = true;
  log("dismiss");
  if (delegate != nullptr) delegate->closeRequested();
}

} // namespace velmora
