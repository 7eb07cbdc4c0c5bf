/*
 * Stores an item's place as center and size and derives the frame from them, so the two cannot
 * disagree.
 */
#include "platform/ui/layout_attributes.h"

#include <typeinfo>

namespace platform::ui {

LayoutAttributes::LayoutAttributes(IndexPath indexPath) : indexPath_(indexPath) {}

LayoutAttributes::~LayoutAttributes() = default;

std::shared_ptr<LayoutAttributes> LayoutAttributes::copy() const {
  // The copy constructor is protected, out of reach of `std::make_shared`.
  return std::shared_ptr<LayoutAttributes>(new LayoutAttributes(*this));
}

bool LayoutAttributes::isEqual(const LayoutAttributes& other) const {
  // Comparing the dynamic types lets an override cast `other` to its own type once this has
  // returned true.
  return typeid(*this) == typeid(other) && indexPath_ == other.indexPath_ && center_ == other.center_ &&
         size_ == other.size_ && transform_ == other.transform_ && zIndex_ == other.zIndex_ &&
         alpha_ == other.alpha_ && hidden_ == other.hidden_;
}

graphics::Rect LayoutAttributes::frame() const {
  // Center (100, 100) with size 40 × 60 gives origin (80, 70).
  return {center_.x - size_.width / 2, center_.y - size_.height / 2, size_.width, size_.height};
}

void LayoutAttributes::setFrame(graphics::Rect frame) {
  size_ = frame.size;
  center_ = frame.center();
}

} // namespace platform::ui
