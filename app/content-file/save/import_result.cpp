/*
 * Builds every ImportResult through brace initialisation in field order: success, isDuplicate,
 * error, errorDescription, object, reason. The two leading flags are both bool, so swapping them
 * still compiles but changes the words outcomeWords picks.
 */
#include "app/content-file/save/import_result.h"

#include "framework/support/text_helpers.h"

#include <utility>

namespace velmora {

namespace {

std::string duplicateText(std::string_view item) {
  return "This is a duplicate of " + std::string(item) + " that you already have in your compendium";
}

// Always takes five pieces; a caller with fewer passes "" for the rest, which adds nothing to the
// text.
std::string joined(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                   std::string_view e) {
  std::string text;
  for (const std::string_view part : {a, b, c, d, e})
    text += part;
  return text;
}

} // namespace

ImportResult ImportResult::saved(std::string_view kindWord, std::string_view name, std::any object) {
  // Looks at the object before it is moved into the result below; an empty one shows "ERR" in
  // place of the name.
  const std::string shown = object.has_value() ? quorin::nameInMessage(name) : std::string("ERR");
  return {true,
          false,
          "Success",
          joined("This ", kindWord, " has been saved successfully (", shown, ")"),
          std::move(object),
          {}};
}

ImportResult ImportResult::updated(std::any object, std::string_view item) {
  return {true, true, "Duplicate", duplicateText(item) + " (updated)", std::move(object), {}};
}

ImportResult ImportResult::refused(std::any builtIn) {
  return {false, true, "Duplicate", duplicateText("an item") + " (update failed)", std::move(builtIn), {}};
}

ImportResult ImportResult::notFound(std::string_view kindWord, std::string_view name) {
  return {false,    false,
          "Failed", joined("This ", kindWord, " could not be found (", quorin::nameInMessage(name), ")"),
          {},       {}};
}

// The reason is set even when the text passed is empty, whereas the other results leave it without
// a value.
ImportResult ImportResult::failed(std::string_view kindWord, std::string_view name, std::string_view reason) {
  return {false,    false,
          "Failed", joined("This ", kindWord, " could not be saved (", quorin::nameInMessage(name), ")"),
          {},       std::string(reason)};
}

ImportResult ImportResult::summary(std::string lines, std::any objects) {
  return {true, false, "Update Results", std::move(lines), std::move(objects), {}};
}

ImportResult ImportResult::nothingToImport(std::string_view pluralKind) {
  return {true, false, "Update Results", joined("No ", pluralKind, " to import", "", ""), {}, {}};
}

// Success is tested first, then isDuplicate splits each half: refused() gives false and true, so
// "duplicate/no update", while notFound() and failed() give false and false, so "failed".
std::string_view outcomeWords(const ImportResult& result) {
  if (result.success) return result.isDuplicate ? "updated" : "new saved";
  return result.isDuplicate ? "duplicate/no update" : "failed";
}

} // namespace velmora
