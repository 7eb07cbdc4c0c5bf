#include "app/character_editor/vlo_campaign_character_vc.h"

#include "alert/quorin_alert.h"
#include "app/character_editor/character_editor_scenes.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/stored/content_flag_records.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_monster.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pane_constraint_options.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;
using vlo::VLOPageButton;

constexpr Color kCharacterDarkGrey = Color::fromRgb255(53, 65, 71);

CreatorKind characterEditorKind() {
  CreatorKind kind;
  kind.creationName = "character";
  kind.creationColor = VLOCampaignCharacterVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::defaultCharacter;
  return kind;
}

const platform::graphics::Image& characterCancelIcon() {
  static const platform::graphics::Image icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  return icon;
}

template <class Pane>
vlo::VLOPaneRequest characterPadded(std::unique_ptr<Pane> pane) {
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

std::string characterJoined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : separator) + part;
  return text;
}

std::string numberOrNone(const std::optional<std::int64_t>& number) {
  return number ? std::to_string(*number) : "None";
}

bool isBlank(const std::string& text) {
  return platform::foundation::trimmingWhitespaceAndNewlines(text).empty();
}

/// The pages with a text field, each with the working text it edits.
struct CharacterTextPage {
  NCCPages::Case page;
  std::string CampaignCharacterValues::*field;
};

/// The pages with a number field and the working number each edits.
struct CharacterNumberPage {
  NCCPages::Case page;
  std::optional<std::int64_t> CampaignCharacterValues::*field;
};
constexpr std::array<CharacterNumberPage, 4> characterNumberPages{{
    {NCCPages::initiativeBonus, &CampaignCharacterValues::initiative},
    {NCCPages::ac, &CampaignCharacterValues::ac},
    {NCCPages::hp, &CampaignCharacterValues::hp},
    {NCCPages::passivePerception, &CampaignCharacterValues::passivePerception},
}};

/// The page buttons; the review's Save and the notes' Clear and Paste come from the frame.
std::vector<std::string> characterPageButtons(NCCPages page) {
  switch (page.value()) {
  case NCCPages::name:
    return {"Quick Create", "Template"};
  case NCCPages::classes:
  case NCCPages::equipment:
  case NCCPages::spells:
  case NCCPages::characterActions:
    return {"Reset", "Add"};
  case NCCPages::stats:
  case NCCPages::spellSlots:
    return {"Reset"};
  case NCCPages::image:
    return {"Library", "Camera"};
  case NCCPages::initiativeBonus:
  case NCCPages::ac:
  case NCCPages::hp:
  case NCCPages::passivePerception:
  case NCCPages::inspiration:
  case NCCPages::race:
  case NCCPages::subrace:
  case NCCPages::background:
  case NCCPages::savingThrows:
  case NCCPages::skills:
  case NCCPages::alignment:
  case NCCPages::playerName:
  case NCCPages::additionalNotes:
  case NCCPages::color:
  case NCCPages::icon:
  case NCCPages::review:
    return {};
  }
  platform::foundation::unreachable("a character page without buttons");
}

} // namespace

VLOCampaignCharacterVC::VLOCampaignCharacterVC() : CreatorScreenOf(characterEditorKind()) {
  setRestorationIdentifier(std::string(scene::campaignCharacter.name));
}

platform::graphics::Image characterPicturePlaceholder() {
  // The camera is drawn black; on the dark page it would not be seen.
  const platform::graphics::Image camera = quorin::ZiVUzeri(quorin::ZiVUzeri::camera).icon();
  return screen_colors::isDark() ? camera.tinted(platform::graphics::Color::white()) : camera;
}

void VLOCampaignCharacterVC::receive(CampaignCharacter* edited, Campaign* fromCampaign, Session* fromSession,
                                     bool fromCampaignMenu) {
  previous = edited;
  campaign = fromCampaign;
  session = fromSession;
  arrivedFromCampaign = fromCampaignMenu;
}

// Pages and panes.

