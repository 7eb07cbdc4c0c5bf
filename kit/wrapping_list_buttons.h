#pragma once

// A scroll view that shows titles as round buttons in centred rows that wrap at its width, and
// sets its own height (or, with `isFixedHeight`, its content height) to fit them. Each button
// carries a mark: on or off in two-state mode; selected, unselected, disabled or constant in
// three-state mode. A last title that reads "all" or "any" (any letter case) stands for all the
// others: turning any button off turns it off too, and it is left out of `selectedCount()`.
// A tap is only told to the delegate, which decides whether to toggle.
//
// One implementation for every library that builds the kit; the paged-form library drives it
// through the Bool forms of `toggle`, `toggleAll` and `set`.
//
// Invariant: after a redraw, `buttons` holds one button per title and the marks of the mode one
// entry per title. Every assignment of the list resets the marks.

#include <cstdint>
#include <string>
#include <vector>

#include "kit/kit_colors.h"
#include "kit/quorin_buttons.h"
#include "platform/ui/scroll_view.h"

namespace VELMORA_KIT_NAMESPACE {

class WrappingListButtons;

/// Observed, never owned.
class WrappingListButtonDelegate {
public:
  virtual ~WrappingListButtonDelegate() = default;
  /// Every tap; no mark has changed.
  virtual void wlbPressed(WrappingListButtons& view, platform::ui::Button& sender);
  /// After each redraw that an assignment of the list caused.
  virtual void finishedRedrawing();
};

class WrappingListButtons : public platform::ui::ScrollView {
public:
  enum class WLBType : std::uint8_t { selected, unselected, disabled, constant };
  enum class WLType : std::uint8_t { twoState, threeState };

  /// Schedules the small-screen adjustment for the next turn of the main queue.
  explicit WrappingListButtons(platform::graphics::Rect frame = {});

  const std::vector<std::string>& list() const { return list_; }
  /// Redraws with the new titles, then tells the delegate.
  void setList(std::vector<std::string> list);

  WLType state = WLType::twoState;
  platform::graphics::Color color = kOffTagColor;
  platform::graphics::Color offColor = kOffTagColor;
  std::vector<bool> selected;
  std::vector<WLBType> threeStateSelected;
  bool isFixedHeight = false;
  /// Owned by their row views (Qt parenting), in title order.
  std::vector<QuorinRoundButton*> buttons;
  /// The row views, top to bottom; owned by the list.
  std::vector<platform::ui::View*> containers;
  bool canOnlySelectOne = false;
  WrappingListButtonDelegate* listDelegate = nullptr;
  double fontSize = 14;
  double buttonHeight = 25;

  std::int64_t selectedCount() const;
  std::vector<std::string> selectedStrings() const;
  /// Empty in two-state mode.
  std::vector<std::string> constantStrings() const;
  std::vector<platform::ui::Button*> getAllUIButtons() const;

  void buttonPressed(platform::ui::Button& sender);
  /// The tap-level toggle of one button in either mode; an index outside the marks is ignored.
  void toggle(std::int64_t index);
  void toggle(std::int64_t index, WLBType toState);
  void toggle(std::int64_t index, bool toState);
  void toggleAll(WLBType toState);
  void toggleAll(bool toState);
  /// Sets the buttons whose titles equal one of `items`, ignoring letter case.
  void set(const std::vector<std::string>& items, WLBType toState);
  void set(const std::vector<std::string>& items, bool toState);

private:
  void adjustForSmallScreen();
  void redraw(const std::vector<std::string>& items);
  platform::ui::View& startRow(double x, double y);
  void finishRow(platform::ui::View& row, const QuorinRoundButton& last);
  bool hasAllAny() const;
  std::size_t allAnyIndex() const { return list_.size() - 1; }
  bool isValidMark(std::int64_t index, std::size_t count) const;
  void paint(std::size_t index);
  void mark(std::size_t index, WLBType type);
  void mark(std::size_t index, bool isOn);
  /// Turns button `index` off under the All/Any rule (three-state: unselected).
  void deselect(std::size_t index, double borderWidth);
  void setMark(std::size_t index, WLBType toState);

  std::vector<std::string> list_;
};

} // namespace VELMORA_KIT_NAMESPACE
