/*
 * Builds a one-page sheet with a title, a name field and a description box, and turns the sheet's
 * callbacks into one stored entry. A text edit replaces that entry as a whole, and a button press
 * ends the editing and then hands the entry to the completion. The button list and the press
 * handler depend on the same flag, so they must change together. The named form wraps the general
 * one and splits its answer into two texts.
 */
#include "app/ui/nvl_monster_trait_alert.h"

#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_sheet_modal.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using platform::graphics::Color;

// Elements count from 0 in the order make adds them: the title is 0, the name field 1 and the
// description box 2. Adding an element before these shifts the numbers.
constexpr std::int64_t kTraitNameElement = 1;
constexpr std::int64_t kTraitDescriptionElement = 2;
constexpr double kTraitDescriptionHeight = 200;

constexpr Color kTraitCancelColor = Color::fromRgb255(195, 62, 55);
constexpr Color kTraitMoveColor = Color::fromRgb255(51, 119, 204);
constexpr Color kTraitSaveColor = Color::fromRgb255(118, 156, 71);

vle::VLEActionWithColors traitButton(const char* title, Color background) {
  return {vle::VLEActionType{vle::VLEActionType::text{title}}, background, Color::white()};
}

} // namespace

NVLMonsterTraitAlert::NVLMonsterTraitAlert(platform::graphics::Rect frame) : VLESheetAlert(frame) {
  commonInit();
}

std::unique_ptr<NVLMonsterTraitAlert>
NVLMonsterTraitAlert::make(const std::optional<quorin::VLMonsterAttribute>& trait, Move move,
                           Completion completion) {
  auto alert = std::make_unique<NVLMonsterTraitAlert>(vle::sheetAlertHostRect());
  alert->trait = trait;
  // Both halves are needed: an entry without a callback, or a callback without an entry, gives the
  // two-button layout. This is read before the callback is moved from below, after which testing
  // it would tell nothing reliable.
  alert->isEditing = trait.has_value() && static_cast<bool>(move);
  alert->completion = std::move(completion);
  alert->move = std::move(move);
  alert->keyboardSetup();

  vle::VLESheet& sheet = *alert->view->sheet;
  sheet.configureSheet(alert.get(), 1);
  sheet.addElement(0, vle::VLEElement::Kind::title, std::nullopt, vle::titleDictionary("Custom Trait"));
  sheet.addElement(0, vle::VLEElement::Kind::editableTextfield, std::nullopt,
                   vle::simpleDictContent("Trait Name", trait ? trait->name() : ""));
  sheet.addElement(0, vle::VLEElement::Kind::editableTextbox, kTraitDescriptionHeight,
                   vle::simpleDictContent("Description", trait ? trait->description() : ""));
  // The position in this list is the index that VLESheetUserInteractedWith receives, so a button
  // inserted here must be matched there.
  std::vector<vle::VLEActionWithColors> buttons{traitButton("Cancel", kTraitCancelColor)};
  if (alert->isEditing) buttons.push_back(traitButton("Move", kTraitMoveColor));
  buttons.push_back(traitButton("Save", kTraitSaveColor));
  alert->addPage(buttons);
  sheet.redraw(0);
  return alert;
}

NVLMonsterTraitAlert& NVLMonsterTraitAlert::present(platform::ui::ViewController& parent,
                                                    const std::optional<std::string>& name,
                                                    const std::optional<std::string>& description,
                                                    NamedCompletion completion) {
  // With both texts none the preset stays none, so saving an untouched form yields no entry. An
  // empty string counts as given and does create one.
  std::optional<quorin::VLMonsterAttribute> preset;
  if (name || description) preset = quorin::VLMonsterAttribute(name.value_or(""), description.value_or(""));
  // No move callback is passed, so "Move" is not offered and "Save" is button 1.
  auto alert =
      make(preset, nullptr,
           [completion = std::move(completion)](const std::optional<quorin::VLMonsterAttribute>& entry) {
             if (!completion) return;
             // No entry and an entry with an empty name both come out as no name. An entry of ""
             // and "Breathes water." answers none and "Breathes water.".
             const std::string entered = entry ? entry->name() : "";
             completion(entered.empty() ? std::nullopt : std::optional(entered),
                        entry ? entry->description() : "");
           });
  return VLESheetAlert::present(std::move(alert), &parent);
}

void NVLMonsterTraitAlert::VLESheetUserEdited(std::int64_t sheet, std::int64_t, std::int64_t element,
                                              std::optional<std::int64_t>,
                                              const std::optional<vle::VLEValue>& value) {
  const auto* typed = value ? std::get_if<std::string>(&*value) : nullptr;
  const std::string text = typed != nullptr ? *typed : "ERR value not string";
  platform::foundation::log("NVLMonsterTraitAlert Edit : sheet " + std::to_string(sheet) + ", element " +
                            std::to_string(element) + ", value " + text);
  const std::string trimmed = platform::foundation::trimmingWhitespaceAndNewlines(text);
  // A new entry has no texts yet, so empty ones stand in. The first real edit of one field then
  // creates an entry whose other text is empty.
  const std::string name = trait ? trait->name() : "";
  const std::string description = trait ? trait->description() : "";
  // The sheet opens editing the name: leaving a field as it was is no edit.
  if (trimmed == (element == kTraitNameElement ? name : description)) return;
  // The other text is carried over from the stored entry, so editing one field does not lose an
  // earlier edit of the other.
  if (element == kTraitNameElement) trait = quorin::VLMonsterAttribute(trimmed, description);
  if (element == kTraitDescriptionElement) trait = quorin::VLMonsterAttribute(name, trimmed);
}

void NVLMonsterTraitAlert::VLESheetUserInteractedWith(std::int64_t, std::int64_t, std::int64_t element,
                                                      std::optional<std::int64_t> secondaryIndex) {
  endEditing(); // the field being edited reports its final text first
  // Element -1 stands for the button row, with the button's position in the secondary index. Any
  // other press only ends the editing.
  if (element != -1 || !secondaryIndex) return;
  // Closing may end this alert's life, so the answer, the move and the entry are taken first.
  const Completion answer = completion;
  const Move moved = move;
  const auto entry = trait;
  // With "Move" offered the order is Cancel 0, Move 1, Save 2; without it, Cancel 0, Save 1.
  const std::int64_t save = isEditing ? 2 : 1;
  if (*secondaryIndex == 0) return dismissView();
  if (isEditing && *secondaryIndex == 1) {
    platform::foundation::log("move");
    // The caller gets the edited entry before the move runs, so it moves the current texts. After
    // the dismissal only the local copies are used.
    if (answer) answer(entry);
    dismissView();
    if (moved) moved();
    return;
  }
  if (*secondaryIndex != save) return;
  dismissView();
  if (answer) answer(entry);
}

} // namespace velmora
