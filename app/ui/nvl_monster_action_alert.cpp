#include "app/ui/nvl_monster_action_alert.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_button_list_alert.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/later.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/view_controller.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_keys.h"
#include "sheets/vle_sheet_modal.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::DnDMonsterAttackShape;
using quorin::DnDMonsterAttackType;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

enum MonsterActionRow : std::int64_t {
  kTitleRow,
  kNameRow,
  kTypeRow,
  kToHitRow,
  kReachRangeRow,
  kTargetRow,
  kDamageRow,
  kAddDiceRow,
  kExtraInfoRow,
  kSpacerRow
};

constexpr double kSpacerHeight = 72;
constexpr const char* kNoneSelected = "❌ None selected";
constexpr const char* kNoDamage = "❌ No damage";

const Color kCancelColor = Color::fromRgb255(195, 62, 55);
const Color kMoveColor = Color::fromRgb255(51, 119, 204);
const Color kMonsterActionDoneColor = Color::fromRgb255(118, 156, 71);

vle::VLEActionWithColors textButton(const char* title, Color background) {
  return {vle::VLEActionType{vle::VLEActionType::text{title}}, background, Color::white()};
}

platform::graphics::Image actionAlertCancelIcon() {
  return quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon();
}

std::vector<std::string> toHitTexts() {
  std::vector<std::string> texts;
  for (std::int64_t bonus = NVLMonsterActionAlert::kLowestToHit;
       bonus <= NVLMonsterActionAlert::kHighestToHit; ++bonus)
    texts.push_back(quorin::signedText(bonus));
  return texts;
}

bool diceWithinBounds(const quorin::VLDiceRoll& roll) {
  const quorin::VLDice& dice = *roll.dice;
  return dice.num >= 0 && dice.num <= NVLMonsterActionAlert::kMostDice && dice.type >= 0 &&
         dice.type <= NVLMonsterActionAlert::kMostFaces;
}

std::string monsterActionJoined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : separator) + part;
  return text;
}

using Card = QPointer<NVLMonsterActionAlert>;

/// A square, light prompt with one cancel icon that answers when it closes.
std::unique_ptr<QuorinAlert> textPrompt(const std::string& title, const std::string& subtitle,
                                        QuorinAlertType type) {
  auto prompt = QuorinAlert::question(title, subtitle, type);
  prompt->setButton(QuorinAlertButtonStyle::singleIcon, {}, {actionAlertCancelIcon()}, {});
  prompt->performDismissActions = true;
  return prompt;
}

} // namespace

NVLMonsterActionAlert::NVLMonsterActionAlert(platform::graphics::Rect frame) : VLESheetAlert(frame) {
  commonInit();
}

std::unique_ptr<NVLMonsterActionAlert>
NVLMonsterActionAlert::make(platform::ui::ViewController* parent,
                            std::optional<quorin::VLMonsterAction> action, Completion completion, Move move) {
  auto alert = std::make_unique<NVLMonsterActionAlert>(vle::sheetAlertHostRect());
  if (parent != nullptr) alert->parent_ = parent->weak_from_this();
  alert->isEditing = action.has_value() && static_cast<bool>(move);
  alert->previous = std::move(action);
  alert->completion = std::move(completion);
  alert->move = std::move(move);
  alert->loadPrevious();
  alert->view->sheet->configureSheet(alert.get(), 1);
  alert->addRows();
  alert->addButtons();
  alert->view->sheet->redraw(0);
  return alert;
}

void NVLMonsterActionAlert::loadPrevious() {
  if (!previous) return;
  tempName = previous->name();
  const auto& attack = previous->attack();
  if (!attack) return;
  tempAttackType = attack->attackType();
  tempToHit = attack->attackBonus();
  tempRange = attack->range();
  tempReach = attack->reach();
  tempTarget = attack->shape();
  tempDamage = attack->damage();
  tempExtraInfo = attack->additionalDescription();
}

std::pair<std::optional<quorin::VLMonsterAction>, std::optional<std::string>>
NVLMonsterActionAlert::currentAction() const {
  std::vector<std::string> problems;
  if (!tempAttackType) problems.emplace_back(kNoAttackType);
  if (tempToHit < kLowestToHit || tempToHit > kHighestToHit)
    problems.push_back("To-Hit must lie between " + quorin::signedText(kLowestToHit) + " and " +
                       quorin::signedText(kHighestToHit));
  if (!std::all_of(tempDamage.begin(), tempDamage.end(),
                   [](const auto& roll) { return diceWithinBounds(*roll); }))
    problems.push_back("Damage dice must number 0 to " + std::to_string(kMostDice) + " with 0 to " +
                       std::to_string(kMostFaces) + " faces");
  if (!problems.empty()) return {std::nullopt, monsterActionJoined(problems, "; ")};
  // An edited action keeps its description: the card shows none, and its callers replace the stored
  // action with the one handed back.
  std::string description = previous ? previous->description() : std::string();
  quorin::VLMonsterAttack attack(*tempAttackType, tempToHit, tempReach, tempRange, tempTarget, tempDamage,
                                 tempExtraInfo);
  return {quorin::VLMonsterAction(tempName, std::move(description), std::move(attack)), std::nullopt};
}

