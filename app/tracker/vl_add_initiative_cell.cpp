/*
 * Builds the row that offers a new participant: a clear cell whose single centred label fills the
 * content view and gets its text once, in the constructor.
 */
#include "app/tracker/vl_add_initiative_cell.h"

#include "app/ui/screen_colors.h"
#include "framework/kit/edge_pinning.h"
#include "platform/ui/font_library.h"

namespace velmora {

VLAddInitiativeCell::VLAddInitiativeCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
  setBackgroundColor(platform::graphics::Color::clear());
  titleLabel = &contentView()->add<platform::ui::Label>();
  titleLabel->setText("+ Add Participant");
  titleLabel->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 20));
  titleLabel->setTextColor(screen_colors::kAppPurple);
  titleLabel->setTextAlignment(platform::ui::TextAlignment::center);
  quorin::pinEdges(*titleLabel, *contentView());
}

} // namespace velmora
