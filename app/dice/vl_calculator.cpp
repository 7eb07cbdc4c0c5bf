/*
 * Shows the calculator's keys and totals and passes what is typed to `keypad`, which holds the
 * calculation. `setUp` loads the view tree that `nib` builds, connects the keys, then clears and
 * colours the view. Ten keys serve three pads: `set` changes their titles, and `numPressed` takes
 * the same tag as a digit, a die or a character's value, depending on the pad. Outcomes of typed
 * keys come back through `answer`, those of a roll through `rollPressed`. Character values and the
 * copying of a total are left to `delegate`, which may be null.
 */
#include "app/dice/vl_calculator.h"

#include "alert/quorin_alert.h"
#include "app/ui/dnd_fonts.h"
#include "app/ui/program_nib.h"
#include "app/ui/screen_colors.h"
#include "framework/kit/edge_pinning.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_stats.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/graphics/font.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/label.h"
#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/stack_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <string_view>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::ui::Label;
using platform::ui::LayoutAxis;
using platform::ui::StackView;
using quorin::QuorinButton;
using quorin_alert::QuorinAlert;

// The dark background raised by 30 on every component.
constexpr Color kDarkBox = Color::fromRgb255(83, 95, 101);
constexpr Color kLightBox = Color::fromRgb255(241, 242, 246);
constexpr Color kCaptionGrey = Color::fromRgb255(140, 140, 140);
constexpr double kKeyFontSize = 20;
constexpr double kSpacing = 8;

// Indexed by key tag, so the key that shows 4 on the number pad shows "d6" here and 9 shows
// "d100". `CalculatorKeypad::dicePressed` receives the tag, not the title, so both must keep the
// same order.
const std::array<const char*, 10> kDiceTitles{"dx", "d2",  "d3",  "d4",  "d6",
                                              "d8", "d10", "d12", "d20", "d100"};
// The program has no pictures of the proficiency and spell attack bonuses; those keys are titled.
const std::array<const char*, 10> kSpecialTitles{"HP",  "STR", "DEX",  "CON", "INT",
                                                 "WIS", "CHA", "PROF", "LVL", "ATK"};
// `specialPressed` completes the sentence with the name of the value, such as "level."
const std::string kFailedLead = "The Quorin Calculator wasn't able to get your character's ";

/// What a listener hears for an operator key, whose title is only its sign.
constexpr std::array<const char*, 4> kOperatorWords{"Plus", "Minus", "Multiply", "Divide"};

/// The captions shown under the totals, in their order.
constexpr std::array<const char*, 3> kTotalCaptions{"Total", "Max", "Half"};
/// What a total shows while it has no value: nothing rolled yet, or a roll without a maximum.
constexpr std::array<std::string_view, 2> kNoTotal{"-", "NULL"};

/// The digit keys in the order the pad shows them, row by row; -1 is the roll key.
constexpr std::array<std::array<int, 3>, 4> kKeyRows{{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, -1, -1}}};

// The children of a row share its width equally, so a row with fewer keys has wider ones.
StackView& appendedRow(StackView& column) {
  auto& stack = column.arrange<StackView>();
  stack.setAxis(LayoutAxis::horizontal);
  stack.setDistribution(StackView::Distribution::fillEqually);
  stack.setSpacing(kSpacing);
  return stack;
}

// Fills the box except for a margin of `kSpacing` on each side, and gives its rows equal heights.
StackView& column(platform::ui::View& box) {
  auto& stack = box.add<StackView>();
  stack.setAxis(LayoutAxis::vertical);
  stack.setDistribution(StackView::Distribution::fillEqually);
  stack.setSpacing(kSpacing);
  quorin::pinEdges(stack, box, {kSpacing, kSpacing, kSpacing, kSpacing});
  return stack;
}

Label& calculatorLabel(StackView& stack, platform::ui::TextAlignment alignment) {
  auto& made = stack.arrange<Label>();
  made.setTextAlignment(alignment);
  made.setNumberOfLines(0);
  return made;
}

/// "12" and "-3" read; anything else does not.
std::optional<std::int64_t> wholeNumberShown(const std::string& text) {
  std::int64_t value = 0;
  // `from_chars` stops at the first character it cannot use, so `end` has to reach the end of the
  // text: "12" passes, while "2d6" stops after the 2 and is refused. A number too large for 64
  // bits comes back as an error and also counts as absent.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

} // namespace

VLCalculator::VLCalculator(platform::graphics::Rect frame) : View(frame) {
  setUp();
}

