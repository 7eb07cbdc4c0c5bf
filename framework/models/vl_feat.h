#pragma once

// One built-in feat: the ability increases it grants, the scores it requires and its texts. The
// built-in feat list builds these on demand.

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// A plain value; every field is fixed at creation.
class VLFeat {
public:
  VLFeat(std::string name, std::vector<std::int64_t> modArray, std::vector<std::int64_t> requirements,
         std::string preReqNote, std::string benefits, std::string shortDesc);

  const std::string& name() const { return name_; }
  /// Ability score increases as a six-value score list (strength first); all zero for none.
  const std::vector<std::int64_t>& modArray() const { return modArray_; }
  /// Minimum ability scores as a six-value score list; 0 is no minimum for that ability.
  const std::vector<std::int64_t>& requirements() const { return requirements_; }
  /// "Prerequisite : 13 Strength".
  const std::string& preReqNote() const { return preReqNote_; }
  /// The description the app shows; paragraphs separated by "\r\n\r\n".
  const std::string& benefits() const { return benefits_; }
  /// The one-sentence introduction.
  const std::string& shortDesc() const { return shortDesc_; }

private:
  std::string name_;
  std::vector<std::int64_t> modArray_;
  std::vector<std::int64_t> requirements_;
  std::string preReqNote_;
  std::string benefits_;
  std::string shortDesc_;
};

} // namespace quorin
