/*
 * Joins an item's name with its kind key turned into words.
 */
#include "framework/rules/dnd_book_object.h"

#include "framework/support/text_helpers.h"

namespace quorin {

std::string DnDBookObject::readable() const {
  return name + " (" + readableFromKey(type) + ")";
}

} // namespace quorin
