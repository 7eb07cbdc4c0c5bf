#include "sheets/vle_description.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_sheet.h"
#include "sheets/vle_text_alignment.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;

namespace {

constexpr double kDescriptionInset = 12;
constexpr double kDescriptionFontSize = 14;
constexpr std::array<std::string_view, 4> kWeightFaces{"Montserrat-Light", "Montserrat-Regular",
                                                       "Montserrat-Medium", "Montserrat-SemiBold"};

std::unique_ptr<View> buildDescriptionNib(const platform::ui::NibOwner& owner) {
  auto* description = owner.as<VLEDescription>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  description->content = &content->add<platform::ui::Label>();
  description->content->setNumberOfLines(0);
  description->content->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kDescriptionFontSize));
  description->cover = &content->add<platform::ui::Button>();
  return owned;
}

// The same text with every run drawn in `ink`.
platform::foundation::AttributedString recoloured(const platform::foundation::AttributedString& text,
                                                  const Color& ink) {
  platform::foundation::AttributedString result;
  text.enumerateRuns([&](const platform::foundation::AttributeRun& run, std::string_view piece) {
    auto attributes = run.attributes;
    attributes.foregroundColor =
        platform::foundation::TextColor{ink.red(), ink.green(), ink.blue(), ink.alpha()};
    result.append(piece, attributes);
  });
  return result;
}

} // namespace

VLEDescription::VLEDescription(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEDescription::~VLEDescription() {
  platform::foundation::log("deinit VLEDescription");
}

void VLEDescription::commonInit() {
  contentView = &loadContentView(*this, "VLEDescription", buildDescriptionNib);
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { coverPressed(); });
  if (isDebugging) platform::foundation::log("-------------- debugging VLEDescription -------------- ");
  traitCollectionDidChange();
}

void VLEDescription::traitCollectionDidChange() {
  const Color ink = VLEActions().isDarkMode() ? Color::white() : Color::black();
  content->setTextColor(ink);
  if (const auto& attributed = content->attributedText())
    content->setAttributedText(recoloured(*attributed, ink));
}

void VLEDescription::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  content->setFrame(Rect(kDescriptionInset, kDescriptionInset,
                         std::max(0.0, size.width - 2 * kDescriptionInset),
                         std::max(0.0, size.height - 2 * kDescriptionInset)));
  cover->setFrame(Rect({0, 0}, size));
}

double VLEDescription::fittingHeight(double width) const {
  const double textWidth = std::max(0.0, width - 2 * kDescriptionInset);
  // Whole points, so that the last line is never cut short by a fraction.
  return std::ceil(content->sizeThatFits({textWidth, 0}).height) + 2 * kDescriptionInset;
}

void VLEDescription::coverPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEDescriptionPressed(*this);
}

VLECellDescription::VLECellDescription(std::string reuseIdentifier)
    : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLEDescription>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

void VLECellDescription::attach(VLESheet& sheet) {
  child->delegate.reset(&sheet);
}

void VLECellDescription::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

void VLECellDescription::setUp(const VLEContent& content) {
  auto& label = *child->content;
  if (const auto* text = contentValue<std::string>(content, VLEKeys::content)) {
    label.setText(*text);
  } else if (const auto* attributed =
                 contentValue<platform::foundation::AttributedString>(content, VLEKeys::attributedContent)) {
    label.setAttributedText(*attributed);
  }
  if (const auto* alignment = contentValue<std::int64_t>(content, VLEKeys::textAlignment))
    label.setTextAlignment(textAlignmentFor(*alignment));
  if (const auto* weight = contentValue<std::int64_t>(content, VLEKeys::fontWeight);
      weight && *weight >= 0 && *weight < static_cast<std::int64_t>(kWeightFaces.size()))
    label.setFont(platform::ui::FontLibrary::font(kWeightFaces[static_cast<std::size_t>(*weight)],
                                                  kDescriptionFontSize));
  child->setNeedsLayout();
  child->layoutIfNeeded();
}

} // namespace vle