// Builds the whole tree first and hands its parts to the owner in one block at the end. The owner
// gets plain pointers into the tree, valid as long as the tree lives. If the owner is not a
// `VLCalculator`, the tree is still returned but nothing is connected.
std::unique_ptr<platform::ui::View> VLCalculator::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<platform::ui::View>();
  auto& page = root->add<StackView>();
  page.setAxis(LayoutAxis::vertical);
  page.setSpacing(kSpacing);
  quorin::pinEdges(page, *root, {kSpacing, kSpacing, kSpacing, kSpacing});
  auto& upper = page.arrange<quorin::QuorinShadowView>();
  auto& middle = page.arrange<quorin::QuorinShadowView>();
  auto& lower = page.arrange<quorin::QuorinShadowView>();
  // Heights follow the page: at a height of 600 the texts get 120 and the totals 90, and the keys
  // have what is left after the gaps.
  upper.heightAnchor().constraintEqualTo(page.heightAnchor(), 0.2, 0)->setActive(true);
  middle.heightAnchor().constraintEqualTo(page.heightAnchor(), 0.15, 0)->setActive(true);

  auto& texts = column(upper);
  auto& equationLabel = calculatorLabel(texts, platform::ui::TextAlignment::right);
  auto& breakdownLabel = calculatorLabel(texts, platform::ui::TextAlignment::right);
  auto& middleColumn = column(middle);
  // Totals and captions are two rows of three equal parts, so each caption falls under its number.
  // The labels must be added in the order of `kTotalCaptions`.
  auto& totals = appendedRow(middleColumn);
  auto& total = calculatorLabel(totals, platform::ui::TextAlignment::center);
  auto& maximum = calculatorLabel(totals, platform::ui::TextAlignment::center);
  auto& half = calculatorLabel(totals, platform::ui::TextAlignment::center);
  // What each number is, readable in both appearances.
  auto& captions = appendedRow(middleColumn);
  for (const char* caption : kTotalCaptions) {
    Label& named = calculatorLabel(captions, platform::ui::TextAlignment::center);
    named.setText(caption);
    named.setTextColor(kCaptionGrey);
    platform::ui::setAccessibility(named, {.hidden = true}); // read with its total (nameTotals)
  }

  auto& keys = column(lower);
  auto& top = appendedRow(keys);
  auto& toggle = top.arrange<QuorinButton>();
  auto& special = top.arrange<QuorinButton>();
  auto& back = top.arrange<QuorinButton>();
  auto& clear = top.arrange<QuorinButton>();
  // Indexed by digit, whatever the place on the pad, so that a tag finds its key directly.
  std::array<QuorinButton*, 10> digits{};
  const std::array<QuorinButton*, 4> operators{};
  std::array<QuorinButton*, 4> operatorKeys = operators;
  platform::ui::Button* rollKey = nullptr;
  for (std::size_t line = 0; line < kKeyRows.size(); ++line) {
    auto& keyRow = appendedRow(keys);
    for (const int tag : kKeyRows[line]) {
      if (tag >= 0) {
        digits[static_cast<std::size_t>(tag)] = &keyRow.arrange<QuorinButton>();
        // The tag tells the shared handler which key was pressed and picks the title from the
        // ten-entry tables, so it must stay within 0 to 9.
        digits[static_cast<std::size_t>(tag)]->setTag(tag);
      } else if (!rollKey) {
        // The last row is {0, -1, -1}: the first -1 makes the roll key and the second adds
        // nothing. With the operator that row holds three keys, each a third of the width, where
        // the rows above hold four.
        rollKey = &keyRow.arrange<QuorinButton>();
      }
    }
    // The operator comes last in its row. From the top these are divide, multiply, subtract and
    // addition, the order in which they are handed to the owner below.
    operatorKeys[line] = &keyRow.arrange<QuorinButton>();
  }

  if (auto* calculator = owner.as<VLCalculator>()) {
    calculator->upperBox = &upper;
    calculator->middleBox = &middle;
    calculator->lowerBox = &lower;
    calculator->equation = &equationLabel;
    calculator->calculatedEquation = &breakdownLabel;
    calculator->resultTotal = &total;
    calculator->maxTotal = &maximum;
    calculator->halfTotal = &half;
    calculator->switchButton = &toggle;
    calculator->specialButton = &special;
    calculator->backspaceButton = &back;
    calculator->trashButton = &clear;
    calculator->digitKeys = digits;
    calculator->divide = operatorKeys[0];
    calculator->multiply = operatorKeys[1];
    calculator->subtract = operatorKeys[2];
    calculator->addition = operatorKeys[3];
    calculator->roll = rollKey;
  }
  return root;
}