vle::VLEContent NVLMonsterActionAlert::damageContent() const {
  std::vector<std::string> texts;
  for (const auto& roll : tempDamage)
    texts.push_back(roll->standardDamageReadable());
  return vle::simpleDictContent("Damage", texts.empty() ? kNoDamage : monsterActionJoined(texts, " + "));
}

vle::VLEKeyContent NVLMonsterActionAlert::reachRangeContent() const {
  // The button shows its subtitles; the content keys carry the same texts for readers of the row.
  return {{vle::VLEKeys::leftTitle, std::string("Reach")}, {vle::VLEKeys::leftContent, tempReach},
          {vle::VLEKeys::leftSubtitle, tempReach},         {vle::VLEKeys::rightTitle, std::string("Range")},
          {vle::VLEKeys::rightContent, tempRange},         {vle::VLEKeys::rightSubtitle, tempRange}};
}

void NVLMonsterActionAlert::addRows() {
  vle::VLESheet& sheet = *view->sheet;
  using Kind = vle::VLEElement::Kind;
  sheet.addElement(0, Kind::title, std::nullopt, vle::titleDictionary("Monster Action"));
  sheet.addElement(0, Kind::textbox, std::nullopt, vle::simpleDictContent("Name", tempName));
  sheet.addElement(0, Kind::textbox, std::nullopt,
                   vle::simpleDictContent("Type", tempAttackType ? tempAttackType->proper() : kNoneSelected));
  sheet.addElementKeyContent(0, vle::VLEElement::simpleButtons(2), std::nullopt,
                             {{vle::VLEKeys::leftTitle, std::string("To-Hit")},
                              {vle::VLEKeys::rightTitle, quorin::signedText(tempToHit)},
                              {vle::VLEKeys::leftHeavyButtons, true}});
  sheet.addElementKeyContent(0, vle::VLEElement::simpleButtons(2), std::nullopt, reachRangeContent());
  sheet.addElement(0, Kind::textbox, std::nullopt, vle::simpleDictContent("Target", tempTarget.proper()));
  sheet.addElement(0, Kind::textbox, std::nullopt, damageContent());
  sheet.addElement(0, vle::VLEElement::simpleButtons(1), std::nullopt, vle::titleDictionary("🎲 Add Dice"));
  sheet.addElement(0, Kind::textbox, std::nullopt, vle::simpleDictContent("Extra Info.", tempExtraInfo));
  sheet.addElement(0, Kind::spacer, kSpacerHeight, {});
}

void NVLMonsterActionAlert::addButtons() {
  if (isEditing)
    addPage(std::vector<vle::VLEActionWithColors>{textButton("Cancel", kCancelColor),
                                                  textButton("Move", kMoveColor),
                                                  textButton("Done", kMonsterActionDoneColor)});
  else
    addPage(std::vector<vle::VLEActionWithColors>{textButton("Cancel", kCancelColor),
                                                  textButton("Done", kMonsterActionDoneColor)});
}

void NVLMonsterActionAlert::VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t, std::int64_t element,
                                                       std::optional<std::int64_t> secondaryIndex) {
  platform::foundation::log("NVLMonsterActionAlert : sheet " + std::to_string(sheet) + ", element " +
                            std::to_string(element));
  switch (element) {
  case kNameRow:
    return editName();
  case kTypeRow:
    return editAttackType();
  case kToHitRow:
    return editToHit();
  case kReachRangeRow:
    if (secondaryIndex) editReachOrRange(*secondaryIndex);
    return;
  case kTargetRow:
    tempTarget = tempTarget == DnDMonsterAttackShape::singleTarget ? DnDMonsterAttackShape::multiTarget
                                                                   : DnDMonsterAttackShape::singleTarget;
    return updateTargetRow();
  case kDamageRow:
    return editDamage();
  case kAddDiceRow:
    return addDice(false);
  case kExtraInfoRow:
    return editExtraInfo();
  case -1: {
    if (!secondaryIndex) return;
    const std::int64_t cancel = 0;
    const std::int64_t moveButton = isEditing ? 1 : -2;
    const std::int64_t done = isEditing ? 2 : 1;
    if (*secondaryIndex == cancel) dismissView();
    if (*secondaryIndex == moveButton) save(true);
    if (*secondaryIndex == done) save(false);
    return;
  }
  default:
    return;
  }
}

