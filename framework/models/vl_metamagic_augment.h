#pragma once

// A metamagic option as a name and a rules text.

#include <string>

namespace quorin {

/// A plain value; its fields are fixed at creation.
class VLMetamagicAugment {
public:
  VLMetamagicAugment(std::string name, std::string description);

  const std::string& name() const { return name_; }
  const std::string& description() const { return description_; }

  /// The name, a line break (CR LF), then the description.
  std::string readable() const;

private:
  std::string name_;
  std::string description_;
};

} // namespace quorin
