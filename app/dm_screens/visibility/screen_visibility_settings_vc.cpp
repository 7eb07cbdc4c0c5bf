/*
 * Builds a fixed table once, in viewDidLoad: an empty row, the explanation, then one switch row
 * for each entry of switchKeys(). The position in that array ties the parts together: the switch
 * at position p sits in row p + 2, is held in switches[p] and is stored under switchKeys()[p].key.
 * A switch starts from its stored setting; a change goes through its valueChanged target to
 * switchToggled, which finds the position again and saves. Row heights are worked out apart from
 * the rows, from the row number, the table's height and the device's orientation.
 */
#include "app/dm_screens/visibility/screen_visibility_settings_vc.h"

#include "app/ui/dnd_segue.h"
#include "app/ui/screen_colors.h"
#include "framework/utility/quorin.h"
#include "platform/ui/application.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"

#include <algorithm>

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr double kVisibilitySettingsMargin = 20;
constexpr double kTextSize = 17;

// A row holding a title and, at its trailing edge, a switch.
class VisibilitySwitchCell : public platform::ui::TableViewCell {
public:
  explicit VisibilitySwitchCell(const std::string& titleText)
      : title(contentView()->add<platform::ui::Label>()),
        toggle(contentView()->add<platform::ui::SwitchControl>()) {
    title.setText(titleText);
    title.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kTextSize));
  }

  platform::ui::Label& title;
  platform::ui::SwitchControl& toggle;

  void layoutSubviews() override {
    // The base class lays out first, because the frames below are taken from the content view's
    // bounds.
    TableViewCell::layoutSubviews();
    const platform::graphics::Rect bounds = contentView()->bounds();
    const platform::graphics::Size size = toggle.intrinsicContentSize();
    // In a row 320 wide with a switch 50 wide, the switch starts at 320 - 20 - 50 = 250 and the
    // title gets 250 - 40 = 210, ending at 230, one margin before the switch.
    const double switchX = bounds.width() - kVisibilitySettingsMargin - size.width;
    toggle.setFrame({switchX, (bounds.height() - size.height) / 2, size.width, size.height});
    // In a row too narrow for both, the subtraction goes below zero; the title then gets no width
    // instead of a negative one.
    title.setFrame({kVisibilitySettingsMargin, 0, std::max(0.0, switchX - 2 * kVisibilitySettingsMargin),
                    bounds.height()});
  }
};

// The explanation across a whole row.
class InstructionCell : public platform::ui::TableViewCell {
public:
  InstructionCell() : label(contentView()->add<platform::ui::Label>()) {
    label.setNumberOfLines(0);
    label.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kTextSize));
  }

  platform::ui::Label& label;

  void layoutSubviews() override {
    TableViewCell::layoutSubviews();
    const platform::graphics::Rect bounds = contentView()->bounds();
    label.setFrame({kVisibilitySettingsMargin, 0,
                    std::max(0.0, bounds.width() - 2 * kVisibilitySettingsMargin), bounds.height()});
  }
};

// Without an application the answer is unknown, which rowHeight treats like an upright device.
platform::ui::DeviceOrientation currentOrientation() {
  const platform::ui::Application* application = platform::ui::Application::shared();
  return application != nullptr ? application->deviceOrientation() : platform::ui::DeviceOrientation::unknown;
}

} // namespace

// The order here is the order of the rows on the page. Each key travels with its title, so
// reordering entries moves rows without changing which setting a title stands for. A tenth entry
// needs the array sizes here and in the header changed too.
const std::array<ScreenVisibilitySettingsVC::Switch, 9>& ScreenVisibilitySettingsVC::switchKeys() {
  static const std::array<Switch, 9> keys{{
      {SettingsKey::shouldShowReferenceTables, "Reference Tables"},
      {SettingsKey::shouldShowEquipmentReference, "Equipment Reference"},
      {SettingsKey::shouldShowEncounterTables, "Encounter Tables"},
      {SettingsKey::shouldShowClassTables, "Class Tables"},
      {SettingsKey::shouldShowCustomContent, "Custom Content"},
      {SettingsKey::shouldShowCollabContent, "Collaboration Content"},
      {SettingsKey::shouldShowQuickNav, "Quick Navigation"},
      {SettingsKey::shouldShowRollTables, "Roll Tables"},
      {SettingsKey::shouldShowGlossaryContent, "Glossary Content"},
  }};
  return keys;
}

