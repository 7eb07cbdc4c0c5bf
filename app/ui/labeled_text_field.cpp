/*
 * Builds the control from a nib made in code and then styles it. The constructor runs commonInit,
 * which loads the nib; the nib function hands the title and field back through the owner's
 * pointers, and commonInit sizes the fonts from their frames.
 */
#include "app/ui/labeled_text_field.h"

#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace velmora {

namespace {

constexpr double kTextFieldGap = 4;
// The field's caret and selection.
const platform::graphics::Color kTextFieldTint = platform::graphics::Color::fromRgb255(53, 65, 71);

// The desktop has no Avenir Next: the font library stands in its desktop face at the same size.
constexpr std::string_view kFace = "AvenirNext-Regular";

} // namespace

labeledTextField::labeledTextField(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

std::unique_ptr<platform::ui::View> labeledTextField::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<platform::ui::View>();
  // The frames carry the heights that commonInit reads for the fonts; the widths start at zero and
  // come from the constraints.
  auto& titleLabel = root->add<platform::ui::Label>(platform::graphics::Rect{0, 0, 0, kTitleHeight});
  auto& field =
      root->add<PaddedTextField>(platform::graphics::Rect{0, kTitleHeight + kTextFieldGap, 0, kFieldHeight});
  // Otherwise the frames would turn into constraints of their own and conflict with those below.
  titleLabel.setTranslatesAutoresizingMaskIntoConstraints(false);
  field.setTranslatesAutoresizingMaskIntoConstraints(false);
  // The parts stack to 24 + 4 + 40 = 68 points. Nothing ties the field to the bottom, so extra
  // height stays empty below it.
  platform::ui::LayoutConstraint::activate({
      titleLabel.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      titleLabel.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      titleLabel.topAnchor().constraintEqualTo(root->topAnchor()),
      titleLabel.heightAnchor().constraintEqualToConstant(kTitleHeight),
      field.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      field.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      field.topAnchor().constraintEqualTo(titleLabel.bottomAnchor(), kTextFieldGap),
      field.heightAnchor().constraintEqualToConstant(kFieldHeight),
  });
  if (auto* control = owner.as<labeledTextField>()) {
    control->title = &titleLabel;
    control->textField = &field;
  }
  return root;
}

void labeledTextField::commonInit() {
  // Must come first: title and textField are null until the nib has been loaded.
  contentView = &loadProgramContentView(*this, "labeledTextField", &labeledTextField::nib);
  quorin::pinEdges(*contentView, *this);
  // Half of 24 gives 12 points; the field's 40 times 0.375 gives 15.
  title->setFont(platform::ui::FontLibrary::font(kFace, title->frame().height() / 2));
  textField->setFont(platform::ui::FontLibrary::font(kFace, textField->frame().height() * 0.375));
  textField->setTintColor(kTextFieldTint);
}

} // namespace velmora
