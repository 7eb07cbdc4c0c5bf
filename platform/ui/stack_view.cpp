#include "platform/ui/stack_view.h"

#include <algorithm>
#include <numeric>

#include "platform/foundation/assert.h"

namespace platform::ui {
namespace {

using Relation = LayoutConstraint::Relation;

struct AxisAttributes {
  LayoutAttribute start, end, length, center;
};
constexpr AxisAttributes kHorizontal{LayoutAttribute::leading, LayoutAttribute::trailing,
                                     LayoutAttribute::width, LayoutAttribute::centerX};
constexpr AxisAttributes kVertical{LayoutAttribute::top, LayoutAttribute::bottom, LayoutAttribute::height,
                                   LayoutAttribute::centerY};

// The weakest priority there is: only breaks ties between otherwise equal solutions.
constexpr double kTieBreakPriority = 1;

std::shared_ptr<LayoutConstraint> withPriority(std::shared_ptr<LayoutConstraint> constraint,
                                               double priority) {
  constraint->setPriority(priority);
  return constraint;
}

} // namespace

StackView::StackView(std::vector<View*> arrangedSubviews) {
  for (View* view : arrangedSubviews)
    addArrangedSubview(view);
}

StackView::~StackView() {
  LayoutConstraint::deactivate(constraints_);
}

void StackView::addArrangedSubview(View* view) {
  insertArrangedSubview(view, arranged_.size());
}

void StackView::insertArrangedSubview(View* view, std::size_t index) {
  if (!view || view == this) return;
  std::erase(arranged_, view);
  if (view->superview() != this) addSubview(view);
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(std::min(index, arranged_.size())), view);
  arrangementChanged();
}

void StackView::removeArrangedSubview(View* view) {
  if (std::erase(arranged_, view) > 0) arrangementChanged();
}

void StackView::setAxis(LayoutAxis axis) {
  axis_ = axis;
  arrangementChanged();
}

void StackView::setDistribution(Distribution distribution) {
  distribution_ = distribution;
  arrangementChanged();
}

void StackView::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  arrangementChanged();
}

void StackView::setSpacing(double spacing) {
  spacing_ = spacing;
  arrangementChanged();
}

void StackView::didChangeHiddenOfSubview(View& subview) {
  if (std::find(arranged_.begin(), arranged_.end(), &subview) != arranged_.end()) arrangementChanged();
}

void StackView::willRemoveSubview(View& subview) {
  removeArrangedSubview(&subview);
}

void StackView::arrangementChanged() {
  setNeedsUpdateConstraints();
}

void StackView::layoutSubviews() {
  // Proportions follow the intrinsic sizes, which may have changed since the last build.
  if (distribution_ == Distribution::fillProportionally) {
    std::vector<View*> visible;
    std::copy_if(arranged_.begin(), arranged_.end(), std::back_inserter(visible),
                 [](View* v) { return !v->isHidden(); });
    if (proportions(visible) != builtProportions_) updateConstraints();
  }
  View::layoutSubviews();
}

void StackView::updateConstraints() {
  rebuildConstraints();
}

void StackView::rebuildConstraints() {
  LayoutConstraint::deactivate(constraints_);
  constraints_.clear();
  std::vector<View*> visible;
  std::copy_if(arranged_.begin(), arranged_.end(), std::back_inserter(visible),
               [](View* v) { return !v->isHidden(); });
  builtProportions_ = proportions(visible);
  if (visible.empty()) return;
  constraints_ = mainAxisConstraints(visible);
  for (View* view : visible) {
    auto cross = crossAxisConstraints(*view);
    constraints_.insert(constraints_.end(), cross.begin(), cross.end());
  }
  LayoutConstraint::activate(constraints_);
}

std::vector<double> StackView::proportions(const std::vector<View*>& visible) const {
  std::vector<double> lengths;
  if (distribution_ != Distribution::fillProportionally) return lengths;
  for (View* view : visible) {
    const graphics::Size size = view->intrinsicContentSize();
    lengths.push_back(std::max(0.0, axis_ == LayoutAxis::horizontal ? size.width : size.height));
  }
  const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
  for (double& length : lengths)
    length = total > 0 ? length / total : 1.0 / static_cast<double>(lengths.size());
  return lengths;
}

