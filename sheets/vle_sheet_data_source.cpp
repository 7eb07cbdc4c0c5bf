/*
 * Feeds a sheet's elements to its table, with the outer vector as sections and the inner ones as
 * rows. registerCells has to run on a table before cellForRowAt dequeues from it. cellForRowAt
 * then chooses between an empty spacer, a view supplied by the sheet's delegate and one of the
 * library's own cells, while heightForRowAt applies separate rules by kind. Elements are read from
 * the sheet on each call and not cached here, so the table has to be reloaded when they change.
 */
#include "sheets/vle_sheet_data_source.h"

#include <algorithm>
#include <string>

#include "platform/foundation/log.h"
#include "sheets/nvle_sheet_element_cell.h"
#include "sheets/vle_banner.h"
#include "sheets/vle_big_divided_single.h"
#include "sheets/vle_big_singles.h"
#include "sheets/vle_bubble_line.h"
#include "sheets/vle_description.h"
#include "sheets/vle_editable_textbox.h"
#include "sheets/vle_editable_textfield.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_equipment_line.h"
#include "sheets/vle_fixed_textboxes.h"
#include "sheets/vle_image_banner.h"
#include "sheets/vle_sheet.h"
#include "sheets/vle_simple_button.h"
#include "sheets/vle_singles.h"
#include "sheets/vle_slider.h"
#include "sheets/vle_table_row.h"
#include "sheets/vle_textbox.h"
#include "sheets/vle_title.h"
#include "sheets/vle_toggle_boxes.h"

