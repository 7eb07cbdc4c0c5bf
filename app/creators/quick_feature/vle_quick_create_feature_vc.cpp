/*
 * Shows a modal form for one leveled feature and keeps its answers in `tempName`, `tempLevel` and
 * `tempDescription`, which the sheet's edit and tap callbacks update. Tapping Save checks the
 * texts, then asks for the existing features, and the reply either refuses a taken name or stores
 * the feature, hands it to `editCompletion` and closes. The level picker's answer and the feature
 * list both arrive through `laterWhileAlive`, so they take effect only while the sheet still
 * exists. A refusal leaves the form open with its texts, and a flag shared by the closing paths
 * keeps `dismissCompletion` to one run per closing.
 */
#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"

#include "alert/quorin_alert.h"
#include "app/ui/screen.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/writers/feature_writer.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"
#include "platform/graphics/color.h"
#include "platform/ui/presentation.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"
#include "sheets/vle_editable_textfield.h"
#include "sheets/vle_element.h"
#include "sheets/vle_keys.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

using platform::graphics::Color;
using quorin::DnDFeatureType;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;
using vle::VLEContent;
using vle::VLEElement;
using vle::VLEKeys;

namespace {

// These values are positions: they must follow the order of the `addElement` calls in
// `configureSheet`, because edits, taps and `update` all address an element by its index. Swapping
// two elements there without changing this list would put typed text in the wrong field.
enum Element : std::int64_t { titleElement, nameElement, levelElement, descriptionElement };
// Taps on the page's action buttons arrive with this value in place of an element index; the
// secondary index then tells which button it was.
constexpr std::int64_t kActionRow = -1;
constexpr std::int64_t kSaveButton = 1;
// The level row has two buttons: index 0 is the "Level" caption, which does nothing when tapped,
// and index 1 shows the number and opens the picker.
constexpr std::int64_t kLevelValueButton = 1;
constexpr std::int64_t kHighestLevel = 20;

constexpr Color kPlatformLightGrey(2.0 / 3, 2.0 / 3, 2.0 / 3);
constexpr Color kCreateFeatureSaveGreen(0.4627450980392157, 0.611764705882353, 0.2784313725490196, 1);

struct Refusal {
  const char* title;
  const char* subtitle;
};
constexpr Refusal kNoName{"No Name", "Please enter a non-empty value for the name of this feature."};
constexpr Refusal kNoDescription{"No Description",
                                 "Please enter a non-empty value for the description of this feature."};
constexpr Refusal kDuplicate{"Duplicate",
                             "Please enter a unique value for the name of this feature. A feature "
                             "with this name already exists in your compendium."};

std::string key(VLEKeys::Case name) {
  return std::string(VLEKeys(name).rawValue());
}

// Row `i` holds level `i + 1`: row 0 is "1" and row 19 is "20". The list is built on the first
// call and lives as long as the program, so the returned reference stays valid.
const std::vector<std::string>& levelTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> built;
    for (std::int64_t level = 1; level <= kHighestLevel; ++level)
      built.push_back(std::to_string(level));
    return built;
  }();
  return texts;
}

// The writer trims the name before storing it, so a name that trims to nothing (line breaks
// included) would be stored empty.
bool isMissingName(const std::string& name) {
  return platform::foundation::trimmingWhitespaceAndNewlines(name).empty();
}

// The result is compared with a container's `normalizedName()`, so both sides must be prepared
// alike. With "Shadow Step" stored, "  shadow step " and "SHADOW STEP" match it, while "Shadow
// Steps" does not. NFC makes an accented letter equal whether it was entered as one code point or
// as a letter plus a combining mark.
std::string duplicateKey(const std::string& name) {
  return platform::foundation::nfc(quorin::preparedForMatch(name, quorin::MatchRule::trimmed));
}

} // namespace