std::vector<CreatorPage> VLOCampaignCharacterVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const NCCPages page : NCCPages::pages()) {
    CreatorPage row = pageRow(page);
    row.light = page == NCCPages::stats || page == NCCPages::color;
    row.buttons = characterPageButtons(page);
    row.pressed = [this, page](VLOPageButton type) { VLOPagesButtonPressed(page.index(), type); };
    switch (page.value()) {
    case NCCPages::name:
    case NCCPages::race:
    case NCCPages::background:
    case NCCPages::playerName: {
      static constexpr std::array<CharacterTextPage, 4> kTexts{{
          {NCCPages::name, &CampaignCharacterValues::name},
          {NCCPages::race, &CampaignCharacterValues::race},
          {NCCPages::background, &CampaignCharacterValues::background},
          {NCCPages::playerName, &CampaignCharacterValues::playerName},
      }};
      row.text = &(values.*std::ranges::find(kTexts, page.value(), &CharacterTextPage::page)->field);
      row.restorationField = row.key;
      break;
    }
    case NCCPages::subrace:
      editsText(row, subraceText, row.key);
      break;
    case NCCPages::additionalNotes:
      editsText(row, values.additionalNotes, row.key);
      break;
    case NCCPages::review:
      break;
    case NCCPages::initiativeBonus:
    case NCCPages::ac:
    case NCCPages::hp:
    case NCCPages::passivePerception:
    case NCCPages::inspiration:
    case NCCPages::classes:
    case NCCPages::stats:
    case NCCPages::savingThrows:
    case NCCPages::skills:
    case NCCPages::alignment:
    case NCCPages::equipment:
    case NCCPages::spells:
    case NCCPages::spellSlots:
    case NCCPages::characterActions:
    case NCCPages::image:
    case NCCPages::color:
    case NCCPages::icon:
      row.makePane = [this, page] { return makePane(page); };
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

vlo::VLOPaneRequest VLOCampaignCharacterVC::makePane(NCCPages page) {
  const auto toggles = [this](const std::vector<std::string>& names) {
    return creatorToggleButtonsPane(names, kCreationColor.lightened(50), this);
  };
  switch (page.value()) {
  case NCCPages::initiativeBonus:
  case NCCPages::ac:
  case NCCPages::hp:
  case NCCPages::passivePerception: {
    auto pane = std::make_unique<vlo::VLONumberFieldPane>();
    if (page == NCCPages::initiativeBonus) pane->setNumberPad(false, true);
    pane->delegate = this;
    return characterPadded(std::move(pane));
  }
  case NCCPages::inspiration:
  case NCCPages::alignment: {
    auto pane = std::make_unique<vlo::VLOPickerPane>();
    pane->delegate = this;
    pane->setUpPicker();
    return characterPadded(std::move(pane));
  }
  case NCCPages::classes:
  case NCCPages::equipment:
  case NCCPages::spells:
  case NCCPages::spellSlots:
  case NCCPages::characterActions: {
    auto pane = std::make_unique<vlo::VLOListPane>(
        screen_colors::isDark() ? kCharacterDarkGrey : kCreationColor, false);
    pane->delegate = this;
    return characterPadded(std::move(pane));
  }
  case NCCPages::stats: {
    auto pane = std::make_unique<vlo::VLOStatPane>();
    pane->delegate = this;
    pane->setUpFor(vlo::VLOStatsType::custom);
    pane->update(kCreationColor);
    return characterPadded(std::move(pane));
  }
  case NCCPages::savingThrows: {
    std::vector<std::string> names;
    for (const quorin::DnDStats stat : quorin::DnDStats::constants::all())
      names.push_back(stat.proper());
    return toggles(names);
  }
  case NCCPages::skills:
    return toggles(quorin::DnDSkills::constants::allNames());
  case NCCPages::image: {
    auto pane = std::make_unique<vlo::VLOImageButtonPane>();
    pane->set(characterPicturePlaceholder());
    pane->delegate = this;
    return characterPadded(std::move(pane));
  }
  case NCCPages::color: {
    auto pane = std::make_unique<vlo::VLOColorPickerPane>();
    pane->delegate = this;
    return characterPadded(std::move(pane));
  }
  case NCCPages::icon: {
    auto pane = std::make_unique<vlo::VLOIconPickerPane>();
    pane->delegate = this;
    return characterPadded(std::move(pane));
  }
  case NCCPages::name:
  case NCCPages::race:
  case NCCPages::subrace:
  case NCCPages::background:
  case NCCPages::playerName:
  case NCCPages::additionalNotes:
  case NCCPages::review:
    return {std::nullopt, nullptr};
  }
  platform::foundation::unreachable("a character page without a pane");
}

std::optional<std::int64_t> VLOCampaignCharacterVC::visiblePageIndex(NCCPages page) const {
  return visibleIndex(std::string(page.rawValue()));
}

template <class Pane>
Pane* VLOCampaignCharacterVC::paneOf(NCCPages page) const {
  vlo::VLOPage* built = vloPages != nullptr ? vloPages->getPageAt(page.index()) : nullptr;
  return built != nullptr ? platform::ui::findSubview<Pane>(*built) : nullptr;
}

template vlo::VLOListPane* VLOCampaignCharacterVC::paneOf<vlo::VLOListPane>(NCCPages) const;
template vlo::VLOStatPane* VLOCampaignCharacterVC::paneOf<vlo::VLOStatPane>(NCCPages) const;
template vlo::VLONumberFieldPane* VLOCampaignCharacterVC::paneOf<vlo::VLONumberFieldPane>(NCCPages) const;
template vlo::VLOReviewPane* VLOCampaignCharacterVC::paneOf<vlo::VLOReviewPane>(NCCPages) const;
template vlo::VLOImageButtonPane* VLOCampaignCharacterVC::paneOf<vlo::VLOImageButtonPane>(NCCPages) const;
template vlo::VLOPickerPane* VLOCampaignCharacterVC::paneOf<vlo::VLOPickerPane>(NCCPages) const;
template vlo::VLOWrappingListPane* VLOCampaignCharacterVC::paneOf<vlo::VLOWrappingListPane>(NCCPages) const;

std::optional<quorin::DnDAlignment> VLOCampaignCharacterVC::alignment() const {
  return quorin::DnDAlignment::actions{}.getAlignmentFrom(values.alignment.value_or(""));
}

void VLOCampaignCharacterVC::refreshListPage(NCCPages page, bool updatingReview) {
  reloadListPane(std::string(page.rawValue()), updatingReview);
}

// Filling the panes from the working values.

void VLOCampaignCharacterVC::fillOwnPanes() {
  for (const CharacterNumberPage& numbered : characterNumberPages)
    if (auto* pane = paneOf<vlo::VLONumberFieldPane>(numbered.page))
      pane->setIntValue(values.*numbered.field);
  if (auto* pane = paneOf<vlo::VLOPickerPane>(NCCPages::inspiration))
    pane->picker->selectRow(values.inspiration ? 1 : 0, 0, false);
  if (auto* pane = paneOf<vlo::VLOPickerPane>(NCCPages::alignment))
    pane->picker->selectRow(alignment().value_or(quorin::DnDAlignment::allCases().front()).index(), 0, false);
  for (const NCCPages list : {NCCPages::classes, NCCPages::spellSlots, NCCPages::spells, NCCPages::equipment,
                              NCCPages::characterActions})
    if (auto* pane = paneOf<vlo::VLOListPane>(list)) pane->refreshList();
  if (auto* stats = paneOf<vlo::VLOStatPane>(NCCPages::stats))
    stats->update(vlo::VLOStatsType::custom,
                  std::vector<std::int64_t>(values.stats.begin(), values.stats.end()));
  restoreToggles(NCCPages::skills);
  restoreToggles(NCCPages::savingThrows);
  if (auto* image = paneOf<vlo::VLOImageButtonPane>(NCCPages::image))
    if (tempCharacterImage) image->set(tempCharacterImage);
  if (auto* colors = paneOf<vlo::VLOColorPickerPane>(NCCPages::color)) colors->setActive(values.colorIndex);
  // An index no icon has shows the first icon, and is stored back as it was unless one is picked.
  const bool hasIcon = quorin::ZiVUzeri::actions{}.getIconFromClassIndex(values.iconIndex).has_value();
  if (auto* icons = paneOf<vlo::VLOIconPickerPane>(NCCPages::icon))
    icons->setActive(hasIcon ? values.iconIndex : 0);
}

void VLOCampaignCharacterVC::restoreToggles(NCCPages page) {
  auto* pane = paneOf<vlo::VLOWrappingListPane>(page);
  if (pane == nullptr) return;
  auto& buttons = *pane->wrappingList;
  buttons.toggleAll(false);
  const auto positionIn = [](const auto& all, const auto& item) {
    return std::distance(all.begin(), std::ranges::find(all, item));
  };
  if (page == NCCPages::skills)
    for (const quorin::DnDSkills skill : values.skills.value_or(std::vector<quorin::DnDSkills>{}))
      buttons.toggle(positionIn(quorin::DnDSkills::constants::all(), skill), true);
  if (page == NCCPages::savingThrows)
    for (const quorin::DnDStats stat : values.savingThrows)
      buttons.toggle(positionIn(quorin::DnDStats::constants::all(), stat), true);
}

// The review.

std::string VLOCampaignCharacterVC::multiclassesText() const {
  if (values.classes.empty()) return "None";
  std::vector<std::string> lines;
  for (const CampaignCharacterClassEntry& entry : values.classes)
    lines.push_back((entry.subclass ? *entry.subclass + " " : "") + entry.name + " " +
                    std::to_string(entry.level));
  return characterJoined(lines, "\r\n");
}

std::string VLOCampaignCharacterVC::statsText() const {
  static constexpr std::array<const char*, 6> kCodes{"STR", "DEX", "CON", "INT", "WIS", "CHR"};
  std::array<std::string, 2> lines;
  for (std::size_t index = 0; index < kCodes.size(); ++index) {
    const std::int64_t score = values.stats[index];
    const auto modifier = static_cast<std::int64_t>(std::floor((static_cast<double>(score) - 10) / 2));
    std::string& line = lines[index / 3];
    line += (line.empty() ? "" : "  ") + std::string(kCodes[index]) + " " + std::to_string(score) + " (" +
            std::to_string(modifier) + ")";
  }
  return lines[0] + "\r\n" + lines[1];
}

void VLOCampaignCharacterVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  const quorin::ZiVUzeri icon = quorin::ZiVUzeri::actions{}
                                    .getIconFromClassIndex(values.iconIndex)
                                    .value_or(quorin::ZiVUzeri::defaultCharacter);
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(values.name, "None"),
                   values.playerName.empty() ? "New Character" : "Played by " + values.playerName, "",
                   std::vector{icon.icon()});
  const Color color = quorin::DuDIvozar::actions{}.colorFrom(values.colorIndex);
  pane.card->set(color, color.darkened(30));
  pane.delegate = this;
}

