/*
 * Shows and removes a text in the table's footer, which leaves the rows themselves untouched.
 */
#include "app/ui/read_failure_notice.h"

#include "app/ui/screen_colors.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"

#include <memory>

namespace velmora {

namespace {

constexpr double kNoticeHeight = 60;

} // namespace

void showReadFailureNotice(platform::ui::TableView& table, const std::string& text) {
  auto notice = std::make_unique<platform::ui::Label>(
      platform::graphics::Rect({0, 0}, {table.bounds().size.width, kNoticeHeight}));
  notice->setText(text);
  notice->setTextAlignment(platform::ui::TextAlignment::center);
  notice->setNumberOfLines(0);
  // The colour is picked once, when the notice is made; a later change of look does not recolour
  // it.
  notice->setTextColor(screen_colors::isDark() ? platform::graphics::Color::white()
                                               : platform::graphics::Color::black());
  table.setTableFooterView(std::move(notice));
}

// This empties the footer whatever it holds, so a table with a footer of its own would lose it.
void clearReadFailureNotice(platform::ui::TableView& table) {
  table.setTableFooterView(nullptr);
}

} // namespace velmora
