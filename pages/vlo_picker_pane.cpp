/*
 * Fills a one-column wheel from the pane's delegate and reports chosen rows back to it. The
 * constructor loads the nib, whose builder makes the wheel and registers the pane as its data
 * source and delegate. After that the wheel asks the pane for counts and row views, and the pane
 * passes each question on with itself as the sender. The pane keeps no copy of the rows, so after
 * a change in the delegate's data a reload is what makes the wheel ask again.
 */
#include "pages/vlo_picker_pane.h"

#include <algorithm>

#include "pages/kit/library_nib.h"
#include "pages/vlo.h"
#include "platform/foundation/assert.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::PickerView;
using platform::ui::View;

namespace {

constexpr std::string_view kPickerPaneNibName = "VLOPickerPane";
constexpr double kRowsShown = 5;
constexpr double kFallbackFontShare = 1.0 / 12;

std::unique_ptr<View> buildPickerPaneNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLOPickerPane>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  if (!platform::foundation::check(pane != nullptr, "the picker pane's nib is loaded for its pane"))
    return owned;
  auto& picker = content->add<QuorinPickerView>();
  picker.setDataSource(pane);
  picker.setDelegate(pane);
  pane->contentView = content;
  pane->picker = &picker;
  return owned;
}

platform::graphics::Font mediumFont(double size) {
  return platform::ui::FontLibrary::font(VLO::actions{}.getMediumFontFamilyName(), size);
}

} // namespace

VLOPickerPane::VLOPickerPane(Rect frame) : VLOPane(frame) {
  commonInit();
}

VLOPickerPane::~VLOPickerPane() {
  // The wheel goes with the pane's children, after this object stops being its data source.
  picker->setDataSource(nullptr);
  picker->setDelegate(nullptr);
}

void VLOPickerPane::commonInit() {
  loadContentView(*this, kPickerPaneNibName, buildPickerPaneNib);
}

void VLOPickerPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  if (contentView) contentView->setFrame(bounds());
  picker->setFrame(contentView->bounds());
}

// Row 0 is reported even when the list is empty, so a delegate must not take the index as proof
// that such a row exists.
void VLOPickerPane::setUpPicker() {
  picker->reloadAllComponents();
  if (delegate) delegate->VLOPickerPaneDidSelect(*this, 0);
}

void VLOPickerPane::setUpSelected(std::int64_t index) {
  picker->selectRow(index, 0, false);
}

void VLOPickerPane::reloadPickerData() {
  picker->reloadAllComponents();
}

void VLOPickerPane::didTakePageTag() {
  reloadPickerData();
}

std::int64_t VLOPickerPane::numberOfComponentsInPickerView(PickerView&) {
  return 1;
}

std::int64_t VLOPickerPane::numberOfRowsInComponent(PickerView&, std::int64_t) {
  // A negative count is raised to 0, so both -3 and a missing delegate give an empty wheel.
  return delegate ? std::max<std::int64_t>(0, delegate->VLOPickerPaneNumberOfRows(*this)) : 0;
}

std::optional<std::string> VLOPickerPane::titleForRow(PickerView&, std::int64_t row, std::int64_t) {
  return delegate ? delegate->VLOPickerPaneTitleFor(*this, row) : std::nullopt;
}

std::optional<double> VLOPickerPane::rowHeightForComponent(PickerView& wheel, std::int64_t) {
  // Follows the wheel's current bounds: a wheel 200 high gives rows of 40.
  return wheel.bounds().height() / kRowsShown;
}

void VLOPickerPane::didSelectRow(PickerView&, std::int64_t row, std::int64_t) {
  if (delegate) delegate->VLOPickerPaneDidSelect(*this, row);
}

// Reuses the offered view if it is a label and makes a new one otherwise. With a delegate, text,
// font and colour are written on every call, because a reused label still carries those of the row
// it showed before.
View* VLOPickerPane::viewForRow(PickerView& wheel, std::int64_t row, std::int64_t, View* reusing) {
  const double height = wheel.bounds().height();
  auto* label = dynamic_cast<Label*>(reusing);
  if (label == nullptr) {
    label = new Label();
    // This size scales with the wheel, 240 high giving 20, and lasts only while there is no
    // delegate, whose own size replaces it below.
    label->setFont(mediumFont(height * kFallbackFontShare));
    label->setTextAlignment(platform::ui::TextAlignment::center);
  }
  if (delegate) {
    label->setText(delegate->VLOPickerPaneTitleFor(*this, row).value_or(""));
    label->setFont(mediumFont(delegate->VLOPickerPaneFontSize(*this)));
    label->setTextColor(delegate->VLOPickerPaneTextColorFor(*this).value_or(Color::white()));
  } else {
    label->setText("");
  }
  // Only the height is replaced; the label keeps its position and width.
  Rect frame = label->frame();
  frame.size.height = height / kRowsShown;
  label->setFrame(frame);
  label->setNumberOfLines(numLines);
  return label;
}

} // namespace vlo
