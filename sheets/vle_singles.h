#pragma once

// A row of one to four small values side by side: each slot a caption over a value button, with
// dividers between neighbouring slots. A press on a value reports its slot, whatever the layout.

#include <array>
#include <cstdint>
#include <string>

#include <QPointer>

#include "platform/ui/label.h"
#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_sheet_reporter.h"
#include "sheets/vle_soft_round_button.h"

namespace vle {

class VLESingles;

class VLESinglesDelegate : public VLEDelegate {
public:
  virtual void VLESinglesOnePressed(VLESingles& line) = 0;
  virtual void VLESinglesTwoPressed(VLESingles& line) = 0;
  virtual void VLESinglesThreePressed(VLESingles& line) = 0;
  virtual void VLESinglesFourPressed(VLESingles& line) = 0;
};

class VLESingles : public VLEElementView {
public:
  static constexpr std::size_t kSlotCount = 4;

  explicit VLESingles(platform::graphics::Rect frame = {});

  WeakDelegate<VLESinglesDelegate> delegate;
  // Parts of the nib "VLESingles"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  VLESoftRoundButton* oneButton = nullptr;
  platform::ui::Label* oneLabel = nullptr;
  VLESoftRoundButton* twoButton = nullptr;
  platform::ui::Label* twoLabel = nullptr;
  VLESoftRoundButton* threeButton = nullptr;
  platform::ui::Label* threeLabel = nullptr;
  VLESoftRoundButton* fourButton = nullptr;
  platform::ui::Label* fourLabel = nullptr;
  platform::ui::View* oneTwoView = nullptr;
  platform::ui::View* twoThreeView = nullptr;
  platform::ui::View* threeFourView = nullptr;

  /// Slot by slot from the left: buttons, captions; dividers between slot i and i + 1.
  std::array<VLESoftRoundButton*, kSlotCount> buttons() const;
  std::array<platform::ui::Label*, kSlotCount> labels() const;
  std::array<platform::ui::View*, kSlotCount - 1> dividers() const;

  void commonInit();
  void setUpSingle();
  void setUpDouble();
  void setUpThree();
  void setUpFour();
  /// Later on the main queue, relays and redraws the four buttons.
  void updateWidths();
  void configureDarkMode();
  void setUpOne(const std::string& title, const std::string& content);
  void setUpTwo(const std::string& title, const std::string& content);
  void setUpThree(const std::string& title, const std::string& content);
  void setUpFour(const std::string& title, const std::string& content);
  void traitCollectionDidChange() override;
  void layoutSubviews() override;

  void oneButtonPressed();
  void twoButtonPressed();
  void threeButtonPressed();
  void fourButtonPressed();

private:
  void showSlots(std::size_t visible);
  void setUpSlot(std::size_t slot, const std::string& title, const std::string& content);
};

/// Hosts one VLESingles; registered for the reuse identifier "singles". The count picks the
/// layout (1-4) and which keys are read: 2 the left and right texts and the first two alphas,
/// 3 the left, centre and right texts and colours, 4 the numbered texts. Other counts change no
/// layout and apply no key.
class VLECellSingles : public VLEElementCell, public VLESinglesDelegate {
public:
  explicit VLECellSingles(std::string reuseIdentifier = {});

  QPointer<VLESingles> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  void setUp(const VLEElement& element, const VLEContent& content) override;

  void VLESinglesOnePressed(VLESingles& line) override { sheet_.report(line, 0); }
  void VLESinglesTwoPressed(VLESingles& line) override { sheet_.report(line, 1); }
  void VLESinglesThreePressed(VLESingles& line) override { sheet_.report(line, 2); }
  void VLESinglesFourPressed(VLESingles& line) override { sheet_.report(line, 3); }

private:
  VLESheetReporter sheet_;
};

} // namespace vle
