#include "framework/ui/ml_button_cell.h"

#include "framework/kit/library_nib.h"
#include "platform/ui/font_library.h"

namespace quorin {

namespace {

std::unique_ptr<platform::ui::View> buildCellNib(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<MLButtonCell>();
  cell->button = &cell->contentView()->add<QuorinButton>();
  cell->button->setUserInteractionEnabled(false); // the collection view takes the tap
  cell->label = &cell->contentView()->add<platform::ui::Label>();
  cell->label->setTextAlignment(platform::ui::TextAlignment::center);
  cell->label->setTextColor(platform::graphics::Color::white());
  cell->label->setFont(platform::ui::FontLibrary::font("Montserrat-Medium", 17));
  return cell;
}

} // namespace

platform::ui::Nib MLButtonCell::nib() {
  return libraryNib("MLButtonCell", buildCellNib);
}

void MLButtonCell::layoutSubviews() {
  CollectionViewCell::layoutSubviews();
  // Tags abut in the layout: the pill leaves a small gap around itself.
  const auto inside = contentView()->bounds().insetBy({4, 4, 4, 4});
  button->setFrame(inside);
  label->setFrame(inside);
}

} // namespace quorin