platform::ui::ViewController* NVLMonsterActionAlert::parentOrTop() const {
  return parent_.lock().get(); // null shows on the top-most screen
}

void NVLMonsterActionAlert::updateRow(std::int64_t element, vle::VLEContent content) {
  view->sheet->update(0, std::move(content), element, false, true);
}

void NVLMonsterActionAlert::updateTypeRow() {
  updateRow(kTypeRow,
            vle::simpleDictContent("Type", tempAttackType ? tempAttackType->proper() : kNoneSelected));
}

void NVLMonsterActionAlert::updateToHitRow() {
  view->sheet->updateKeyContent(0,
                                vle::VLEKeyContent{{vle::VLEKeys::rightTitle, quorin::signedText(tempToHit)}},
                                kToHitRow, false, true);
}

void NVLMonsterActionAlert::updateTargetRow() {
  updateRow(kTargetRow, vle::simpleDictContent("Target", tempTarget.proper()));
}

void NVLMonsterActionAlert::editName() {
  auto prompt = textPrompt("Name", "What is the name of this monster action?", QuorinAlertType::textfield);
  prompt->setTextfield(std::optional<std::string>(tempName));
  prompt->setTextfield(
      std::function<void(std::optional<std::string>)>([card = Card(this)](std::optional<std::string> text) {
        later(card, [text](NVLMonsterActionAlert& card) {
          card.tempName = text.value_or("");
          card.updateRow(kNameRow, vle::simpleDictContent("Name", card.tempName));
        });
      }));
  QuorinAlert::present(std::move(prompt), parentOrTop()).startEditing();
}

void NVLMonsterActionAlert::editReachOrRange(std::int64_t which) {
  if (which != 0 && which != 1) return;
  const bool reach = which == 0;
  auto prompt = textPrompt(reach ? "Reach" : "Range",
                           reach ? "What is the reach of this attack?" : "What is the range of this attack?",
                           QuorinAlertType::textfield);
  prompt->setTextfield(std::optional<std::string>(reach ? tempReach : tempRange));
  prompt->setTextfield(std::function<void(std::optional<std::string>)>(
      [card = Card(this), reach](std::optional<std::string> text) {
        later(card, [text, reach](NVLMonsterActionAlert& card) {
          (reach ? card.tempReach : card.tempRange) = text.value_or("");
          card.view->sheet->updateKeyContent(0, card.reachRangeContent(), kReachRangeRow, false, true);
        });
      }));
  QuorinAlert::present(std::move(prompt), parentOrTop()).startEditing();
}

void NVLMonsterActionAlert::editExtraInfo() {
  auto prompt =
      textPrompt("Additional Info.", "Does this ability have any more effects?", QuorinAlertType::textview);
  prompt->setTextview(std::optional<std::string>(tempExtraInfo));
  prompt->setTextview(
      std::function<void(std::optional<std::string>)>([card = Card(this)](std::optional<std::string> text) {
        later(card, [text](NVLMonsterActionAlert& card) {
          card.tempExtraInfo = text.value_or("");
          card.updateRow(kExtraInfoRow, vle::simpleDictContent("Extra Info.", card.tempExtraInfo));
        });
      }));
  QuorinAlert::present(std::move(prompt), parentOrTop()).startEditing();
}

void NVLMonsterActionAlert::editAttackType() {
  std::vector<std::string> names;
  for (const DnDMonsterAttackType type : DnDMonsterAttackType::constants::standard())
    names.push_back(type.proper());
  std::optional<std::vector<std::string>> chosen;
  if (tempAttackType) chosen = std::vector<std::string>{tempAttackType->proper()};
  auto list = std::make_unique<quorin_alert::QuorinButtonListAlert>(
      "Attack Style", "What kind of attack is this?", quorin_alert::QuorinButtonListAlert::Pick{1},
      std::move(names), std::move(chosen), std::nullopt,
      [card = Card(this)](const std::vector<std::string>& picked) {
        if (picked.empty()) return;
        later(card, [name = picked.front()](NVLMonsterActionAlert& card) {
          const auto type = DnDMonsterAttackType::actions{}.getAttackTypeFrom(name);
          if (!type) return;
          card.tempAttackType = type;
          card.updateTypeRow();
        });
      });
  quorin_alert::QuorinAlert::present(std::move(list), parentOrTop());
}