// The sheet must already be owned by a `shared_ptr`, since `shared_from_this` throws otherwise.
void VLEQuickCreateFeatureVC::presentOn(platform::ui::ViewController& presenter) {
  setModalPresentationStyle(platform::ui::ModalPresentationStyle::pageSheet);
  if (auto* sheetPresentation = sheetPresentationController())
    sheetPresentation->setDetents({platform::ui::SheetDetent::large});
  presenter.present(shared_from_this(), true);
  configureSheet();
}

void VLEQuickCreateFeatureVC::configureSheet() {
  VLESheetVC::configureSheet(this, 1);
  addElement(0, VLEElement::Kind::title, std::nullopt, {{key(VLEKeys::title), std::string("Quick Feature")}});
  addElement(0, VLEElement::Kind::editableTextfield, std::nullopt,
             {{key(VLEKeys::title), std::string("Name")}});
  addElement(0, VLEElement::simpleButtons(2), std::nullopt, levelElementContent());
  addElement(0, VLEElement::Kind::editableTextbox, std::nullopt,
             {{key(VLEKeys::title), std::string("Description")}});
  // The order sets the indexes reported on a tap: Cancel is 0 and Save is 1, which `kSaveButton`
  // relies on.
  sheet->addPage(std::vector<vle::VLEActionWithColors>{
      {vle::VLEActionType{vle::VLEActionType::text{"Cancel"}}, kPlatformLightGrey, Color::white()},
      {vle::VLEActionType{vle::VLEActionType::text{"Save"}}, kCreateFeatureSaveGreen, Color::white()},
  });
  redraw();
}

VLEContent VLEQuickCreateFeatureVC::levelElementContent() {
  return {{key(VLEKeys::leftTitle), std::string("Level")},
          {key(VLEKeys::rightTitle), std::to_string(tempLevel)},
          {key(VLEKeys::leftHeavyButtons), true}};
}

void VLEQuickCreateFeatureVC::VLESheetUserEdited(std::int64_t /*sheet*/, std::int64_t /*section*/,
                                                 std::int64_t element,
                                                 std::optional<std::int64_t> /*secondaryIndex*/,
                                                 const std::optional<vle::VLEValue>& value) {
  // A missing value or one that is not a string gives a null pointer, so the answers typed so far
  // stay as they are.
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  if (text == nullptr) return;
  if (element == nameElement) tempName = *text;
  if (element == descriptionElement) tempDescription = *text;
}

void VLEQuickCreateFeatureVC::VLESheetUserInteractedWith(std::int64_t /*sheet*/, std::int64_t /*section*/,
                                                         std::int64_t element,
                                                         std::optional<std::int64_t> secondaryIndex) {
  // An empty optional equals no number, so an action that comes without an index falls through to
  // the closing branch, just like Cancel.
  if (element == levelElement && secondaryIndex == kLevelValueButton) {
    showLevelPicker();
  } else if (element == kActionRow && secondaryIndex == kSaveButton) {
    save();
  } else if (element == kActionRow) {
    close();
  }
}