std::vector<std::shared_ptr<LayoutConstraint>>
StackView::mainAxisConstraints(const std::vector<View*>& visible) {
  const AxisAttributes& main = axis_ == LayoutAxis::horizontal ? kHorizontal : kVertical;
  auto anchor = [](View* view, LayoutAttribute attribute) { return LayoutAnchor(view, attribute); };
  std::vector<std::shared_ptr<LayoutConstraint>> made;
  made.push_back(anchor(visible.front(), main.start).constraintEqualTo(anchor(this, main.start)));
  made.push_back(anchor(visible.back(), main.end).constraintEqualTo(anchor(this, main.end)));
  const double totalSpacing = spacing_ * static_cast<double>(visible.size() - 1);
  for (std::size_t i = 0; i < visible.size(); ++i) {
    View* view = visible[i];
    if (i > 0) {
      const LayoutAnchor start = anchor(view, main.start);
      const LayoutAnchor previousEnd = anchor(visible[i - 1], main.end);
      if (distribution_ == Distribution::equalSpacing) {
        made.push_back(start.constraintGreaterThanOrEqualTo(previousEnd, spacing_));
        // This gap equals the first one: start - previousEnd - (firstGapEnd - firstGapStart) = 0.
        if (i > 1)
          made.push_back(LayoutConstraint::makeSum({{start, 1},
                                                    {previousEnd, -1},
                                                    {anchor(visible[1], main.start), -1},
                                                    {anchor(visible[0], main.end), 1}},
                                                   Relation::equal, 0));
      } else {
        made.push_back(start.constraintEqualTo(previousEnd, spacing_));
      }
    }
    switch (distribution_) {
    case Distribution::fill:
    case Distribution::equalSpacing:
      // On equal hugging the later views hug a little harder, so the earliest stretches.
      if (i > 0) {
        const graphics::Size size = view->intrinsicContentSize();
        const double length = axis_ == LayoutAxis::horizontal ? size.width : size.height;
        if (length >= 0)
          made.push_back(withPriority(anchor(view, main.length).constraintLessThanOrEqualToConstant(length),
                                      kTieBreakPriority));
      }
      break;
    case Distribution::fillEqually:
      if (i > 0)
        made.push_back(anchor(view, main.length).constraintEqualTo(anchor(visible.front(), main.length)));
      break;
    case Distribution::fillProportionally: {
      const double share = builtProportions_[i];
      made.push_back(
          withPriority(anchor(view, main.length)
                           .constraintEqualTo(anchor(this, main.length), share, -share * totalSpacing),
                       999));
      break;
    }
    }
  }
  return made;
}

std::vector<std::shared_ptr<LayoutConstraint>> StackView::crossAxisConstraints(View& view) {
  const AxisAttributes& cross = axis_ == LayoutAxis::horizontal ? kVertical : kHorizontal;
  const LayoutAnchor start(&view, cross.start), end(&view, cross.end);
  const LayoutAnchor stackStart(this, cross.start), stackEnd(this, cross.end);
  switch (alignment_) {
  case Alignment::fill:
    return {start.constraintEqualTo(stackStart), end.constraintEqualTo(stackEnd)};
  case Alignment::leading:
    return {start.constraintEqualTo(stackStart), end.constraintLessThanOrEqualTo(stackEnd)};
  case Alignment::trailing:
    return {start.constraintGreaterThanOrEqualTo(stackStart), end.constraintEqualTo(stackEnd)};
  case Alignment::center:
    return {LayoutAnchor(&view, cross.center).constraintEqualTo(LayoutAnchor(this, cross.center)),
            start.constraintGreaterThanOrEqualTo(stackStart)};
  }
  foundation::unreachable("unknown stack alignment");
}

} // namespace platform::ui
