#pragma once

// A row or column of arranged subviews placed by constraints that the stack makes and remakes
// itself: along the axis the views follow each other `spacing` apart from edge to edge, across it
// they follow `alignment`. Hidden arranged views take no room. Arranged views are subviews of the
// stack (owned by it); removing one from the arrangement leaves it a plain subview.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/layout_constraint.h"
#include "platform/ui/view.h"

namespace platform::ui {

class StackView : public View {
public:
  enum class Distribution : std::uint8_t {
    /// Intrinsic sizes; the view that hugs least stretches or shrinks (on a tie, the earliest).
    fill,
    /// Every visible view the same length.
    fillEqually,
    /// Lengths in proportion to the intrinsic lengths.
    fillProportionally,
    /// Intrinsic lengths with equal gaps of at least `spacing`.
    equalSpacing,
  };
  /// Across the axis: `leading` is the top of a row and the left of a column.
  enum class Alignment : std::uint8_t { fill, leading, center, trailing };

  explicit StackView(std::vector<View*> arrangedSubviews = {});
  ~StackView() override;

  const std::vector<View*>& arrangedSubviews() const { return arranged_; }
  void addArrangedSubview(View* view);
  /// Makes a `T` from `arguments` and arranges it last; the stack owns it.
  template <class T, class... Arguments>
  T& arrange(Arguments&&... arguments) {
    static_assert(std::is_base_of_v<View, T>, "arrange makes views only");
    auto* view = new T(std::forward<Arguments>(arguments)...);
    addArrangedSubview(view);
    return *view;
  }
  void insertArrangedSubview(View* view, std::size_t index);
  /// Takes the view out of the arrangement; it stays a subview.
  void removeArrangedSubview(View* view);

  LayoutAxis axis() const { return axis_; }
  void setAxis(LayoutAxis axis);
  Distribution distribution() const { return distribution_; }
  void setDistribution(Distribution distribution);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  double spacing() const { return spacing_; }
  void setSpacing(double spacing);

  void layoutSubviews() override;
  void updateConstraints() override;

protected:
  void didChangeHiddenOfSubview(View& subview) override;
  void willRemoveSubview(View& subview) override;

private:
  void arrangementChanged();
  void rebuildConstraints();
  std::vector<std::shared_ptr<LayoutConstraint>> mainAxisConstraints(const std::vector<View*>& visible);
  std::vector<std::shared_ptr<LayoutConstraint>> crossAxisConstraints(View& view);
  std::vector<double> proportions(const std::vector<View*>& visible) const;

  std::vector<View*> arranged_;
  std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
  std::vector<double> builtProportions_;
  LayoutAxis axis_ = LayoutAxis::horizontal;
  Distribution distribution_ = Distribution::fill;
  Alignment alignment_ = Alignment::fill;
  double spacing_ = 0;
};

} // namespace platform::ui