// Leaves the digit keys without titles: the host chooses the first pad by calling `set`, as
// `CalculatorVC::setUpCalculator` does.
void VLCalculator::setUp() {
  // Has to come first, because loading the view fills in the key and label pointers used by the
  // rest of this method.
  contentView = &loadProgramContentView(*this, "VLCalculator", &VLCalculator::nib);
  quorin::pinEdges(*contentView, *this);
  if (isDebugging) log("-------------- debugging VLCalculator -------------- ");
  roll->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::velmora).icon());
  platform::ui::setAccessibility(*roll, {.label = "Roll"}); // its picture is the program's mark
  backspaceButton->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::leftArrow).template_());
  trashButton->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::trash).template_());
  const std::array<std::pair<QuorinButton*, VLCOperator>, 4> operatorKeys{{{divide, VLCOperator::divide},
                                                                           {multiply, VLCOperator::multiply},
                                                                           {subtract, VLCOperator::subtract},
                                                                           {addition, VLCOperator::add}}};
  const auto touchUp = static_cast<platform::ui::ControlEvents>(platform::ui::ControlEvent::touchUpInside);
  for (const auto& [key, op] : operatorKeys) {
    key->setTitle(std::string(operatorSymbol(op)));
    // The word is looked up by the operator's enum value, so `VLCOperator` must run add, subtract,
    // multiply, divide from zero, like `kOperatorWords`.
    platform::ui::setAccessibility(*key, {.label = kOperatorWords[static_cast<std::size_t>(op)]});
    // Copies the operator into the closure, which outlives this turn of the loop.
    key->addTarget(this, touchUp, [this, op = op](platform::ui::Control&) { operatorPressed(op); });
  }
  // One handler serves the ten keys. What a tag means is decided at the press, so changing the pad
  // needs no new connections.
  for (QuorinButton* key : digitKeys)
    key->addTarget(this, touchUp, [this](platform::ui::Control& sender) { numPressed(sender.tag()); });
  roll->addTarget(this, touchUp, [this](platform::ui::Control&) { rollPressed(); });
  switchButton->addTarget(this, touchUp, [this](platform::ui::Control&) { diceTogglePressed(); });
  specialButton->addTarget(this, touchUp, [this](platform::ui::Control&) { statTogglePressed(); });
  backspaceButton->addTarget(this, touchUp, [this](platform::ui::Control&) { backspace(); });
  trashButton->addTarget(this, touchUp, [this](platform::ui::Control&) { trash(); });
  auto press =
      std::make_shared<platform::ui::LongPressGestureRecognizer>([this](platform::ui::GestureRecognizer& g) {
        log("lp check");
        // The recognizer reports more than one state during a press; acting on `began` alone
        // copies the total once.
        if (g.state() == platform::ui::GestureRecognizer::State::began) copyResult();
      });
  middleBox->addGestureRecognizer(press);
  setUpFonts();
  // Brings the labels, their spoken names and `keypad` to the same empty state before the first
  // key.
  clearCalculation();
  updateColors();
}

void VLCalculator::setUpFonts() {
  const auto font = platform::graphics::Font::named(DnDFonts(DnDFonts::dMedium).fontName(), kKeyFontSize);
  // Without the font the keys and the total keep the one they have.
  if (!font) return;
  for (QuorinButton* key : digitKeys)
    key->titleLabel()->setFont(*font);
  resultTotal->setFont(*font);
}

// Reads the appearance at the time of the call and stores nothing, so it has to be called again
// when the appearance changes.
void VLCalculator::updateColors() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  const Color box = dark ? kDarkBox : kLightBox;
  const Color text = dark ? Color::white() : Color::black();
  contentView->setBackgroundColor(dark ? screen_colors::kDarkSurface : Color::white());
  for (platform::ui::View* view : std::initializer_list<platform::ui::View*>{
           lowerBox, middleBox, upperBox, divide, multiply, subtract, addition, backspaceButton, trashButton})
    view->setBackgroundColor(box);
  for (QuorinButton* key : {divide, multiply, subtract, addition})
    key->setTitleColor(text);
  backspaceButton->setTintColor(text);
  trashButton->setTintColor(text);
  for (Label* shown : {equation, calculatedEquation, resultTotal, maxTotal, halfTotal})
    shown->setTextColor(text);
}