std::pair<std::vector<std::string>, std::vector<std::string>> VLOCampaignCharacterVC::reviewRows() {
  const auto noneWhenBlank = [](const std::string& text) { return isBlank(text) ? "None" : text; };
  std::vector<std::string> skills;
  for (const quorin::DnDSkills skill : values.skills.value_or(std::vector<quorin::DnDSkills>{}))
    skills.push_back(skill.proper());
  std::vector<std::string> savingThrows;
  for (const quorin::DnDStats stat : values.savingThrows)
    savingThrows.push_back(stat.proper());
  std::vector<std::string> spellNames;
  for (const UVLSpell& spell : values.spells)
    spellNames.push_back(spell.name());
  const auto slotLines = [](const CharacterSlotCounts& expended, const CharacterSlotCounts& total) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < expended.size() && index < total.size(); ++index)
      lines.push_back("Level " + std::to_string(index + 1) + " : " + std::to_string(expended[index]) + " / " +
                      std::to_string(total[index]));
    return characterJoined(lines, "\r\n");
  };
  std::vector<std::string> equipmentNames;
  for (const UVLEquipment& item : values.equipment)
    equipmentNames.push_back(item.name());
  std::vector<std::string> actionTexts;
  for (const quorin::VLMonsterAction& action : values.actions)
    actionTexts.push_back(action.cleanReadable());
  std::string race = noneWhenBlank(values.race);
  if (!subraceText.empty()) race = (values.race.empty() ? "❌ No Race" : race) + " - " + subraceText;

  std::vector<std::string> content = {
      statsText(),
      numberOrNone(values.initiative),
      numberOrNone(values.ac),
      numberOrNone(values.hp),
      numberOrNone(values.passivePerception),
      values.inspiration ? "⭐️ Currently does HAVE Inspiration" : "Currently does NOT HAVE Inspiration",
      multiclassesText(),
      race,
      noneWhenBlank(values.background),
      noneWhenBlank(characterJoined(savingThrows, ", ")),
      noneWhenBlank(characterJoined(skills, ", ")),
      alignment() ? alignment()->proper() : noneWhenBlank(values.alignment.value_or("")),
      tempCharacterImage ? "Press to view character image" : "No character image",
      noneWhenBlank(values.additionalNotes),
      characterJoined(spellNames, ", ") + "\r\n\r\nLong Rest Slots \r\n" +
          slotLines(values.longRestSlots, values.longRestTotals) + "\r\n\r\nShort Rest Slots\r\n" +
          slotLines(values.shortRestSlots, values.shortRestTotals),
      characterJoined(equipmentNames, ", "),
      characterJoined(actionTexts, "\r\n\r\n"),
  };
  return {NCCPages::reviewTitles(), std::move(content)};
}

