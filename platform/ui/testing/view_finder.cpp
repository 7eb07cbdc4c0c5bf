#include "platform/ui/testing/view_finder.h"

#include <array>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/view.h"

namespace platform::ui::input {
namespace {

using TextReader = std::optional<std::string> (*)(const View&);

template <typename T, typename Read>
std::optional<std::string> readAs(const View& view, Read read) {
  const auto* typed = dynamic_cast<const T*>(&view);
  if (!typed) return std::nullopt;
  return read(*typed);
}

// One reader per kind of view that shows text.
constexpr std::array<TextReader, 4> kTextReaders{
    [](const View& view) {
      return readAs<Label>(view, [](const Label& l) { return std::optional(l.text()); });
    },
    [](const View& view) { return readAs<Button>(view, [](const Button& b) { return b.currentTitle(); }); },
    [](const View& view) {
      return readAs<TextField>(view, [](const TextField& f) { return std::optional(f.text()); });
    },
    [](const View& view) {
      return readAs<TextView>(view, [](const TextView& t) { return std::optional(t.text()); });
    },
};

void collectWithText(View& view, std::string_view text, std::vector<View*>& found) {
  if (textOf(view) == text) found.push_back(&view);
  for (View* subview : view.subviews())
    collectWithText(*subview, text, found);
}

} // namespace

std::optional<std::string> textOf(const View& view) {
  for (TextReader read : kTextReaders)
    if (auto text = read(view)) return text;
  return std::nullopt;
}

View* findViewWithText(View& root, std::string_view text) {
  std::vector<View*> found = findViewsWithText(root, text);
  return found.empty() ? nullptr : found.front();
}

std::vector<View*> findViewsWithText(View& root, std::string_view text) {
  std::vector<View*> found;
  collectWithText(root, text, found);
  return found;
}

bool isOnScreen(const View& view) {
  for (const View* shown = &view; shown != nullptr; shown = shown->superview())
    if (shown->isHidden() || shown->alpha() <= 0) return false;
  return true;
}

View* findVisibleViewWithText(View& root, std::string_view text) {
  for (View* view : findViewsWithText(root, text))
    if (isOnScreen(*view)) return view;
  return nullptr;
}

std::vector<View*> findVisibleViewsWithText(View& root, std::string_view text) {
  std::vector<View*> shown = findViewsWithText(root, text);
  std::erase_if(shown, [](const View* view) { return !isOnScreen(*view); });
  return shown;
}

View* findShownViewHoldingText(View& root, std::string_view part) {
  if (root.isHidden()) return nullptr;
  if (const auto text = textOf(root); text && text->find(part) != std::string::npos) return &root;
  for (View* subview : root.subviews())
    if (View* found = findShownViewHoldingText(*subview, part)) return found;
  return nullptr;
}

namespace detail {
void collectWithTag(View& root, std::int64_t tag, std::vector<View*>& found) {
  if (root.tag() == tag) found.push_back(&root);
  for (View* subview : root.subviews())
    collectWithTag(*subview, tag, found);
}
} // namespace detail

} // namespace platform::ui::input
