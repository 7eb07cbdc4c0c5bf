#pragma once

// A name button with an optional subtitle, a modifier button and up to four toggle bubbles in one
// sheet row. Presses of the name, the modifier and each bubble reach the delegate (the sheet)
// apart; every bubble carries its own index.

#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/graphics/color.h"
#include "platform/ui/label.h"
#include "sheets/kit/quorin_buttons.h"
#include "sheets/vle_bubble.h"
#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_host_cell.h"

namespace vle {

class VLEBubbleLine;

class VLEBubbleLineDelegate : public VLEDelegate {
public:
  /// `index`: the bubble's position, 0 to 3.
  virtual void VLEBubbleLineBubblePressed(VLEBubbleLine& line, bool state, std::int64_t index) = 0;
  virtual void VLEBubbleLineNamePressed(VLEBubbleLine& line) = 0;
  virtual void VLEBubbleLineModPressed(VLEBubbleLine& line) = 0;
};

class VLEBubbleLine : public VLEElementView, public VLEBubbleDelegate {
public:
  explicit VLEBubbleLine(platform::graphics::Rect frame = {});
  ~VLEBubbleLine() override;

  // Parts of the nib "VLEBubbleLine"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* nameSubtitle = nullptr;
  QuorinSoftRoundShadowButton* nameButton = nullptr;
  QuorinSoftRoundShadowButton* modButton = nullptr;
  VLEBubble* bubble1 = nullptr;
  VLEBubble* bubble2 = nullptr;
  VLEBubble* bubble4 = nullptr;
  VLEBubble* bubble3 = nullptr;
  WeakDelegate<VLEBubbleLineDelegate> delegate;

  /// bubble1 to bubble4 in order.
  std::vector<VLEBubble*> bubbles() const;
  void commonInit();
  void configureDarkMode();
  void traitCollectionDidChange() override;
  void layoutSubviews() override;
  void setUpFor(const std::string& title, const std::string& subtitle, const std::string& mod,
                const std::vector<bool>& states, std::optional<platform::graphics::Color> color);
  /// Shows one bubble per state (at most four), off or on; hides the others.
  void createBubblesUsing(const std::vector<bool>& states);

  void VLEBubblePressed(bool state, std::int64_t index) override;
  void nameButtonPressed();
  void modButtonPressed();
};

/// Hosts one VLEBubbleLine; registered for the reuse identifier "bubbleLine".
class VLECellBubbleLine : public VLEHostCell<VLEBubbleLine> {
public:
  using VLEHostCell::VLEHostCell;

  void attach(VLESheet& sheet) override;
  /// Only `bubbleLine`: visibility and enabling always; texts and bubbles for counts 0, 1 and 3.
  void setUp(const VLEElement& element, const VLEContent& content) override;

private:
  // Name 0, modifier 1, bubble i as i + 2.
  class SheetLink : public VLEBubbleLineDelegate {
  public:
    QPointer<VLESheet> sheet;
    void VLEBubbleLineBubblePressed(VLEBubbleLine& line, bool state, std::int64_t index) override;
    void VLEBubbleLineNamePressed(VLEBubbleLine& line) override;
    void VLEBubbleLineModPressed(VLEBubbleLine& line) override;
  };
  SheetLink link_;
};

} // namespace vle
