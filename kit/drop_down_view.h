#pragma once

// A vertical, scrollable column of sections, each a pill-shaped strip with a title. A tap on a
// title opens the section downwards to show its rows; a second tap closes it. In the single-line
// layout a tap on a row chooses it: the section closes, its title shows the chosen row, and the
// delegate hears which row of which section was chosen. Sections may carry an icon, a colour per
// title and a level after the title. The multi-line layout shows each entry of a section as a
// wrapped paragraph under one content button (an accordion of texts).
//
// Row buttons carry the tag `multiplier` × section + row for callers that read tags, but a tap is
// addressed by the row's index path, so sections of any length choose the right row.
//
// One implementation for every library that builds the kit: `DropDownVariant` carries what the
// paged-form library's build does differently (fonts from the stored family, no appearance
// colours, a console line after each choice).
//
// Caller obligations, not checked: `content` has an entry per title; `icons`, when not empty, an
// icon per title; `levels`, when not empty, a level per title and `colors` a colour per title;
// the multi-line draw needs at least two colours.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/padded_label.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/index_path.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

class DropDownView;

/// How one library's build of the dropdown differs from the framework's.
struct DropDownVariant {
  enum class Fonts : std::uint8_t {
    /// "Montserrat-Bold" titles and "Montserrat-Regular" rows.
    montserrat,
    /// The family stored under "defaultFontFamily" with "-Bold" and "-Regular", else the system
    /// font; "no base font" when no family is stored.
    storedFamily,
  };
  Fonts fonts = Fonts::montserrat;
  /// Whether the view colours its background for light or dark appearance.
  bool followsAppearance = true;
  /// Whether each choice logs "inDropdownSelections: " with the selections.
  bool logsSelections = false;

  /// The paged-form library's build.
  static DropDownVariant pagedForm() { return {Fonts::storedFamily, false, true}; }
};

/// Observed, never owned.
class DropDownViewDelegate {
public:
  virtual ~DropDownViewDelegate() = default;
  /// After a row was chosen, with every section's selection.
  virtual void didUpdate(DropDownView& dropdown, const std::vector<std::int64_t>& selections) = 0;
  /// A title (`labelIndex` −1) or a row was tapped.
  virtual void didSelect(DropDownView& dropdown, std::int64_t titleIndex, std::int64_t labelIndex) = 0;
};

class DropDownView : public platform::ui::View {
public:
  /// Selection of a section without a chosen row, and of a section without rows.
  static constexpr std::int64_t noSelection = -1;
  static constexpr std::int64_t noRows = -2;
  static constexpr std::int64_t labelStackTag = -10;
  static constexpr std::int64_t buttonStackTag = -20;

  explicit DropDownView(platform::graphics::Rect frame = {}, DropDownVariant variant = {});
  DropDownView(platform::graphics::Rect frame, std::vector<std::string> titles,
               std::vector<std::vector<std::string>> content, std::vector<platform::graphics::Color> colors,
               std::vector<platform::graphics::Image> icons, std::vector<std::int64_t> levels);
  /// One colour for every title (none: no colours), no icons and no levels.
  DropDownView(platform::graphics::Rect frame, std::vector<std::string> titles,
               std::vector<std::vector<std::string>> content, std::optional<platform::graphics::Color> color);
  ~DropDownView() override;

  // Per section, made by each draw; the container view owns them (Qt parenting).
  std::vector<platform::ui::StackView*> stacks;
  std::vector<platform::ui::StackView*> buttonStacks;
  std::vector<platform::ui::ImageView*> imageViews;
  std::vector<platform::ui::View*> stackContainers;
  std::vector<platform::ui::View*> backers;
  std::vector<platform::ui::Button*> buttons;
  std::vector<platform::ui::Label*> contentLabels;
  std::vector<platform::graphics::Image> icons;
  /// Made by each draw; the view owns it.
  platform::ui::ScrollView* scrollView = nullptr;
  platform::ui::View* containerView = nullptr;
  std::vector<platform::graphics::Color> colors;
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> content;
  /// Per section: `noSelection`, `noRows`, or the chosen row.
  std::vector<std::int64_t> selections;
  /// Per section, a level shown after the title; −1 for none.
  std::vector<std::int64_t> levels;
  // Kept for callers; the view builds the row height 44 and the gap 8 into its layouts.
  double labelHeight = 44;
  double spacing = 8;
  platform::graphics::Color highlightColor = platform::graphics::Color(1, 0.5, 0);
  platform::graphics::Color highlightTextColor = platform::graphics::Color::white();
  DropDownViewDelegate* delegate = nullptr;
  std::int64_t lastTitle = -1;
  std::int64_t lastLabel = -1;
  std::int64_t multiplier = 100;
  /// Colours the parts of the multi-line layout and titles its buttons "testing content".
  bool debugging = false;
  bool shouldAllowContentPresses = true;
  /// How an opening section measures its height; the multi-line draw sets it.
  bool allowMultilineContentLabels = false;

  const DropDownVariant& variant() const { return variant_; }

  /// The view's and the scroll view's background for the current appearance (nothing in a build
  /// that does not follow the appearance).
  void configureDarkMode();
  void layoutSubviews() override;
  /// Fits every strip, label and button to the current width (each layout pass and rotation).
  void updateLayout();

protected:
  // The view's own drawing keeps its name beside the two layouts below.
  using platform::ui::View::draw;

public:
  /// The multi-line layout, with the colours already in `colors`.
  void draw(std::vector<std::string> titles, std::vector<std::vector<std::string>> content);
  /// The single-line layout.
  void draw(std::vector<std::string> titles, std::vector<std::vector<std::string>> content,
            std::vector<platform::graphics::Color> colors, std::vector<platform::graphics::Image> icons,
            std::vector<std::int64_t> levels);
  void pressedStackTitle(platform::ui::Button& sender);
  /// A tap on the row at `indexPath` (section, row).
  void pressedStackItem(platform::ui::IndexPath indexPath);
  /// Strip `index` takes `alpha`, its title the colours; "error in setTitle dropdown" for an index
  /// that names no strip.
  void setTitle(platform::graphics::Color color, platform::graphics::Color textColor, double alpha,
                std::int64_t index);
  /// The title of strip `index` shows `title`.
  void set(const std::string& title, std::int64_t index);

private:
  void clearDrawing();
  void makeScrollArea();
  void storeSections(std::vector<std::string> titles, std::vector<std::vector<std::string>> content);
  void drawSection(std::size_t section, bool dark);
  void drawParagraphSection(std::size_t section, bool dark);
  double stripWidth() const;
  double nextStripY() const;
  void restack();
  void fitContainer(double bottomMargin);
  /// The area always scrolls: content at least one point higher than the scroll view.
  void applyContentSizeRule();
  void animateStrip(std::size_t section, const std::function<void()>& change);
  bool isSection(std::int64_t index) const;
  platform::graphics::Font titleFont() const;
  platform::graphics::Font rowFont() const;
  void logSelections() const;

  /// Single-line layout: each section's title label, the first arranged view of its label stack.
  std::vector<PaddedLabel*> titleLabels_;
  DropDownVariant variant_;
  platform::foundation::Observation rotationObserver_;
};

} // namespace VELMORA_KIT_NAMESPACE
