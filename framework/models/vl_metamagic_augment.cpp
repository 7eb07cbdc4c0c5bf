/*
 * Stores a metamagic option's two texts and joins them on request, neither trimming them nor
 * testing for empty ones.
 */
#include "framework/models/vl_metamagic_augment.h"

#include <utility>

namespace quorin {

VLMetamagicAugment::VLMetamagicAugment(std::string name, std::string description)
    : name_(std::move(name)), description_(std::move(description)) {}

std::string VLMetamagicAugment::readable() const {
  return name_ + "\r\n" + description_;
}

} // namespace quorin