// Entry on the value pages.

void VLOCampaignCharacterVC::VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane,
                                                             std::optional<double> value) {
  const auto numbered = std::ranges::find_if(characterNumberPages, [&pane](const CharacterNumberPage& row) {
    return pane.tag() == NCCPages(row.page).index();
  });
  if (numbered == characterNumberPages.end() || refusedAsNoNumber(pane, value)) return;
  // Stored numbers are 16 bits wide: an entry beyond them is refused, never wrapped.
  if (value &&
      refusedAsOutOfRange(std::trunc(*value),
                          {NCCPages(numbered->page).title(), -kMostStoredNumber, kMostStoredNumber}, true)) {
    pane.setIntValue(values.*numbered->field);
    return;
  }
  // An emptied field clears the number: the value is no longer entered.
  values.*numbered->field =
      value ? std::optional<std::int64_t>(static_cast<std::int64_t>(std::trunc(*value))) : std::nullopt;
  updateReviewPage();
}

std::int64_t VLOCampaignCharacterVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  if (pane.tag() == NCCPages(NCCPages::inspiration).index()) return 2;
  if (pane.tag() == NCCPages(NCCPages::alignment).index())
    return std::ssize(quorin::DnDAlignment::allCases());
  return 0;
}

std::optional<std::string> VLOCampaignCharacterVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                         std::int64_t row) {
  if (pane.tag() == NCCPages(NCCPages::inspiration).index()) return row == 1 ? "Yes" : "No";
  const auto& alignments = quorin::DnDAlignment::allCases();
  if (pane.tag() == NCCPages(NCCPages::alignment).index() && row >= 0 && row < std::ssize(alignments))
    return alignments[static_cast<std::size_t>(row)].proper();
  return "";
}

void VLOCampaignCharacterVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The report of the picker's own build is no choice of the user's.
  if (!takesPaneReports()) return;
  platform::foundation::log("index: " + std::to_string(row));
  if (pane.tag() == NCCPages(NCCPages::inspiration).index()) {
    if (values.inspiration == (row == 1)) return;
    values.inspiration = row == 1;
    return updateReviewPage();
  }
  const auto& alignments = quorin::DnDAlignment::allCases();
  if (pane.tag() != NCCPages(NCCPages::alignment).index() || row < 0 || row >= std::ssize(alignments)) return;
  const quorin::DnDAlignment chosen = alignments[static_cast<std::size_t>(row)];
  if (chosen == alignment()) return;
  values.alignment = chosen.proper();
  updateReviewPage();
}

std::optional<Color> VLOCampaignCharacterVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double VLOCampaignCharacterVC::VLOPickerPaneFontSize(vlo::VLOPickerPane&) {
  return 20;
}

void VLOCampaignCharacterVC::VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) {
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  const auto flip = [](auto& list, auto item) {
    if (std::ranges::find(list, item) != list.end()) {
      std::erase(list, item);
    } else {
      list.push_back(item);
    }
  };
  if (pane.tag() == NCCPages(NCCPages::skills).index() && at < quorin::DnDSkills::constants::all().size()) {
    if (!values.skills) values.skills.emplace();
    flip(*values.skills, quorin::DnDSkills::constants::all()[at]);
  } else if (pane.tag() == NCCPages(NCCPages::savingThrows).index() &&
             at < quorin::DnDStats::constants::all().size()) {
    flip(values.savingThrows, quorin::DnDStats::constants::all()[at]);
  } else {
    return;
  }
  updateReviewPage();
}

