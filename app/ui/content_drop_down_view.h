#pragma once

// A scrollable column of titled sections. Each section is a container that is collapsed to its
// title row (`labelHeight` high) or expanded to show its rows; tapping a title toggles it and
// tapping a row collapses its section, each with a short animation that ends by scrolling the
// section into view. A container taller than `labelHeight` is expanded; nothing else records it.
//
// Tags: a title carries its section's index, a row section × 10 + row (so ten rows a section are
// addressable by tag).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view.h"

namespace velmora {

class ContentDropDownView : public platform::ui::View {
public:
  /// Multiplier of the section in a row's tag.
  static constexpr std::int64_t kRowsPerSection = 10;

  explicit ContentDropDownView(platform::graphics::Rect frame = {});

  /// One per section, top to bottom; owned by `containerView`.
  std::vector<platform::ui::View*> stackContainers;
  platform::ui::ScrollView* scrollView = nullptr; ///< owned by this view
  platform::ui::View* containerView = nullptr;    ///< the scroll view's content, owned by it
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> content;
  double labelHeight = 44;
  double spacing = 8;

  /// Builds the scroll view and one collapsed section per title from `titles` and `content`.
  void setSections(std::vector<std::string> sectionTitles, std::vector<std::vector<std::string>> sectionRows);

  /// A title's action: toggles the section of the sender's tag.
  void pressedStackTitle(platform::ui::Control& sender);
  /// A row's action: collapses the section of the sender's tag / 10.
  void pressedStackItem(platform::ui::Control& sender);

  /// The scroll view keeps its origin and takes this view's width and height.
  void layoutSubviews() override;

private:
  void buildSection(std::size_t section, double y);
  void collapse(std::size_t section);
  /// To the lowest bottom of its title and rows.
  void expand(std::size_t section);
  /// Containers stacked with `spacing`; the content height with `margin` when all fits.
  void relayout(double margin);
  /// Collapses (always, or when expanded) or expands the section, animated; then scrolls it into view.
  void animate(std::int64_t section, bool collapseOnly);
};

} // namespace velmora
