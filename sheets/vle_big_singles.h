#pragma once

// A row of one, two or three big value tiles. Two rows are built: a row of three and a row of
// one or two; the count shows one of them. A press reports the tile's index in its row.

#include <array>

#include <QPointer>

#include "platform/ui/stack_view.h"
#include "sheets/vle_big_single_view.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_sheet_reporter.h"

namespace vle {

class VLEBigSingles;

class VLEBigSinglesDelegate : public VLEDelegate {
public:
  virtual void VLEBigSinglesPressed(VLEBigSingles& bigSingles, std::int64_t index) = 0;
};

class VLEBigSingles : public VLEElementView, public VLEBigSingleViewDelegate {
public:
  explicit VLEBigSingles(platform::graphics::Rect frame = {});
  ~VLEBigSingles() override;

  WeakDelegate<VLEBigSinglesDelegate> delegate;
  // Parts of the nib "VLEBigSingles"; the content view owns them (Qt parenting). Tags: the row of
  // three 0 (left), 1 (centre), 2 (right); the row of one or two 0 (left), 1 (right).
  VLEBigSingleView* leftSingle = nullptr;
  VLEBigSingleView* rightSingle = nullptr;
  VLEBigSingleView* centerSingle = nullptr;
  VLEBigSingleView* leftSingle1 = nullptr;
  VLEBigSingleView* rightSingle1 = nullptr;
  /// The gap between the two tiles of the shorter row.
  platform::ui::View* s1 = nullptr;
  platform::ui::StackView* threeStack = nullptr;
  platform::ui::StackView* oneTwoStack = nullptr;
  bool isDebugging = false;
  platform::ui::View* contentView = nullptr;

  void commonInit();
  void setUpSingle();
  void setUpDouble();
  void setUpThree();
  void layoutSubviews() override;

  void VLEBigSingleViewPressed(VLEBigSingleView& view) override;
};

/// Hosts one VLEBigSingles; registered for the reuse identifier "bigSingles". Count 1 reads
/// "title", "content" and the shared colours; 2 and 3 the left, (centre,) right texts and the
/// colour groups. Other counts change nothing.
class VLECellBigSingles : public VLEElementCell, public VLEBigSinglesDelegate {
public:
  explicit VLECellBigSingles(std::string reuseIdentifier = {});

  QPointer<VLEBigSingles> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  void setUp(const VLEElement& element, const VLEContent& content) override;

  void VLEBigSinglesPressed(VLEBigSingles& bigSingles, std::int64_t index) override {
    sheet_.report(bigSingles, index);
  }

private:
  VLESheetReporter sheet_;
};

} // namespace vle