void VLOCampaignCharacterVC::VLOColorPickerPaneSelected(vlo::VLOColorPickerPane&, std::int64_t index) {
  values.colorIndex = index;
  updateReviewPage();
}

void VLOCampaignCharacterVC::VLOIconPickerPaneSelected(std::int64_t index) {
  values.iconIndex = index;
  updateReviewPage();
}

// The scores.

void VLOCampaignCharacterVC::VLOStatPaneStatsChanged(vlo::VLOStatPane& pane) {
  const std::vector<std::int64_t> scores = pane.getStats();
  for (std::size_t index = 0; index < values.stats.size() && index < scores.size(); ++index)
    values.stats[index] = scores[index];
  updateReviewPage();
}

void VLOCampaignCharacterVC::VLOStatsCustomEditRequest(vlo::VLOStatPane& pane, std::int64_t index) {
  if (pane.tag() == NCCPages(NCCPages::stats).index()) editScore(index);
}

void VLOCampaignCharacterVC::editScore(std::int64_t index) {
  const auto& abilities = quorin::DnDStats::constants::all();
  if (index < 0 || index >= std::ssize(abilities)) return;
  const std::string ability = abilities[static_cast<std::size_t>(index)].proper();
  const std::int64_t current = values.stats[static_cast<std::size_t>(index)];
  auto& alert = makeAlert<QuorinAlert>(ability, "What is this character's " + ability + " ability score?",
                                       QuorinAlertType::textfield, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  alert.setTextFieldEntryToNumbers();
  alert.setTextfieldPreviousNum(current == 0 ? std::nullopt : std::optional(current));
  alert.setTextfieldNumCompletion(refusingNoWholeNumber(
      alert, {ability + " score", -kMostStoredNumber, kMostStoredNumber},
      [self = weak_from_this(), this, index](std::optional<std::int64_t> score) {
        laterWhileAlive(self, [this, index, score] {
          values.stats[static_cast<std::size_t>(index)] = score.value_or(0);
          if (auto* stats = paneOf<vlo::VLOStatPane>(NCCPages::stats))
            stats->update(vlo::VLOStatsType::custom,
                          std::vector<std::int64_t>(values.stats.begin(), values.stats.end()));
          updateReviewPage();
        });
      }));
  if (index == std::ssize(abilities) - 1) {
    alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {characterCancelIcon()});
  } else {
    alert.setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Next"}, {characterCancelIcon()},
                    [self = weak_from_this(), this, index](QuorinAlertButton button) {
                      if (button != QuorinAlertButton::singleTextRightIconText) return;
                      laterWhileAlive(self, [this, index] { editScore(index + 1); });
                    });
  }
  alert.performDismissActions = true;
  alert.showUsing(navigationController());
  alert.startEditing();
}

