#pragma once

// One named line of a monster stat block: a heading with its text ("Senses" - "darkvision 60 ft.")
// or a trait with its rules text ("Pack Tactics" - "The wolf has advantage ...").

#include <optional>
#include <string>
#include <string_view>

namespace quorin {

class VLMonsterAction;

/// A plain value; both fields are fixed at creation.
class VLMonsterAttribute {
public:
  VLMonsterAttribute(std::string name, std::string description);

  /// Reads one stat-block line; none for a blank text. A line that begins with a stat-block heading
  /// (any letter case) is named after the heading and described by the rest, trimmed; any other
  /// line is named by what stands before its first "." and described by what follows the name and
  /// ". " (the whole line when that does not occur), untrimmed.
  static std::optional<VLMonsterAttribute> fromString(std::string_view string);

  const std::string& name() const { return name_; }
  const std::string& description() const { return description_; }

  /// "<medium>name</medium> - description".
  std::string readable() const;
  /// "name - description".
  std::string cleanReadable() const;
  /// An action with the same name and description and no attack.
  VLMonsterAction action() const;

private:
  std::string name_;
  std::string description_;
};

} // namespace quorin
