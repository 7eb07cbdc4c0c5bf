/*
 * Shows an info table in a modal and, for tables that can be rolled, draws a result and puts it in
 * a second alert. `configure` stores the option and reveals the buttons that suit it; a press
 * reaches `rollPressed` with a tag, and `rollResult` turns option and tag into a text. The second
 * alert's handler keeps its own copy of both, so its reset button can roll again without this
 * alert. Before `configure` a press is only logged.
 */
#include "app/dm_screens/tiles/ndm_screen_info_table_alert.h"

#include "alert/quorin_alert.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/viewers/vl_table_view.h"
#include "platform/foundation/log.h"
#include "platform/ui/stack_view.h"

#include <QPointer>

#include <array>
#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::DnDGenasiType;
using quorin::DnDGender;

// The element a genasi button stands for, and the console word for it (none for fire).
struct ElementButton {
  DnDGenasiType element;
  const char* word;
};

ElementButton elementFor(std::int64_t tag) {
  static const std::array<ElementButton, 3> others{{
      {DnDGenasiType::water, "water"},
      {DnDGenasiType::earth, "earth"},
      {DnDGenasiType::air, "air"},
  }};
  // Relies on the water, earth and air tags being consecutive and in the array's order:
  // `kWaterTag` + 1 picks index 1, earth. Any other tag means fire.
  if (tag >= NDMScreenInfoTableView::kWaterTag && tag <= NDMScreenInfoTableView::kAirTag)
    return others[static_cast<std::size_t>(tag - NDMScreenInfoTableView::kWaterTag)];
  return {DnDGenasiType::fire, nullptr};
}

// Genasi names are drawn by element with no gender, other names by gender with no element; the tag
// is read accordingly.
std::optional<std::string> drawnName(const UVLDMScreenOption& rolled, std::int64_t tag) {
  if (rolled.isGenasiNameTable()) {
    log("genasi roll table");
    const ElementButton button = elementFor(tag);
    if (button.word != nullptr) log(button.word);
    return rolled.randomName(std::nullopt, button.element);
  }
  log("name roll table");
  // Any tag but the male one counts as female.
  const bool female = tag != NDMScreenInfoTableView::kMaleTag;
  log(female ? "FEMALE name roll table" : "MALE name roll table");
  return rolled.randomName(female ? DnDGender::female : DnDGender::male, std::nullopt);
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (10xxxxxx): "é" is 0xC3 0xA9,
// of which only the first counts, so it adds 1.
std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char byte : text)
    if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) ++count;
  return count;
}

void showRollAlert(const UVLDMScreenOption& rolled, std::int64_t tag,
                   const NDMScreenInfoTableAlert::Result& result) {
  using namespace quorin_alert;
  auto alert = std::make_unique<QuorinAlert>("Roll!", result.text, QuorinAlertType::message,
                                             NDMScreenInfoTableAlert::rollAlertShape(result.body),
                                             QuorinAlertTheme::light, std::nullopt);
  // A press must not close the alert by itself, or the reset button could not show its new roll;
  // the left button dismisses explicitly.
  alert->dismissOnButtonPressed = false;
  alert->setButton(
      QuorinAlertButtonStyle::doubleIcon, {},
      {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon(), quorin::ZiVUzeri(quorin::ZiVUzeri::reset).icon()},
      [shown = QPointer<QuorinAlert>(alert.get()), rolled, tag](QuorinAlertButton button) {
        if (!shown) return;
        if (button == QuorinAlertButton::doubleIconLeft) return shown->dismiss();
        if (button != QuorinAlertButton::doubleIconRight) return;
        const auto again = NDMScreenInfoTableAlert::rollResult(rolled, tag);
        // A failed roll leaves the previous result on show.
        if (!again) return log("failed to roll new item");
        // Only the text changes: the shape stays as chosen for the first result.
        shown->updateSubtitle(again->text);
      });
  QuorinAlert::present(std::move(alert));
}

} // namespace

NDMScreenInfoTableAlert::NDMScreenInfoTableAlert() {
  view = &add<NDMScreenInfoTableView>(frame());
  setBody(*view);
  view->delegate = this;
  view->actions = this;
}

NDMScreenInfoTableAlert::~NDMScreenInfoTableAlert() {
  log("deinit NDMScreenInfoTableAlert");
}

std::unique_ptr<NDMScreenInfoTableAlert>
NDMScreenInfoTableAlert::make(const std::string& title, const std::vector<Color>& colors,
                              const std::vector<std::optional<std::string>>& content,
                              const std::vector<std::optional<std::vector<quorin::VLRow>>>& tables,
                              double padding) {
  auto alert = std::make_unique<NDMScreenInfoTableAlert>();
  alert->view->show(title, content, tables, padding);
  alert->view->setColors(colors);
  return alert;
}

void NDMScreenInfoTableAlert::configure(const UVLDMScreenOption& rolled) {
  option = rolled;
  NDMScreenInfoTableView& body = *view;
  if (rolled.isGenasiNameTable())
    return body.reveal({body.fireButton, body.waterButton, body.earthButton, body.airButton});
  // An empty answer counts as no gender, which leaves the single roll button.
  if (rolled.nameTableUsesGender().value_or(false)) return body.reveal({body.maleButton, body.femaleButton});
  body.reveal({body.rollButton});
}

void NDMScreenInfoTableAlert::setEdit(std::function<void()> completion) {
  editCompletion = std::move(completion);
  view->reveal({view->editButton});
}

std::optional<NDMScreenInfoTableAlert::Result>
NDMScreenInfoTableAlert::rollResult(const UVLDMScreenOption& rolled, std::int64_t tag) {
  const std::optional<bool> usesGender = rolled.nameTableUsesGender();
  if (rolled.isGenasiNameTable() || usesGender.value_or(false)) {
    const auto name = drawnName(rolled, tag);
    if (!name) return std::nullopt;
    return Result{*name, *name};
  }
  // Reached by a name table without genders: the answer is present but false, so it is logged as
  // names and then rolled like any other table.
  if (usesGender) log("name roll table");
  const auto roll = rolled.roll();
  if (!roll) return std::nullopt;
  if (roll->combined) return Result{roll->text, roll->text};
  // A 7 reads "You rolled a 7", a line break and the entry. The body leaves that lead out, so the
  // alert's shape depends on the entry's length alone.
  return Result{"You rolled a " + std::to_string(roll->number) + "\r\n" + roll->text, roll->text};
}

quorin_alert::QuorinAlertShape NDMScreenInfoTableAlert::rollAlertShape(const std::string& body) {
  return characterCount(body) > kLongResult ? quorin_alert::QuorinAlertShape::padded
                                            : quorin_alert::QuorinAlertShape::square;
}

void NDMScreenInfoTableAlert::rollPressed(std::int64_t tag) {
  if (!option) return log("no option pressed");
  const auto result = rollResult(*option, tag);
  if (!result) return log("failed to get random option");
  showRollAlert(*option, tag, *result);
}

void NDMScreenInfoTableAlert::editPressed() {
  if (editCompletion) editCompletion();
}

void NDMScreenInfoTableAlert::dismissView() {
  dismiss(true);
}

void NDMScreenInfoTableAlert::layoutTables() {
  // The stack may hold other views besides tables; the cast passes over them.
  for (platform::ui::View* item : view->stack->arrangedSubviews())
    if (auto* table = dynamic_cast<quorin::VLTableView*>(item)) table->redraw();
}

} // namespace velmora