// The page buttons.

void VLOCampaignCharacterVC::VLOPagesButtonPressed(std::int64_t page, VLOPageButton type) {
  const auto& all = NCCPages::pages();
  if (page < 0 || page >= std::ssize(all)) return;
  const NCCPages shown = all[static_cast<std::size_t>(page)];
  const bool left = type == VLOPageButton::doubleTextLeft;
  const bool right = type == VLOPageButton::doubleTextRight;
  switch (shown.value()) {
  case NCCPages::name:
    if (left) return quickCreate();
    if (right) return startFromMonster();
    return;
  case NCCPages::stats:
    return confirmResetStats();
  case NCCPages::spellSlots:
    return confirmResetSlots();
  case NCCPages::image:
    if (left) return pickImageFrom(platform::services::ImagePickerSource::photoLibrary);
    if (right) return pickImageFrom(platform::services::ImagePickerSource::camera);
    return;
  case NCCPages::classes:
    if (right) return addClass();
    if (left && !values.classes.empty()) return confirmRemoveAll(shown);
    return;
  case NCCPages::spells:
    if (right) return chooseSpells();
    if (left) return confirmRemoveAll(shown);
    return;
  case NCCPages::equipment:
    if (right) return chooseEquipment();
    if (left) return confirmRemoveAll(shown);
    return;
  case NCCPages::characterActions:
    if (right) return addAction();
    if (left) return confirmRemoveAll(shown);
    return;
  case NCCPages::review:
  case NCCPages::additionalNotes:
    return CreatorScreenOf::VLOPagesButtonPressed(page, type);
  case NCCPages::initiativeBonus:
  case NCCPages::ac:
  case NCCPages::hp:
  case NCCPages::passivePerception:
  case NCCPages::inspiration:
  case NCCPages::race:
  case NCCPages::subrace:
  case NCCPages::background:
  case NCCPages::savingThrows:
  case NCCPages::skills:
  case NCCPages::alignment:
  case NCCPages::playerName:
  case NCCPages::color:
  case NCCPages::icon:
    return;
  }
}

void VLOCampaignCharacterVC::quickCreate() {
  if (values.name.empty()) {
    informCreator(navigationController(), "Name", "You at least need a name to quick create a character");
    return;
  }
  goToPage(std::string(NCCPages(NCCPages::review).rawValue()));
}

void VLOCampaignCharacterVC::startFromMonster() {
  UVLObjectList objects;
  for (const auto& monster : allMonsters())
    objects.push_back(monster->asObject());
  quorin::VLSearchAlert::present(
      VLSearchUVLObjectAlert::make(
          weak_from_this(), nullptr, objects,
          [self = weak_from_this(), this](const UVLObjectPtr& picked) {
            if (!picked || !picked->monster) return;
            laterWhileAlive(self, [this, monster = picked->monster] { applyMonster(*monster); });
          },
          true),
      navigationController());
}

void VLOCampaignCharacterVC::applyMonster(const UVLMonster& monster) {
  values.name = monster.name();
  const std::vector<std::int64_t> scores = monster.stats();
  for (std::size_t index = 0; index < values.stats.size() && index < scores.size(); ++index)
    values.stats[index] = scores[index];
  values.initiative =
      static_cast<std::int64_t>(std::floor((static_cast<double>(values.stats[1]) - 10) * 0.5));
  const CustomPMonster* stored = monster.isCustom ? monster.customMonster : nullptr;
  if (monster.isCustom)
    values.ac = stored != nullptr ? stored->ac() : 0;
  else
    values.ac = monster.monster ? monster.monster->object().ac() : 0;
  values.hp = monster.hitPoints();
  values.race = monster.race();
  values.skills = stored != nullptr ? toSkills(stored->skills()) : std::vector<quorin::DnDSkills>{};
  if (const auto alignments = monster.alignments(); alignments.size() == 1)
    values.alignment = alignments.front().proper();
  values.actions = monster.allActions();
  updatePanesFromFields();
}