void VLEQuickCreateFeatureVC::showLevelPicker() {
  sheet->endEditing();
  auto& alert = view()->add<QuorinAlert>(
      "Level", "What level is this feature?",
      [this, owner = weak_from_this()](const std::vector<std::int64_t>& rows) {
        laterWhileAlive(owner, [this, rows] { applyPickedRows(rows); });
      },
      QuorinAlertType::picker, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert.performDismissActions = true;
  alert.setPicker(std::vector<std::vector<std::string>>{levelTexts()}, std::nullopt);
  // The form with a completion also gives the body its button area; without it the button
  // would have no room and the picker no way to close but a tap beside it.
  alert.setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  alert.dismissOnButtonPressed = true;
  // Preselects the current level by row, one less than the level: level 5 selects row 4.
  alert.setPicker(std::vector<std::int64_t>{tempLevel - 1});
  alert.showUsing(this);
}

// The picker has one column, so an answer with any other number of rows is ignored and the level
// stays unchanged.
void VLEQuickCreateFeatureVC::applyPickedRows(const std::vector<std::int64_t>& rows) {
  if (rows.size() != 1) return;
  const auto& texts = levelTexts();
  // The range is tested before the cast to an unsigned index. Row 4 reads "5" and gives level 5;
  // row 20 or a negative row gives no value, and the level becomes 1.
  const bool known = rows.front() >= 0 && rows.front() < std::ssize(texts);
  const auto level = known ? platform::foundation::parseInteger(texts[static_cast<std::size_t>(rows.front())])
                           : std::nullopt;
  tempLevel = level.value_or(1);
  // The reload shows each element from its content, which holds no description until it is given
  // one: the text typed so far goes with it.
  update(0, VLEContent{{key(VLEKeys::content), tempDescription}}, descriptionElement, false, false);
  update(0, levelElementContent(), levelElement, false, true);
}

// The loader started here is stopped on each outcome, by `refuse` or by `saveUnlessDuplicate`. The
// name is checked first, so a form with both texts blank reports only the name.
void VLEQuickCreateFeatureVC::save() {
  sheet->startLoader();
  if (isMissingName(tempName)) return refuse(kNoName.title, kNoName.subtitle);
  if (quorin::isBlank(tempDescription)) return refuse(kNoDescription.title, kNoDescription.subtitle);
  UVLFeatureContainer::getAllFeatures(false,
                                      [this, owner = weak_from_this()](const UVLFeatureContainerList& all) {
                                        laterWhileAlive(owner, [this, all] { saveUnlessDuplicate(all); });
                                      });
}

void VLEQuickCreateFeatureVC::saveUnlessDuplicate(const UVLFeatureContainerList& containers) {
  const std::string wanted = duplicateKey(tempName);
  // Null entries in the list are skipped rather than dereferenced.
  const bool taken = std::ranges::any_of(containers, [&wanted](const auto& container) {
    return container && container->normalizedName() == wanted;
  });
  if (taken) return refuse(kDuplicate.title, kDuplicate.subtitle);

  const FeatureValues values{tempName,
                             tempDescription,
                             std::string(DnDFeatureType(DnDFeatureType::leveledFeature).rawValue()),
                             tempLevel,
                             nullptr,
                             std::nullopt,
                             FeatureEffectBlock{}};
  const auto stored = mastermind(nullptr, values);
  sheet->stopLoader();
  // The new feature is handed over before `close()`, so the presenter receives it before
  // `dismissCompletion` runs.
  if (stored && editCompletion) {
    editCompletion(std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, true, *stored,
                                                         std::nullopt, std::nullopt));
  }
  close();
}

void VLEQuickCreateFeatureVC::refuse(const std::string& title, const std::string& subtitle) {
  auto& alert = view()->add<QuorinAlert>(title, subtitle, QuorinAlertType::message, QuorinAlertShape::square,
                                         QuorinAlertTheme::light, std::nullopt);
  alert.showUsing(this);
  sheet->stopLoader();
}

// The completion runs before the dismissal starts; when `viewWillDisappear` follows, the flag
// stops a second run.
void VLEQuickCreateFeatureVC::close() {
  runDismissCompletionOnce();
  dismiss(true);
}

void VLEQuickCreateFeatureVC::runDismissCompletionOnce() {
  if (dismissCompletionRan_) return;
  // Set before the call, so a completion that itself closes the sheet cannot run again.
  dismissCompletionRan_ = true;
  if (dismissCompletion) dismissCompletion();
}

void VLEQuickCreateFeatureVC::viewDidAppear(bool animated) {
  VLESheetVC::viewDidAppear(animated);
  // On screen again: the next close is a close of its own.
  dismissCompletionRan_ = false;
  // The name is typed first: the keyboard is on it as the form opens.
  if (auto* name = platform::ui::findSubview<vle::VLEEditableTextfield>(*sheet))
    name->textfield->becomeFirstResponder();
}

void VLEQuickCreateFeatureVC::viewWillDisappear(bool animated) {
  VLESheetVC::viewWillDisappear(animated);
  // Covers a swipe down or a dismissal by the presenter, neither of which passes through
  // `close()`.
  runDismissCompletionOnce();
}

} // namespace velmora