void NVLMonsterActionAlert::editToHit() {
  auto picker = std::make_unique<QuorinAlert>(
      "To-Hit", "What attack bonus does this monster get to add to their attack roll?",
      QuorinAlert::IntArrayCompletion([card = Card(this)](const std::vector<std::int64_t>& rows) {
        if (rows.size() != 1) {
          platform::foundation::log("bad result data");
          return;
        }
        later(card, [row = rows.front()](NVLMonsterActionAlert& card) {
          card.tempToHit = std::clamp(row + kLowestToHit, kLowestToHit, kHighestToHit);
          card.updateToHitRow();
        });
      }),
      QuorinAlertType::picker, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  picker->setPicker(std::vector<std::vector<std::string>>{toHitTexts()}, std::nullopt);
  const bool offered = tempToHit >= kLowestToHit && tempToHit <= kHighestToHit;
  picker->setPicker(std::vector<std::int64_t>{(offered ? tempToHit : 0) - kLowestToHit});
  picker->setButton(QuorinAlertButtonStyle::singleIcon, {}, {actionAlertCancelIcon()}, {});
  picker->performDismissActions = true;
  QuorinAlert::present(std::move(picker), parentOrTop());
}

void NVLMonsterActionAlert::pickDice(RollCompletion answer) {
  platform::ui::ViewController* host = parentOrTop();
  QuorinAlert::present(QuorinDicePickerAlert::make(host, nullptr, true, true, std::move(answer)), host);
}

void NVLMonsterActionAlert::addDice(bool thenEditDamage) {
  pickDice([card = Card(this), thenEditDamage](std::shared_ptr<quorin::VLDiceRoll> roll) {
    if (!roll) return;
    later(card, [roll, thenEditDamage](NVLMonsterActionAlert& card) {
      card.tempDamage.push_back(roll);
      card.updateRow(kDamageRow, card.damageContent());
      if (thenEditDamage) card.editDamage();
    });
  });
}

void NVLMonsterActionAlert::editDamage() {
  if (tempDamage.empty()) return addDice(true);
  showDamageList();
}

void NVLMonsterActionAlert::showDamageList() {
  auto list =
      QuorinAlert::choice("Damage", "How much damage does this attack do? Press a dice to remove it.");
  QPointer<QuorinAlert> shownList(list.get());
  const auto refill = [shownList](NVLMonsterActionAlert& card) {
    card.updateRow(kDamageRow, card.damageContent());
    if (!shownList) return;
    std::vector<std::string> texts;
    for (const auto& roll : card.tempDamage)
      texts.push_back(roll->standardDamageShortReadable());
    shownList->setButtonList(texts, std::nullopt);
  };
  refill(*this);
  list->set(QuorinAlertShape::padded);
  list->dismissOnButtonPressed = false;
  list->setButtonList(
      QuorinAlert::NumCompletion([card = Card(this), refill](std::optional<std::int64_t> index) {
        if (!index) return;
        later(card, [index = *index, refill](NVLMonsterActionAlert& card) {
          if (index < 0 || index >= static_cast<std::int64_t>(card.tempDamage.size())) return;
          card.tempDamage.erase(card.tempDamage.begin() + index);
          refill(card);
        });
      }));
  list->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Add"}, {actionAlertCancelIcon()},
                  [card = Card(this), shownList, refill](QuorinAlertButton button) {
                    if (button != QuorinAlertButton::singleTextRightIconText) {
                      if (shownList) shownList->dismiss();
                      return;
                    }
                    if (!card) return;
                    card->pickDice([card, refill](std::shared_ptr<quorin::VLDiceRoll> roll) {
                      if (!roll) return;
                      later(card, [roll, refill](NVLMonsterActionAlert& card) {
                        card.tempDamage.push_back(roll);
                        refill(card);
                      });
                    });
                  });
  QuorinAlert::present(std::move(list), parentOrTop());
}

bool NVLMonsterActionAlert::validate() {
  const auto [action, error] = currentAction();
  if (!error) return true;
  platform::foundation::log("error");
  auto message = QuorinAlert::message("Error", kErrorLead + *error);
  message->setButton(QuorinAlertButtonStyle::singleIcon, {}, {actionAlertCancelIcon()}, {});
  QuorinAlert::present(std::move(message), parentOrTop());
  return false;
}

void NVLMonsterActionAlert::save(bool moving) {
  if (!validate()) return;
  // Closing may end this card's life, so the answer and its receivers are taken first.
  const auto action = currentAction().first;
  const Completion answer = completion;
  const Move moveAfter = moving ? move : Move();
  dismissView();
  if (answer) answer(*action);
  if (moveAfter) moveAfter();
}

} // namespace velmora
