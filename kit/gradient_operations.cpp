/*
 * Puts horizontal gradients behind a view's other sublayers, and finds or removes them by layer
 * type. Adding leaves earlier gradients in place, and the frame is the view's bounds at the time
 * of the call.
 */
#include "kit/gradient_operations.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

using platform::graphics::Color;
using platform::ui::GradientLayer;
using platform::ui::View;

constexpr double kLocationSpan = 1.25;

void insertHorizontalGradient(View& view, std::vector<Color> colors, std::vector<double> locations) {
  auto gradient = std::make_shared<GradientLayer>();
  gradient->setFrame(view.bounds());
  gradient->setColors(std::move(colors));
  gradient->setLocations(std::move(locations));
  // The axis runs from right to left, so location 0 is the right edge.
  gradient->setStartPoint({1, 0.5});
  gradient->setEndPoint({0, 0.5});
  view.layer().insertSublayer(std::move(gradient), 0);
}

} // namespace

void removeGradientLayers(View& view) {
  // Iterates over a copy, since removal changes the layer's own list.
  const auto sublayers = view.layer().sublayers();
  for (const auto& sublayer : sublayers) {
    if (dynamic_cast<GradientLayer*>(sublayer.get()) != nullptr) sublayer->removeFromSuperlayer();
  }
}

std::shared_ptr<GradientLayer> existingGradientLayer(const View& view) {
  for (const auto& sublayer : view.layer().sublayers()) {
    if (auto gradient = std::dynamic_pointer_cast<GradientLayer>(sublayer)) return gradient;
  }
  return nullptr;
}

void addGradient(View& view, const std::vector<Color>& colors) {
  std::vector<double> locations;
  // Five colours give a step of 0.25 and locations 0 to 1; two give 0 and 0.625. No colours skip
  // the division.
  const double step = colors.empty() ? 0 : kLocationSpan / static_cast<double>(colors.size());
  for (std::size_t index = 0; index < colors.size(); ++index) {
    locations.push_back(step * static_cast<double>(index));
  }
  insertHorizontalGradient(view, colors, std::move(locations));
}

void addGradient(View& view, const Color& from, const Color& to) {
  // `to` comes first because the axis starts at the right, so `from` shows on the left.
  insertHorizontalGradient(view, {to, from}, {0.2, 0.8});
}

} // namespace VELMORA_KIT_NAMESPACE
