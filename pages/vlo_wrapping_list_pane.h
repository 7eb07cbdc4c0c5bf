#pragma once

// The pane kind `wrappingList`: a flow of toggle buttons that wrap onto as many lines as they
// need, with an optional status button. The host gives the items and colour, reads and sets the
// selection through `wrappingList`, and hears each press with the button's index. Every layout
// pass fits the buttons to the pane's width and keeps the selection.

#include <cstdint>
#include <string>
#include <vector>

#include "pages/kit/wrapping_list_buttons.h"
#include "pages/vlo_pane.h"
#include "platform/graphics/color.h"
#include "platform/ui/nib.h"

namespace vlo {

class VLOWrappingListPane;

class VLOWrappingListPaneDelegate {
public:
  virtual ~VLOWrappingListPaneDelegate() = default;
  virtual void VLOWrappingListPanePressed(VLOWrappingListPane& pane, std::int64_t index) = 0;
  virtual void VLOWrappingListStatusButtonPressed(VLOWrappingListPane& /*pane*/) {}
};

class VLOWrappingListPane : public VLOPane, public WrappingListButtonDelegate {
public:
  explicit VLOWrappingListPane(platform::graphics::Rect frame = {});

  /// The "VLOWrappingListPane" nib: the button flow and the status button.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  VLOPaneType paneType() const override { return VLOPaneType::wrappingList; }

  platform::ui::View* contentView = nullptr;
  /// Observed, never owned.
  VLOWrappingListPaneDelegate* delegate = nullptr;
  WrappingListButtons* wrappingList = nullptr;
  /// A press also flips the pressed button, before the delegate hears of it.
  bool toggleButtonsAutomatically = false;
  QuorinButton* status = nullptr;

  void showStatus(bool show);
  /// New items in `color`, all unselected.
  void setUpWrappingListFor(const std::vector<std::string>& list, const platform::graphics::Color& color);
  /// Takes effect at the next layout pass, which rebuilds the buttons.
  void setWrappingButton(double height);
  /// Logs "pressed button!, index : <tag>", then handles the press as a tap on the list.
  void listButtonPressed(platform::ui::Button& sender);
  void updateStatusWith(const std::string& string);

  void wlbPressed(WrappingListButtons& view, platform::ui::Button& sender) override;
  void finishedRedrawing() override;
  void layoutSubviews() override;

private:
  void setUpColors();
  void relayoutList();
};

} // namespace vlo
