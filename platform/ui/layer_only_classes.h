#pragma once

// Classes whose views draw nothing of their own: they keep View's empty `draw` and show only their
// layer (background, gradients, border, the shadows of their subviews) and their subviews, as the
// grouping views of a cell do. A view of such a class whose layer shows nothing takes no painter,
// as a plain view does. A class declares its exact type only, since a subclass may draw.

#include <typeinfo>

namespace platform::ui {

/// Declares `type` as a class whose views draw nothing of their own.
void declareLayerOnlyClass(const std::type_info& type);
/// Whether views of exactly `type` draw nothing of their own: View itself, or a declared class.
bool isLayerOnlyClass(const std::type_info& type);

} // namespace platform::ui
