#pragma once

// Small operations on any view: finding, adding and removing its gradient and shape sublayers,
// and the bodies that the program's animation blocks run. The gradient operations are the
// libraries' own (one implementation for the libraries and the program).

#include <functional>
#include <optional>

#include "framework/kit/gradient_operations.h"
#include "pages/vlo.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/view.h"

namespace velmora {

using quorin::addGradient;
using quorin::existingGradientLayer;
using quorin::removeGradientLayers;
using vlo::removeShapeLayers;

/// Removes every sublayer of the view's layer that is a `LayerClass` or derives from it.
template <class LayerClass>
void removeSublayers(platform::ui::View& view) {
  view.layer().removeSublayers<LayerClass>();
}

void applyAlpha(platform::ui::View& view, double alpha);
void applyCenter(platform::ui::View& view, platform::graphics::Point center);
/// Replaces the given coordinates of the centre, x first.
void applyCenter(platform::ui::View& view, std::optional<double> x, std::optional<double> y);
/// Replaces the given frame values in the order x, y, height, width (each keeping the other
/// three), then the alpha when given.
void applyFrame(platform::ui::View& view, std::optional<double> x, std::optional<double> y,
                std::optional<double> height, std::optional<double> width, std::optional<double> alpha);
/// Lays the view out now.
void applyLayout(platform::ui::View& view);
/// Sizes the view to fit its content, then runs `then`.
void sizeToFit(platform::ui::View& view, const std::function<void()>& then);

} // namespace velmora