void VLOCampaignCharacterVC::confirmResetStats() {
  askCreator(navigationController(), "Reset", "Would you like to reset your character's stats?", "No", "Yes",
             [this](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               platform::foundation::log("right");
               values.stats = {};
               if (auto* stats = paneOf<vlo::VLOStatPane>(NCCPages::stats)) stats->resetAllStats();
               updateReviewPage();
             });
}

void VLOCampaignCharacterVC::confirmRemoveAll(NCCPages page) {
  platform::foundation::log("reset");
  const auto message = [page]() -> std::string {
    if (page == NCCPages::spells) return "Are you sure you want to remove all spells?";
    if (page == NCCPages::characterActions) return "Are you sure you want to remove all actions?";
    if (page == NCCPages::equipment) return "Are you sure you want to remove all equipment?";
    return "Are you sure you want to remove all classes/subclasses?";
  };
  askCreator(navigationController(), "Reset", message(), "No", "Yes",
             [self = weak_from_this(), this, page](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this, page] {
                 platform::foundation::log("right");
                 if (page == NCCPages::spells) values.spells.clear();
                 if (page == NCCPages::characterActions) values.actions.clear();
                 if (page == NCCPages::equipment) values.equipment.clear();
                 if (page == NCCPages::classes) values.classes.clear();
                 refreshListPage(page, true);
               });
             });
}

void VLOCampaignCharacterVC::confirmResetSlots() {
  platform::foundation::log("reset");
  askCreator(navigationController(), "Reset", "Are you sure you want to reset this character's spell slots?",
             "No", "Yes", [self = weak_from_this(), this](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this] {
                 platform::foundation::log("right");
                 values.longRestSlots = CharacterSlotCounts(kCharacterSlotLevels, 0);
                 values.shortRestSlots = CharacterSlotCounts(kCharacterSlotLevels, 0);
                 refreshListPage(NCCPages::spellSlots, true);
               });
             });
}

// Leaving and saving.

void VLOCampaignCharacterVC::confirmLeave() {
  platform::foundation::log("back button");
  view()->endEditing();
  // Leaving an edited character saves it.
  if (previous != nullptr) return validateCreation();
  askCreator(navigationController(), "Exiting", "Are you sure you want to leave character creation?", "No",
             "Yes", [this](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               platform::foundation::log("right");
               later([this] { exitWithoutSaving(); });
             });
}

std::optional<CreatorProblem> VLOCampaignCharacterVC::problem() {
  // A name of blanks is still a name: only an empty one is refused.
  if (!values.name.empty()) return std::nullopt;
  return CreatorProblem{"Come on!", "Please give your character a name.",
                        std::string(NCCPages(NCCPages::name).rawValue())};
}

platform::foundation::Expected<platform::store::ManagedObject*> VLOCampaignCharacterVC::write() {
  // Left as opened, a character is not written: a write stores the editor's reading of what was
  // never entered (empty texts, zero scores and slots) in its place.
  if (previous != nullptr && subraceText == openedSubraceText_ && sameCharacterValues(values, opened_)) {
    platform::store::ManagedObject* unchanged = previous;
    return unchanged;
  }
  CampaignCharacterValues written = values;
  // An untouched subrace is stored as it was, an empty text included.
  if (subraceText != values.subrace.value_or(""))
    written.subrace = subraceText.empty() ? std::nullopt : std::optional(subraceText);
  CharacterLinks links;
  if (previous == nullptr)
    links = arrivedFromCampaign ? CharacterLinks{campaign, nullptr} : CharacterLinks{nullptr, session};
  auto stored = writeCampaignCharacter(writeTarget(), written, links);
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

// Editing a stored character.

void VLOCampaignCharacterVC::loadEdited() {
  values = characterValuesOf(*previous);
  subraceText = values.subrace.value_or("");
  opened_ = values;
  openedSubraceText_ = subraceText;
  tempCharacterImage = quorin::Quorin::actions{}.getImageFrom(values.picture);
}

} // namespace velmora
