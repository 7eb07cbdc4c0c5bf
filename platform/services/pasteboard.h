#pragma once

// The general pasteboard: the desktop clipboard, read and written as plain text.

#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

class Pasteboard {
public:
  /// The one pasteboard that every part of the program shares.
  static Pasteboard& general();

  /// The text on the clipboard, or none when it holds no text (or no GUI application exists).
  std::optional<std::string> string() const;
  /// Replaces whatever the clipboard held with `text`.
  void setString(std::string_view text);
};

} // namespace platform::services