namespace vle {

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using Kind = VLEElement::Kind;

namespace {

constexpr const char* kSpacerIdentifier = "spacerCell";
constexpr const char* kCustomIdentifier = "nElementCell";

// The function pointer lets one constant table hold a different cell class in each row.
struct CellRow {
  Kind kind;
  void (*registerCell)(TableView& table, const std::string& identifier);
};

template <class Cell>
void registerCell(TableView& table, const std::string& identifier) {
  table.registerClass<Cell>(identifier);
}

// The cells of the kinds this library draws, each registered under the kind's `simple` name.
constexpr CellRow kCellRows[] = {
    {Kind::title, &registerCell<VLECellTitle>},
    {Kind::description, &registerCell<VLECellDescription>},
    {Kind::tableRow, &registerCell<VLECellTableRow>},
    {Kind::editableTextfield, &registerCell<VLECellEditableTextfield>},
    {Kind::editableTextbox, &registerCell<VLECellEditableTextbox>},
    {Kind::simpleButtons, &registerCell<VLECellSimpleButton>},
    {Kind::bubbleLine, &registerCell<VLECellBubbleLine>},
    {Kind::toggleBoxes, &registerCell<VLECellToggleBoxes>},
    {Kind::fixedTextboxes, &registerCell<VLECellFixedTextboxes>},
    {Kind::slider, &registerCell<VLECellSlider>},
    {Kind::singles, &registerCell<VLECellSingles>},
    {Kind::bigSingles, &registerCell<VLECellBigSingles>},
    {Kind::bigDividedSingle, &registerCell<VLECellBigDividedSingle>},
    {Kind::textbox, &registerCell<VLECellTextbox>},
    {Kind::equipmentLine, &registerCell<VLECellEquipmentLine>},
    {Kind::banner, &registerCell<VLECellBanner>},
    {Kind::imageBanner, &registerCell<VLECellImageBanner>},
};

// Both kinds get their view from the delegate; they part only in heightForRowAt, where the
// full-screen one takes its height from the sheet.
bool isCustom(Kind kind) {
  return kind == Kind::custom || kind == Kind::customFullScreen;
}

} // namespace

void VLESheetDataSource::registerCells(TableView& table) {
  // The identifier has to equal the simple name that cellForRowAt asks for, so a new kind drawn by
  // the library needs a row in kCellRows.
  for (const CellRow& row : kCellRows)
    row.registerCell(table, std::string(VLEElement(row.kind).simple()));
  table.registerClass<NVLESheetElementCell>(kCustomIdentifier);
  table.registerClass<TableViewCell>(kSpacerIdentifier);
}

// Lists the kinds in table order; spacer and the two custom kinds are left out, as they have
// identifiers of their own.
std::vector<Kind> VLESheetDataSource::cellKinds() {
  std::vector<Kind> kinds;
  for (const CellRow& row : kCellRows)
    kinds.push_back(row.kind);
  return kinds;
}

std::int64_t VLESheetDataSource::numberOfSections(TableView& /*tableView*/) {
  return static_cast<std::int64_t>(sheet_.elements.size());
}

std::int64_t VLESheetDataSource::numberOfRowsInSection(TableView& /*tableView*/, std::int64_t section) {
  // Callers lean on this zero to reject a bad section. With two sections, section 2 has 0 rows, so
  // even row 0 counts as out of range.
  if (section < 0 || section >= static_cast<std::int64_t>(sheet_.elements.size())) return 0;
  return static_cast<std::int64_t>(sheet_.elements[static_cast<std::size_t>(section)].size());
}

TableViewCell* VLESheetDataSource::cellForRowAt(TableView& tableView, IndexPath indexPath) {
  // Checks section and row at once, before the casts to size_t below, which would turn a negative
  // index into a huge one.
  if (indexPath.row >= numberOfRowsInSection(tableView, indexPath.section) || indexPath.row < 0)
    return spacerCell(tableView, indexPath);
  const auto& entry =
      sheet_.elements[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
  const Kind kind = entry.type.kind();
  if (kind == Kind::spacer) return spacerCell(tableView, indexPath);
  if (isCustom(kind)) return customCell(tableView, indexPath);

  TableViewCell* cell = tableView.dequeueReusableCell(std::string(entry.type.simple()), indexPath);
  auto* elementCell = dynamic_cast<VLEElementCell*>(cell);
  // The cell is still returned, only not filled in, because the table needs a cell for the row.
  if (elementCell == nullptr || elementCell->elementView() == nullptr) {
    platform::foundation::log("VLESheet no cell for " + entry.type.nameWithCount());
    return cell;
  }
  // The sheet, section and row are set before setUp, so they are in place when the content is
  // filled in. A reused cell still carries those of its earlier row, so they are set each time.
  elementCell->attach(sheet_);
  VLEElementView& view = *elementCell->elementView();
  view.section = indexPath.section;
  view.setTag(indexPath.row);
  elementCell->setUp(entry.type, entry.content);
  return cell;
}

// Serves spacer elements as well as index paths outside the elements, so a stale path gives a
// blank row and not a bad access.
TableViewCell* VLESheetDataSource::spacerCell(TableView& tableView, IndexPath indexPath) {
  TableViewCell* cell = tableView.dequeueReusableCell(kSpacerIdentifier, indexPath);
  cell->setBackgroundColor(platform::graphics::Color::clear());
  cell->setSelectionStyle(TableViewCell::SelectionStyle::none);
  return cell;
}

TableViewCell* VLESheetDataSource::customCell(TableView& tableView, IndexPath indexPath) {
  auto& cell = tableView.dequeue<NVLESheetElementCell>(kCustomIdentifier, indexPath);
  cell.setTag(indexPath.row);
  VLESheetDelegate* receiver = sheet_.delegate.get();
  // A missing delegate and a delegate that returns no view end the same way: the failure is logged
  // and the cell goes back without a new view.
  auto view = receiver == nullptr
                  ? nullptr
                  : receiver->VLESheetGetNewCustomElementView(sheet_.tag(), indexPath.section, indexPath.row);
  if (!view) {
    platform::foundation::log("VLESheetGetNewCustomElementView FAILED: [" +
                              std::to_string(indexPath.section) + ", " + std::to_string(indexPath.row) + "]");
    return &cell;
  }
  view->setTag(indexPath.row);
  // Ownership of the view passes to the cell here, so its tag has to be set beforehand.
  cell.host(std::move(view));
  return &cell;
}

// The order of the checks matters: the full-screen rule comes before the element's own height,
// which is therefore ignored for that kind.
std::optional<double> VLESheetDataSource::heightForRowAt(TableView& tableView, IndexPath indexPath) {
  if (indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(tableView, indexPath.section))
    return TableView::automaticDimension;
  const auto& entry =
      sheet_.elements[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
  const Kind kind = entry.type.kind();
  // A spacer without a height gets 1 point and not automatic sizing; one with a height goes on to
  // the last line.
  if (kind == Kind::spacer && !entry.height) return 1;
  if (kind == Kind::customFullScreen) return sheet_.fullScreenHeight();
  if (!entry.height) return TableView::automaticDimension;
  // The kind's default is a lower bound: with a default of 50, a requested 20 becomes 50 and a
  // requested 80 stays 80.
  return std::max(*entry.height, entry.type.defaultHeight());
}

} // namespace vle
