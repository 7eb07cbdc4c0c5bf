#pragma once

// Horizontal gradients laid under a view's content, running from the right edge (start) to the
// left edge (end). A gradient keeps the frame it was given: callers that resize remove and add
// it again on each layout.

#include <memory>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

/// Removes every gradient sublayer of the view's layer.
void removeGradientLayers(platform::ui::View& view);
/// The first gradient sublayer, or null.
std::shared_ptr<platform::ui::GradientLayer> existingGradientLayer(const platform::ui::View& view);
/// A gradient over the current bounds with the colours at 0, s, 2s, … (s = 1.25 / count),
/// inserted below every other sublayer.
void addGradient(platform::ui::View& view, const std::vector<platform::graphics::Color>& colors);
/// A gradient over the current bounds with `from` filling the left fifth and `to` the right fifth.
void addGradient(platform::ui::View& view, const platform::graphics::Color& from,
                 const platform::graphics::Color& to);

} // namespace VELMORA_KIT_NAMESPACE
