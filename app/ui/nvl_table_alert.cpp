/*
 * Turns a title, an optional subtitle and table rows into a sheet with a single closing button.
 * The public make overloads all end in build: framework rows are first converted to sheet rows,
 * and a plain table becomes a single section without heading. build adds the elements from top to
 * bottom and leaves the shading to addRows. The alert returns no result; pressing the button just
 * closes it.
 */
#include "app/ui/nvl_table_alert.h"

#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_keys.h"
#include "sheets/vle_sheet_modal.h"

#include <memory>

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr double kSubtitleSpacer = 20;
constexpr double kBottomSpacer = 60;

const Color kTableAlertDoneColor(0.4627450980392157, 0.611764705882353, 0.2784313725490196);

// The constructor calls this once and keeps the result, so a change of appearance does not reshade
// an alert already built.
Color alternateRowColor() {
  if (quorin::Quorin::actions().isDarkMode())
    return Color(0.20784313725490197, 0.2549019607843137, 0.2784313725490196).lightened(60);
  return Color(0.9450980392156862, 0.9490196078431372, 0.9647058823529412);
}

void addSpacer(vle::VLESheet& sheet, double height) {
  sheet.addElement(0, vle::VLEElement::Kind::spacer, height, {});
}

} // namespace

vle::VLERow sheetRow(const quorin::VLRow& row) {
  std::vector<std::shared_ptr<vle::VLEEntry>> entries;
  for (const auto& entry : row.entries) {
    // The two width lists hold the same sixteen widths in the same order.
    const auto width = static_cast<vle::VLETableSize::Case>(entry->size().value());
    entries.push_back(std::make_shared<vle::VLEEntry>(entry->value(), width));
  }
  return {std::move(entries), row.isHeader};
}

NVLTableAlert::NVLTableAlert(platform::graphics::Rect frame)
    : VLESheetAlert(frame), dark(alternateRowColor()) {
  commonInit();
}

std::unique_ptr<NVLTableAlert> NVLTableAlert::make(const std::string& title,
                                                   const std::optional<std::string>& subtitle,
                                                   const std::vector<quorin::VLRow>& rows) {
  std::vector<vle::VLERow> converted;
  for (const quorin::VLRow& row : rows)
    converted.push_back(sheetRow(row));
  // The converted rows have the sheet's own row type, so this picks the next overload and does not
  // call itself.
  return make(title, subtitle, converted);
}

std::unique_ptr<NVLTableAlert> NVLTableAlert::make(const std::string& title,
                                                   const std::optional<std::string>& subtitle,
                                                   const std::vector<vle::VLERow>& sheetRows) {
  // A section with neither title nor text adds only its rows, which lets plain and sectioned
  // tables share one builder.
  return build(title, subtitle, {Section{std::nullopt, std::nullopt, sheetRows}});
}

std::unique_ptr<NVLTableAlert> NVLTableAlert::make(const std::string& title,
                                                   const std::optional<std::string>& subtitle,
                                                   const std::vector<Section>& sections) {
  return build(title, subtitle, sections);
}

std::unique_ptr<NVLTableAlert> NVLTableAlert::build(const std::string& title,
                                                    const std::optional<std::string>& subtitle,
                                                    const std::vector<Section>& sections) {
  auto alert = std::make_unique<NVLTableAlert>(vle::sheetAlertHostRect());
  vle::VLESheet& sheet = *alert->view->sheet;
  sheet.configureSheet(alert.get(), 1);
  sheet.addElement(0, vle::VLEElement::Kind::title, std::nullopt, vle::titleDictionary(title));
  // The spacer belongs to the subtitle. Without one, the rows or the first section follow the
  // title directly.
  if (subtitle && !subtitle->empty()) {
    sheet.addElement(0, vle::VLEElement::Kind::description, std::nullopt, vle::contentDictionary(*subtitle));
    addSpacer(sheet, kSubtitleSpacer);
  }
  // Only none skips a section's title or text. Unlike the empty subtitle above, an empty string
  // here still adds its element.
  for (const Section& section : sections) {
    if (section.title)
      sheet.addElement(0, vle::VLEElement::Kind::title, std::nullopt, vle::titleDictionary(*section.title));
    if (section.text)
      sheet.addElement(0, vle::VLEElement::Kind::description, std::nullopt,
                       vle::contentDictionary(*section.text));
    alert->addRows(section.rows);
  }
  addSpacer(sheet, kBottomSpacer);
  alert->addPage(std::vector<vle::VLEActionWithColors>{
      {vle::VLEActionType{vle::VLEActionType::text{"Done"}}, kTableAlertDoneColor, Color::white()}});
  sheet.redraw(0);
  return alert;
}

// Appends rows at the current end of the sheet, so build must add a section's title and text
// before calling it. The position restarts at 0 on each call: sections of three and two rows shade
// rows 1 and 3 of the first and row 1 of the second.
void NVLTableAlert::addRows(const std::vector<vle::VLERow>& rows) {
  vle::VLESheet& sheet = *view->sheet;
  for (std::size_t position = 0; position < rows.size(); ++position) {
    // Each row gets its own content, keyed by the sheet's key names. Rows at odd positions carry
    // no background key at all.
    vle::VLEContent content{
        {std::string(vle::VLEKeys(vle::VLEKeys::elementRowData).rawValue()), rows[position]}};
    if (position % 2 == 0)
      content[std::string(vle::VLEKeys(vle::VLEKeys::backgroundColor).rawValue())] = dark;
    // The content is rebuilt on every pass, so it can be moved away here.
    sheet.addElement(0, vle::VLEElement::Kind::tableRow, std::nullopt, std::move(content));
  }
}

void NVLTableAlert::VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t, std::int64_t element,
                                               std::optional<std::int64_t>) {
  platform::foundation::log("NVLTableAlert : sheet " + std::to_string(sheet) + ", element " +
                            std::to_string(element));
  // "Done" is the only button, so the secondary index need not be looked at. A press on a row is
  // logged and changes nothing.
  if (element == -1) dismissView();
}

} // namespace velmora
