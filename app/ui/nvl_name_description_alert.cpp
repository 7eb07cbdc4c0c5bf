/*
 * Builds a sheet with a caller-supplied title and two labelled text fields, and keeps the current
 * texts in the alert itself. Each edit overwrites the matching stored text, and a button press
 * first ends the editing so that the last edit is stored too. Saving then reads only the stored
 * texts: it either shows a message and leaves the sheet open, or closes it and answers.
 */
#include "app/ui/nvl_name_description_alert.h"

#include "alert/quorin_alert.h"
#include "platform/foundation/text.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_sheet_modal.h"

#include <memory>

namespace velmora {

namespace {

using platform::graphics::Color;

// Elements count from 0 in the order make adds them, with the title at 0. The button numbers below
// likewise follow the order of the list given to addPage.
constexpr std::int64_t kNameElement = 1;
constexpr std::int64_t kContentElement = 2;
constexpr std::int64_t kCancelButton = 0;
constexpr std::int64_t kNameDescriptionSaveButton = 1;
constexpr double kContentBoxHeight = 200;

const Color kNameDescriptionCancelColor(0.7647058823529411, 0.24313725490196078, 0.21568627450980393);
const Color kSaveColor(0.4627450980392157, 0.611764705882353, 0.2784313725490196);

vle::VLEActionWithColors nameDescriptionTextButton(const char* title, Color background) {
  return {vle::VLEActionType{vle::VLEActionType::text{title}}, background, Color::white()};
}

} // namespace

NVLNameDescriptionAlert::NVLNameDescriptionAlert(platform::graphics::Rect frame) : VLESheetAlert(frame) {
  commonInit();
}

std::unique_ptr<NVLNameDescriptionAlert>
NVLNameDescriptionAlert::make(std::optional<std::string> previousName,
                              std::optional<std::string> previousContent, const std::string& title,
                              const std::string& nameLabel, const std::string& contentLabel,
                              Completion completion) {
  auto alert = std::make_unique<NVLNameDescriptionAlert>(vle::sheetAlertHostRect());
  alert->previousName = std::move(previousName);
  alert->previousContent = std::move(previousContent);
  alert->completion = std::move(completion);
  alert->keyboardSetup();

  vle::VLESheet& sheet = *alert->view->sheet;
  sheet.configureSheet(alert.get(), 1);
  sheet.addElement(0, vle::VLEElement::Kind::title, std::nullopt, vle::titleDictionary(title));
  // The texts are read back from the alert because the parameters were moved from above. None
  // shows as an empty field.
  sheet.addElement(0, vle::VLEElement::Kind::editableTextfield, std::nullopt,
                   vle::simpleDictContent(nameLabel, alert->previousName.value_or("")));
  sheet.addElement(0, vle::VLEElement::Kind::editableTextbox, kContentBoxHeight,
                   vle::simpleDictContent(contentLabel, alert->previousContent.value_or("")));
  alert->addPage(
      std::vector<vle::VLEActionWithColors>{nameDescriptionTextButton("Cancel", kNameDescriptionCancelColor),
                                            nameDescriptionTextButton("Save", kSaveColor)});
  sheet.redraw(0);
  return alert;
}

void NVLNameDescriptionAlert::VLESheetUserEdited(std::int64_t, std::int64_t, std::int64_t element,
                                                 std::optional<std::int64_t>,
                                                 const std::optional<vle::VLEValue>& value) {
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  // A missing or non-text value leaves the stored text as it was.
  if (text == nullptr) return;
  const std::string trimmed = platform::foundation::trimmingWhitespaceAndNewlines(*text);
  // Only the ends are trimmed: "  Rope  of Hemp \n" is stored as "Rope  of Hemp". An element that
  // is neither field matches no line here and is ignored.
  if (element == kNameElement) previousName = trimmed;
  if (element == kContentElement) previousContent = trimmed;
}

void NVLNameDescriptionAlert::VLESheetUserInteractedWith(std::int64_t, std::int64_t, std::int64_t element,
                                                         std::optional<std::int64_t> secondaryIndex) {
  endEditing(); // the field being edited reports its final text first
  // Element -1 stands for the button row, and the secondary index tells which button was pressed.
  if (element != -1 || !secondaryIndex) return;
  // After the dismissal only the parameter is read again, not a member, since the alert may be
  // gone by then.
  if (*secondaryIndex == kCancelButton) dismissView();
  if (*secondaryIndex == kNameDescriptionSaveButton) save();
}

void NVLNameDescriptionAlert::save() {
  // Trimmed again because the stored name may still be the caller's own value, which make keeps as
  // given. None, "" and "   " all count as blank.
  if (platform::foundation::trimmingWhitespaceAndNewlines(previousName.value_or("")).empty()) {
    add<quorin_alert::QuorinAlert>(
        kMissingNameTitle, kMissingNameMessage, quorin_alert::QuorinAlertType::message,
        quorin_alert::QuorinAlertShape::square, quorin_alert::QuorinAlertTheme::light, std::nullopt)
        .show();
    // The texts and the completion stay in place, so the user can fill in the name and press
    // "Save" again.
    return;
  }
  // Dismissing may end this alert's life, so the answer and its receiver are taken first.
  const Completion answer = completion;
  // A description that was never given is answered as an empty string, not as a missing one.
  const auto texts = std::make_pair(previousName.value_or(""), previousContent.value_or(""));
  dismissView();
  if (answer) answer(texts);
}

} // namespace velmora