ScreenVisibilitySettingsVC::ScreenVisibilitySettingsVC()
    : ScreenController(platform::ui::TableView::Style::plain) {}

void ScreenVisibilitySettingsVC::viewDidLoad() {
  TableViewController::viewDidLoad();
  setTitle("Visibility");
  const bool dark = quorin::Quorin::actions().isDarkMode();
  const Color text = dark ? Color::white() : Color::black();
  rows_.addSection(std::nullopt);
  // Keeps the explanation at row 1 and the first switch at row 2, the numbers rowHeight relies on.
  // Without it the explanation would become row 0 and get no height.
  rows_.addRow<platform::ui::TableViewCell>().setBackgroundColor(Color::clear());
  auto& instructions = rows_.addRow<InstructionCell>();
  instructions.setBackgroundColor(Color::clear());
  instructionLabel = &instructions.label;
  instructionLabel->setText(kInstructions);
  instructionLabel->setTextColor(text);
  for (std::size_t position = 0; position < switchKeys().size(); ++position) {
    auto& cell = rows_.addRow<VisibilitySwitchCell>(switchKeys()[position].title);
    cell.setBackgroundColor(Color::clear());
    cell.title.setTextColor(text);
    // A plain pointer into the row's cell: switchToggled compares against it, so the cell has to
    // live as long as the page uses it.
    switches[position] = &cell.toggle;
    // Set before the target is attached, so filling in the stored state cannot run switchToggled.
    cell.toggle.setOn(getBoolSetting(switchKeys()[position].key));
    cell.toggle.addTarget(this, platform::ui::ControlEvent::valueChanged,
                          [this, &cell](platform::ui::Control&) { switchToggled(cell.toggle); });
  }
  tableView()->setDataSource(&rows_);
  tableView()->setBackgroundColor(dark ? screen_colors::kDarkSurface : screen_colors::kLightSurface);
}

void ScreenVisibilitySettingsVC::switchToggled(const platform::ui::SwitchControl& sender) {
  // Compares addresses, not states. Before viewDidLoad the array holds only null pointers, so no
  // sender matches and nothing is saved.
  const auto found = std::ranges::find(switches, &sender);
  if (found == switches.end()) return;
  const auto position = static_cast<std::size_t>(found - switches.begin());
  saveSetting(switchKeys()[position].key, sender.isOn());
}

void ScreenVisibilitySettingsVC::backButtonPressed() {
  performSegue(segue::unwindToSettings);
}

// For a table 600 high: row 0 gets 0, row 1 gets 200, a switch row 60 upright or 100 on its side.
// Upright, all rows together take 200 + 9 * 60 = 740, more than the table, so the page scrolls.
// Orientations other than the two landscape ones, such as faceUp or unknown, count as upright.
double ScreenVisibilitySettingsVC::rowHeight(std::int64_t row, double tableHeight,
                                             platform::ui::DeviceOrientation orientation) {
  if (row == 0) return 0;
  if (row == 1) return tableHeight / 3;
  const bool onItsSide = orientation == platform::ui::DeviceOrientation::landscapeLeft ||
                         orientation == platform::ui::DeviceOrientation::landscapeRight;
  return onItsSide ? tableHeight / 6 : tableHeight / 10;
}

std::optional<double> ScreenVisibilitySettingsVC::heightForRowAt(platform::ui::TableView& table,
                                                                 platform::ui::IndexPath indexPath) {
  // The section is ignored, which holds because viewDidLoad adds just one.
  return rowHeight(indexPath.row, table.bounds().height(), currentOrientation());
}

} // namespace velmora
