#pragma once

// The body of the glossary alert: a card with the tile's name on a band of its colours, a close
// button and an edit button (hidden until the opener shows it for the user's own tiles), and the
// glossary's terms in an accordion whose entries unfold their rules texts. The close button calls
// the delegate; a tap beside the card closes through the alert's backdrop.

#include "framework/kit/drop_down_view.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/graphics/color.h"
#include "platform/ui/view.h"

#include <string>
#include <vector>

namespace platform::ui {
class Label;
} // namespace platform::ui

namespace quorin {
class GradiantView;
}

namespace velmora {

/// Observed, never owned.
class NDMScreenDropdownViewDelegate {
public:
  virtual ~NDMScreenDropdownViewDelegate() = default;
  virtual void NDMScreenDropdownViewCancelPressed() = 0;
  virtual void NDMScreenDropdownViewEditPressed() = 0;
};

class NDMScreenDropdownView : public platform::ui::View {
public:
  static constexpr double kBandHeight = 72;
  static constexpr double kButtonSide = 40;
  static constexpr double kPadding = 8;

  explicit NDMScreenDropdownView(platform::graphics::Rect frame = {});

  /// The card; the view's other parts are its subviews.
  platform::ui::View* contentView = nullptr;
  NDMScreenDropdownViewDelegate* delegate = nullptr;
  quorin::GradiantView* backer = nullptr;
  platform::ui::Label* title = nullptr;
  quorin::QuorinButton* cancelButton = nullptr;
  quorin::QuorinButton* editButton = nullptr;
  /// Holds the edit and close buttons, side by side.
  platform::ui::View* actionStack = nullptr;
  quorin::DropDownView* dropdown = nullptr;
  quorin::QuorinView* buttonBacker = nullptr;
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> content;

  /// The name, the band's colours (at least one) and the terms with their texts.
  void show(const std::string& name, const std::vector<platform::graphics::Color>& colors,
            std::vector<std::string> terms, std::vector<std::vector<std::string>> texts);
  void layoutSubviews() override;
  /// Only the card takes touches: a tap beside it reaches the dimmed backdrop, which closes.
  bool pointInside(platform::graphics::Point point) const override;

private:
  void setUpColors();
  quorin::QuorinButton& addButton(quorin::ZiVUzeri::Case icon);
};

} // namespace velmora
