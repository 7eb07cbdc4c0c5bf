#pragma once

// The buttons a content card can offer: a titled `text` button or one of 22 icon buttons, each
// with its display name (`proper`), icon and image insets. Two actions are equal when their
// `proper` texts are; the hash is taken from `proper` lower-cased and trimmed, so equal actions
// hash alike.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/graphics/image.h"

namespace quorin {

class QuorinCardActions {
public:
  enum Case : std::uint8_t {
    text,
    sword,
    armor,
    trash,
    dismiss,
    reset,
    roll,
    insert,
    add,
    space,
    key,
    pin,
    spells,
    equipment,
    favorite,
    swap,
    star,
    fourSquare,
    left,
    right,
    camera,
    pencil,
    money,
  };

  /// An icon action; `text` made this way has the empty title.
  QuorinCardActions(Case value) : value_(value) {}
  /// The `text` action with `title`.
  static QuorinCardActions titled(std::string title);

  Case value() const { return value_; }
  /// The title of a `text` action; empty for the others.
  const std::string& title() const { return title_; }

  /// "text (Roll)" for a titled action, else the case name.
  std::string proper() const;
  /// The framework icon in template rendering; `pin` is the program's own "pin" image; `text` and
  /// `space` have an empty image.
  platform::graphics::Image icon() const;
  /// Image inset on each side: 0 for `roll`, 8 for `sword`, `insert` and `key`, 5 otherwise.
  double insets() const;

  friend bool operator==(const QuorinCardActions& lhs, const QuorinCardActions& rhs) {
    return lhs.proper() == rhs.proper();
  }

private:
  Case value_;
  std::string title_;
};

} // namespace quorin

template <>
struct std::hash<quorin::QuorinCardActions> {
  std::size_t operator()(const quorin::QuorinCardActions& action) const;
};
