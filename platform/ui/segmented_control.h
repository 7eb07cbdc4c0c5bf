#pragma once

// A row of segments of which one is selected. Each segment shows a title or an image; a tap on
// an enabled segment selects it and sends `valueChanged` (also when it was selected already
// nothing is sent). Segments without a fixed width share the width equally.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/graphics/image.h"
#include "platform/ui/control.h"

namespace platform::ui {

class SegmentedControl : public Control {
public:
  /// The selected index when no segment is selected.
  static constexpr std::int64_t noSegment = -1;

  explicit SegmentedControl(std::vector<std::string> titles = {}, graphics::Rect frame = {});

  std::int64_t numberOfSegments() const { return static_cast<std::int64_t>(segments_.size()); }
  std::int64_t selectedSegmentIndex() const { return selected_; }
  /// An index outside the segments selects none; sends nothing.
  void setSelectedSegmentIndex(std::int64_t index);

  /// Inserts at `index`, clamped to the ends.
  void insertSegment(std::string title, std::int64_t index);
  void insertSegment(graphics::Image image, std::int64_t index);
  void removeSegment(std::int64_t index);
  void removeAllSegments();
  std::optional<std::string> titleForSegment(std::int64_t index) const;
  void setTitle(std::string title, std::int64_t index);
  void setImage(graphics::Image image, std::int64_t index);
  bool isEnabledForSegment(std::int64_t index) const;
  using Control::setEnabled;
  void setEnabled(bool enabled, std::int64_t index);
  /// A fixed width; 0 shares the free width.
  void setWidth(double width, std::int64_t index);

  /// The selected segment's background; white by default.
  graphics::Color selectedSegmentTintColor() const { return selectedTint_; }
  void setSelectedSegmentTintColor(graphics::Color color);
  const graphics::Font& font() const { return font_; }
  void setFont(graphics::Font font);
  /// Title colours of unselected and selected segments.
  void setTitleColors(graphics::Color normal, graphics::Color selected);

  /// The segment under `point` (bounds coordinates), or `noSegment`.
  std::int64_t segmentAt(graphics::Point point) const;
  /// Where segment `index` lies in the bounds.
  graphics::Rect segmentRect(std::int64_t index) const;

  graphics::Size intrinsicContentSize() const override;

protected:
  void endTracking(graphics::Point point) override;
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  struct Segment {
    std::optional<std::string> title;
    std::optional<graphics::Image> image;
    bool enabled = true;
    double width = 0;
  };
  bool validIndex(std::int64_t index) const { return index >= 0 && index < numberOfSegments(); }
  double contentWidth(const Segment& segment) const;
  void segmentsChanged();

  std::vector<Segment> segments_;
  std::int64_t selected_ = noSegment;
  graphics::Color selectedTint_ = graphics::Color::white();
  graphics::Color normalTitle_ = graphics::Color::black();
  graphics::Color selectedTitle_ = graphics::Color::black();
  graphics::Font font_;
};

} // namespace platform::ui