// Writes the state into `keypad` and then retitles the keys. It also serves to catch up when
// `keypad` has changed its own state, as after "dx" or an operator; without it the titles would no
// longer match what the keys do.
void VLCalculator::set(VLCalculatorPadState pad) {
  keypad.numberpadState = pad;
  switch (pad) {
  case VLCalculatorPadState::numbers:
    switchButton->setTitle("d");
    specialButton->setTitle("STAT");
    showNumberPad();
    return;
  case VLCalculatorPadState::dice:
    switchButton->setTitle("#");
    specialButton->setTitle("STAT");
    showDicePad();
    return;
  case VLCalculatorPadState::special:
    switchButton->setTitle("d");
    specialButton->setTitle("#");
    showSpecialPad();
    return;
  }
}

void VLCalculator::showNumberPad() {
  for (QuorinButton* key : digitKeys) {
    key->setImage(std::nullopt);
    key->setTitle(std::to_string(key->tag()));
  }
}

void VLCalculator::showDicePad() {
  for (QuorinButton* key : digitKeys) {
    key->setImage(std::nullopt);
    key->setTitle(kDiceTitles[static_cast<std::size_t>(key->tag())]);
  }
}

void VLCalculator::showSpecialPad() {
  for (QuorinButton* key : digitKeys) {
    key->setImage(std::nullopt);
    key->setTitle(kSpecialTitles[static_cast<std::size_t>(key->tag())]);
    key->setTintColor(Color::white());
  }
}

void VLCalculator::diceTogglePressed() {
  switch (keypad.numberpadState) {
  case VLCalculatorPadState::numbers:
    log("switch to dice");
    set(VLCalculatorPadState::dice);
    return;
  case VLCalculatorPadState::dice:
    log("switch to numbers");
    set(VLCalculatorPadState::numbers);
    return;
  case VLCalculatorPadState::special:
    // The switch key's title names the pad it leads to.
    set(switchButton->title().value_or("") == "#" ? VLCalculatorPadState::numbers
                                                  : VLCalculatorPadState::dice);
    return;
  }
}

// The same key leads in and out of the special pad. The way out is to the numbers, even if the
// dice were shown before.
void VLCalculator::statTogglePressed() {
  if (keypad.numberpadState == VLCalculatorPadState::special) {
    log("switch to numbers");
    set(VLCalculatorPadState::numbers);
    return;
  }
  if (keypad.numberpadState == VLCalculatorPadState::numbers) log("switch to special");
  set(VLCalculatorPadState::special);
}

void VLCalculator::numPressed(std::int64_t tag) {
  switch (keypad.numberpadState) {
  case VLCalculatorPadState::numbers:
    answer(keypad.numberPressed(tag));
    return;
  case VLCalculatorPadState::dice: {
    const bool wasDx = tag == 0;
    answer(keypad.dicePressed(tag));
    // Retitles the keys from the state `dicePressed` left behind, in case "dx" changed the pad;
    // the other dice leave the titles as they are.
    if (wasDx) set(keypad.numberpadState);
    return;
  }
  case VLCalculatorPadState::special:
    specialPressed(tag);
    return;
  }
}

// Tags follow `kSpecialTitles`: 0 is HP, 1 to 6 are the abilities, 7 is proficiency, 8 is level
// and the remaining one is spell attack. A null delegate and a delegate without an answer end
// alike: `value` stays empty, the equation is untouched and a message says what could not be read.
void VLCalculator::specialPressed(std::int64_t tag) {
  log("special pressed");
  std::optional<std::int64_t> value;
  std::string missing;
  if (tag == 0) {
    log("HP");
    if (delegate) value = delegate->characterHitpoints();
    missing = "current hitpoints.";
  } else if (tag <= 6) {
    // Ability keys start at 1 but `quorin::stat` is asked from 0, so "CON" on key 3 asks for
    // `stat(2)`.
    const auto ability = quorin::stat(tag - 1);
    if (delegate && ability) value = delegate->characterModifier(*ability);
    missing = ability ? ability->proper() + " modifier" : "stat modifier.";
  } else if (tag == 7) {
    if (delegate) value = delegate->characterProficiencyBonus();
    missing = "proficiency bonus.";
  } else if (tag == 8) {
    if (delegate) value = delegate->characterLevel();
    missing = "level.";
  } else {
    if (delegate) value = delegate->characterSpellAttackBonus();
    missing = "spell attack bonus.";
  }
  if (value) {
    answer(keypad.valueEntered(*value));
    return;
  }
  showMessage("Failed", kFailedLead + missing);
}

