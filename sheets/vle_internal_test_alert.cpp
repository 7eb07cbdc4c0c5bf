/*
 * Fills a sheet with sample elements, shows it in an alert and logs what the user does with it.
 * Both alert classes share the helpers below: the default constructor delegates to the frame
 * constructor for the set-up, fills the sheet with the alert itself as delegate, then redraws.
 * From there the sheet calls back into the two delegate methods, which log the event and, for
 * element -1, close the alert.
 */
#include "sheets/vle_internal_test_alert.h"

#include <string>

#include "platform/foundation/log.h"

namespace vle {

namespace foundation = platform::foundation;
using platform::graphics::Color;
using platform::graphics::Rect;
using Kind = VLEElement::Kind;

namespace {

VLEContent text(std::string title, std::string content) {
  return {{"title", std::move(title)}, {"content", std::move(content)}};
}

// One element of every kind, in the order the test sheet shows them.
void fillTestSheet(VLESheet& sheet, VLESheetDelegate& delegate) {
  // The sheet reports to this delegate, which here is the alert that shows the sheet. The section
  // count is set before configureSections runs, and a count of 1 makes 0 the one section index the
  // elements below can use.
  sheet.delegate.reset(&delegate);
  sheet.numberOfSections = 1;
  sheet.configureSections();
  // Each entry is a type, an optional height and the content. std::nullopt asks for no particular
  // height; the editable textbox alone fixes one, 200. Many entries pass empty content, so they
  // show how an element looks when it is given no keys.
  const std::vector<VLESheetEntry> entries{
      {Kind::description,
       std::nullopt,
       {{"content",
         std::string("Here is some content for section 1\r\n\r\nWhen you scroll, the views end up sorting "
                     "each other out because the cell is not dequeued twice.")}}},
      {Kind::bigDividedSingle, std::nullopt, {}},
      {VLEElement::bigSingles(3), std::nullopt, {}},
      {VLEElement::bubbleLine(1), std::nullopt, {}},
      {VLEElement::bubbleLine(2), std::nullopt, {}},
      {VLEElement::bubbleLine(3), std::nullopt, {}},
      {VLEElement::fixedTextboxes(1), std::nullopt, {}},
      {VLEElement::fixedTextboxes(2), std::nullopt, {}},
      {VLEElement::fixedTextboxes(3), std::nullopt, {}},
      {VLEElement::singles(1), std::nullopt, {}},
      {VLEElement::singles(2), std::nullopt, {}},
      {VLEElement::singles(3), std::nullopt, {}},
      {VLEElement::singles(4), std::nullopt, {}},
      {Kind::textbox, std::nullopt, text("test", "test")},
      {VLEElement::toggleBoxes(2), std::nullopt, {}},
      {Kind::title, std::nullopt, {{"title", std::string("Test")}}},
      {VLEElement::simpleButtons(1), std::nullopt, {}},
      {VLEElement::simpleButtons(2), std::nullopt, {}},
      {VLEElement::simpleButtons(3), std::nullopt, {}},
      {Kind::equipmentLine, std::nullopt, {}},
      {Kind::editableTextfield, std::nullopt, text("Test TF", "blah")},
      {Kind::editableTextbox, 200, text("Test TB", "blah")},
  };
  for (const auto& entry : entries)
    sheet.addElement(0, entry.type, entry.height, entry.content);
}

void logInteraction(std::int64_t sheet, std::int64_t section, std::int64_t element) {
  foundation::log("VLETestAlert Interact: sheet " + std::to_string(sheet) + ", section " +
                  std::to_string(section) + ", element " + std::to_string(element));
}

void logEdit(std::int64_t sheet, std::int64_t section, std::int64_t element,
             const std::optional<VLEValue>& value) {
  // Two cases end in a null pointer here: no value at all, and a value of another type, for which
  // std::get_if returns null where std::get would throw. Both are logged with the ERR text.
  const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  foundation::log("VLEInternalTestAlert Edit : sheet " + std::to_string(sheet) + ", section " +
                  std::to_string(section) + ", element " + std::to_string(element) + ", value " +
                  (text ? *text : std::string("ERR value not string")));
}

} // namespace

// The delegated constructor has finished, commonInit included, before this body reaches through
// view to the sheet. The redraw comes last so that it follows both the elements and the "Done"
// page.
VLEInternalTestAlert::VLEInternalTestAlert() : VLEInternalTestAlert(sheetAlertHostRect()) {
  fillTestSheet(*view->sheet, *this);
  addPage(std::vector<VLEActionWithColors>{VLEActionWithColors{
      VLEActionType{VLEActionType::text{"Done"}}, Color::fromRgb255(118, 156, 71), Color::white()}});
  view->sheet->redrawAll();
}

VLEInternalTestAlert::VLEInternalTestAlert(Rect frame) : VLESheetAlert(frame) {
  commonInit();
}

void VLEInternalTestAlert::VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section,
                                                      std::int64_t element, std::optional<std::int64_t>) {
  logInteraction(sheet, section, element);
  // Logging comes first, so the closing tap is recorded too. Indexes from 0 up are only logged and
  // leave the alert open.
  if (element == -1) dismissView();
}

void VLEInternalTestAlert::VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                              std::optional<std::int64_t>,
                                              const std::optional<VLEValue>& value) {
  logEdit(sheet, section, element, value);
}

// The same order as in the other alert, but no page is added, so there is no "Done" button here.
SUVLEInternalTestAlert::SUVLEInternalTestAlert() : SUVLEInternalTestAlert(sheetAlertHostRect()) {
  fillTestSheet(*view->sheet, *this);
  view->sheet->redrawAll();
}

SUVLEInternalTestAlert::SUVLEInternalTestAlert(Rect frame) : SUVLESheetAlert(frame) {
  commonInit();
}

void SUVLEInternalTestAlert::VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section,
                                                        std::int64_t element, std::optional<std::int64_t>) {
  logInteraction(sheet, section, element);
  // The section is not looked at: -1 closes the alert whichever section it comes with.
  if (element == -1) dismissView();
}

void SUVLEInternalTestAlert::VLESheetUserEdited(std::int64_t sheet, std::int64_t section,
                                                std::int64_t element, std::optional<std::int64_t>,
                                                const std::optional<VLEValue>& value) {
  logEdit(sheet, section, element, value);
}

} // namespace vle
