#include "app/web/web_relationship_cell.h"

#include "platform/ui/font_library.h"

namespace velmora {

namespace {

constexpr double kCellNameHeight = 20;

} // namespace

WebRelationshipCell::WebRelationshipCell() {
  platform::ui::View& content = *contentView();
  icon = &content.add<platform::ui::ImageView>();
  icon->setContentMode(platform::ui::ContentMode::scaleAspectFit);
  name = &content.add<platform::ui::Label>();
  name->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 12));
  name->setTextAlignment(platform::ui::TextAlignment::center);
  name->setTextColor(platform::graphics::Color::black());
}

void WebRelationshipCell::layoutSubviews() {
  CollectionViewCell::layoutSubviews();
  const platform::graphics::Rect whole = contentView()->bounds();
  icon->setFrame({8, 8, whole.width() - 16, std::max(whole.height() - kCellNameHeight - 12, 0.0)});
  name->setFrame({0, whole.height() - kCellNameHeight - 2, whole.width(), kCellNameHeight});
}

} // namespace velmora