void VLCalculator::operatorPressed(VLCOperator op) {
  // An operator needs something on its left, so the key does nothing while the equation is empty.
  if (!keypad.current || equation->text().empty()) return;
  // `keypad` may switch pads by itself on an operator, and comparing the states retitles the keys
  // just when it did. In "2d6 + 3" the "+" is typed from the dice pad and the digits must be back
  // for the 3.
  const VLCalculatorPadState before = keypad.numberpadState;
  answer(keypad.operatorPressed(op));
  if (keypad.numberpadState != before) set(keypad.numberpadState);
}

void VLCalculator::answer(const CalculatorKeypad::KeyOutcome& outcome) {
  // The two parts are independent: an outcome may bring a message, a new equation, both or
  // neither.
  if (outcome.refusal) showMessage("Error", *outcome.refusal);
  if (outcome.refreshEquation) updateEquation();
}

void VLCalculator::backspace() {
  if (!keypad.current) return;
  keypad.backspace();
  // Removing the last piece can leave no calculation. `updateEquation` then returns without
  // touching the label, so the old text would stay if the labels were not cleared here.
  if (!keypad.current) clearCalculation();
  updateEquation();
}

void VLCalculator::trash() {
  clearCalculation();
}

void VLCalculator::clearCalculation() {
  equation->setText("");
  calculatedEquation->setText("");
  resultTotal->setText("");
  maxTotal->setText("-");
  halfTotal->setText("-");
  // The spoken names are made from the label texts, so this has to follow the `setText` calls,
  // here as in `rollPressed`.
  nameTotals();
  keypad.clear();
}

// Each total is read with the caption shown under it, "Max, 20", as the two are seen together; one
// without a value is "None".
void VLCalculator::nameTotals() {
  // Must keep the order of `kTotalCaptions`, since one index picks both the label and its caption:
  // a maximum of 8 is read as "Max, 8".
  const std::array<Label*, 3> totals{resultTotal, maxTotal, halfTotal};
  for (std::size_t index = 0; index < totals.size(); ++index) {
    const std::string shown = totals[index]->text();
    const bool none = shown.empty() || std::ranges::find(kNoTotal, shown) != kNoTotal.end();
    platform::ui::setAccessibility(
        *totals[index], {.label = std::string(kTotalCaptions[index]) + ", " + (none ? "None" : shown)});
  }
}

void VLCalculator::updateEquation() {
  if (!keypad.current) {
    log("no calculation");
    return;
  }
  equation->setText(keypad.current->equationText());
}

void VLCalculator::rollPressed() {
  if (!keypad.current) return;
  const CalculatorKeypad::RollOutcome outcome = keypad.roll();
  // Comes before the outcome is examined, so the equation is up to date even when the roll is
  // refused.
  updateEquation();
  if (outcome.refusal) showMessage("Error", *outcome.refusal);
  // Without a result the totals of the previous roll stay on the screen.
  if (!outcome.result) return;
  const VLCResult& result = *outcome.result;
  log("value : " + std::to_string(result.value) + " " + result.readable);
  // A single die or number needs no breakdown: the last one stays.
  if (result.readable.empty() || !wholeNumberShown(result.readable))
    calculatedEquation->setText(result.readable);
  resultTotal->setText(std::to_string(result.value));
  // Integer division drops the fraction towards zero: 15 gives 7 and -3 gives -1.
  halfTotal->setText(std::to_string(result.value / 2));
  // A result without a maximum shows "NULL", which is listed in `kNoTotal` and therefore read as
  // "None".
  maxTotal->setText(result.max ? std::to_string(*result.max) : "NULL");
  nameTotals();
}

void VLCalculator::copyResult() {
  // Reads the total back from its label, so what is copied is what is shown. Before the first roll
  // the label is empty, `wholeNumberShown` finds no number and nothing is copied.
  const auto total = wholeNumberShown(resultTotal->text());
  if (total && delegate) delegate->copy(*total);
}

void VLCalculator::showMessage(const std::string& title, const std::string& subtitle) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  // This view is not a screen, so it uses the alert's static `present` where `CalculatorVC` calls
  // its own `showAlert`.
  QuorinAlert::present(std::move(alert));
}

} // namespace velmora
