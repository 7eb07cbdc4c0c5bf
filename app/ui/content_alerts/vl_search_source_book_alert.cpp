/*
 * Builds the two forms of the published book picker, one for several books and one for a single
 * book. Both take their rows from DnDBooks::constants::all() in its order, so a row's position is
 * what leads back to its book; the single form shifts this by one for its extra first row. Answers
 * are handed over from a block on the main queue instead of from inside the alert's own callback.
 */
#include "app/ui/content_alerts/vl_search_source_book_alert.h"

#include "app/services/filters/flag_lists.h"
#include "app/ui/picker_alert_support.h"
#include "framework/utility/quorin.h"

#include <QPointer>
#include <memory>
#include <string>
#include <utility>

namespace velmora {

using quorin::DnDBooks;

namespace {

const platform::graphics::Color kOrange = platform::graphics::Color::fromRgb255(241, 90, 37);

std::vector<std::string> bookTitles() {
  std::vector<std::string> titles;
  for (DnDBooks book : DnDBooks::constants::all())
    titles.push_back(book.proper());
  return titles;
}

/// Switches on the row whose title is the book's, ignoring case; its position, none when no row is.
std::optional<std::int64_t> markBook(DnDBooks book, const std::vector<std::string>& titles,
                                     std::vector<bool>& states) {
  const auto row = quorin::Quorin::actions{}.getIndexFor(book.proper(), titles);
  if (row) states[static_cast<std::size_t>(*row)] = true;
  return row;
}

std::unique_ptr<VLSearchSourceBookAlert> sourceBookMakeAlert(const std::vector<std::string>& titles,
                                                             const std::vector<bool>& states) {
  auto alert = std::make_unique<VLSearchSourceBookAlert>(
      titles, optionals(states), std::vector<std::string>(titles.size(), VLSearchSourceBookAlert::kBadge),
      std::vector<platform::graphics::Color>(titles.size(), kOrange), std::nullopt, std::nullopt);
  alert->setBaseColor(kOrange);
  return alert;
}

// A row without a state counts as off.
std::vector<bool> onStates(const quorin::VLSearchAlert::States& states) {
  std::vector<bool> flags;
  for (const auto& state : states)
    flags.push_back(state.value_or(false));
  return flags;
}

} // namespace

std::unique_ptr<VLSearchSourceBookAlert>
VLSearchSourceBookAlert::make(const std::optional<std::vector<DnDBooks>>& selectedBooks,
                              std::function<void(std::optional<std::vector<DnDBooks>>)> completion) {
  const std::vector<std::string> titles = bookTitles();
  std::vector<bool> states(titles.size(), false);
  // No selection at all is treated like an empty one, so every row stays off. A book listed twice
  // just sets the same flag again.
  for (DnDBooks book : selectedBooks.value_or(std::vector<DnDBooks>()))
    markBook(book, titles, states);
  auto alert = sourceBookMakeAlert(titles, states);
  alert->canChangeState = true;
  alert->set(kTitle);
  alert->setCanSelectMultiple(true);
  QPointer<VLSearchSourceBookAlert> weak = alert.get();
  alert->setConfirmCompletion([weak, completion = std::move(completion)] {
    picker_alerts::onMainQueue([weak, completion] {
      // The alert may be destroyed between the confirm and this queued block; the completion is
      // then not called. The states must be read before cleanDismiss.
      if (!weak) return;
      if (completion) completion(mapBools(onStates(weak->getStates()), DnDBooks::constants::all()));
      weak->cleanDismiss();
    });
  });
  return alert;
}

std::unique_ptr<VLSearchSourceBookAlert>
VLSearchSourceBookAlert::make(std::optional<DnDBooks> selectedBook,
                              std::function<void(std::optional<DnDBooks>)> completion) {
  std::vector<std::string> titles = bookTitles();
  // Inserted before the states are sized and the current book is looked up, so the row found is
  // already shifted: the book at index 4 lights row 5.
  titles.insert(titles.begin(), kNoBook);
  std::vector<bool> states(titles.size(), false);
  // No current book, or one whose title is not among the rows, falls back to row 0, the "no book"
  // row.
  const std::int64_t current =
      (selectedBook ? markBook(*selectedBook, titles, states) : std::nullopt).value_or(0);
  states[static_cast<std::size_t>(current)] = true;
  auto alert = sourceBookMakeAlert(titles, states);
  alert->canChangeState = false;
  alert->setIndexCompletion([completion = std::move(completion)](std::int64_t row) {
    picker_alerts::onMainQueue([completion, row] {
      const auto& books = DnDBooks::constants::all();
      std::optional<DnDBooks> book;
      // Undoes the shift: row 5 gives books[4]. Row 0 and rows past the end leave `book` empty,
      // which the caller reads as no book.
      if (row > 0 && static_cast<std::size_t>(row) <= books.size())
        book = books[static_cast<std::size_t>(row - 1)];
      if (completion) completion(book);
    });
  });
  alert->set(kTitle);
  alert->setCanSelectMultiple(false);
  alert->scrollToCenter(current);
  return alert;
}

} // namespace velmora
