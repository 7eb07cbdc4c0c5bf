/*
 * Fills a sheet alert with one custom element and two action buttons, and serves as that sheet's
 * delegate itself. Both constructors end in the one that takes a frame, which sets up the sheet,
 * its element and the buttons before drawing. After that control comes back through the delegate
 * methods: interactions and edits are logged, and views for custom elements are made or refilled
 * by one shared helper.
 */
#include "app/shell/vle_test_alert.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/zav_button_list.h"
#include "platform/foundation/log.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/window.h"

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using quorin::ZAVButtonList;

constexpr std::string_view kTypeName = "VLETestAlert";
constexpr std::int64_t kNumberElement = 3;
constexpr std::string_view kLabelCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

struct Rgb {
  int red;
  int green;
  int blue;
};
constexpr std::array<Rgb, 5> kTagColors{
    {{195, 62, 55}, {112, 45, 158}, {51, 119, 204}, {241, 194, 78}, {118, 156, 71}}};
constexpr Rgb kRollColor{51, 119, 204};
constexpr Rgb kDoneColor{118, 156, 71};

Color color(Rgb rgb) {
  return Color::fromRgb255(rgb.red, rgb.green, rgb.blue);
}

// Keeps only the window's size and puts the origin at zero, so the window's own position does not
// shift the alert. Without an application its delegate is not asked, and a null window gives the
// empty rectangle too.
Rect applicationWindowRect() {
  const platform::ui::Application* application = platform::ui::Application::shared();
  const platform::ui::Window* window = application ? application->delegate().window() : nullptr;
  return window ? Rect({0, 0}, window->frame().size) : Rect();
}

// The labels, colours and states are parallel lists, all sized from the labels, so a change to the
// character set carries through to the three of them.
void setUpTagList(ZAVButtonList& list) {
  std::vector<std::string> labels;
  for (char character : kLabelCharacters)
    labels.emplace_back(1, character);
  std::vector<Color> colors;
  // The palette repeats every five labels: "E" at index 4 takes the last colour, "F" at index 5
  // wraps to the first, and "9" at index 35 gets the first again.
  for (std::size_t index = 0; index < labels.size(); ++index)
    colors.push_back(color(kTagColors[index % kTagColors.size()]));
  list.setUp(labels, std::nullopt, colors, std::vector<bool>(labels.size(), true), false);
}

// Goes by the type held in the value and converts nothing, so the string "12" for element 3 gives
// 0. std::get_if answers a mismatch with null instead of throwing.
std::string editedValueText(std::int64_t element, const std::optional<vle::VLEValue>& value) {
  if (element == kNumberElement) {
    const auto* number = value ? std::get_if<std::int64_t>(&*value) : nullptr;
    return std::to_string(number ? *number : 0);
  }
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? *text : "ERR value not string";
}

} // namespace

VLETestAlert::VLETestAlert() : VLETestAlert(applicationWindowRect()) {}

VLETestAlert::VLETestAlert(Rect frame) : VLESheetAlert(frame) {
  commonInit();
  vle::VLESheet& sheet = *view->sheet;
  // Delegate calls made while this constructor runs reach the overrides of this class, but not
  // those of a class derived from it.
  sheet.configureSheet(this, 1);
  sheet.addElement(0, vle::VLEElement::custom(0), std::nullopt, {});
  addPage(std::vector<vle::VLEActionWithColors>{
      {vle::VLEActionType{vle::VLEActionType::text{"Roll"}}, color(kRollColor), Color::white()},
      {vle::VLEActionType{vle::VLEActionType::text{"Done"}}, color(kDoneColor), Color::white()}});
  sheet.redraw(0);
}

void VLETestAlert::VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                              std::optional<std::int64_t>) {
  platform::foundation::log(std::string(kTypeName) + " Interact: sheet " + std::to_string(sheet) +
                            ", section " + std::to_string(section) + ", element " + std::to_string(element));
  // Roll and Done are not told apart here, as both arrive as -1.
  if (element == -1) dismissView();
}

void VLETestAlert::VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                      std::optional<std::int64_t>,
                                      const std::optional<vle::VLEValue>& value) {
  platform::foundation::log(std::string(kTypeName) + " Edit : sheet " + std::to_string(sheet) + ", section " +
                            std::to_string(section) + ", element " + std::to_string(element) + ", value " +
                            editedValueText(element, value));
}

void VLETestAlert::VLESheetSetUpCustomElement(std::int64_t, std::int64_t, std::int64_t element,
                                              platform::ui::View* view) {
  if (element != 0) return;
  // The cast gives null for a null view as well as for one of another class.
  if (auto* list = dynamic_cast<ZAVButtonList*>(view)) setUpTagList(*list);
}

std::unique_ptr<platform::ui::View> VLETestAlert::VLESheetGetNewCustomElementView(std::int64_t, std::int64_t,
                                                                                  std::int64_t element) {
  auto list = std::make_unique<ZAVButtonList>();
  if (element == 0) setUpTagList(*list);
  return list;
}

} // namespace velmora
