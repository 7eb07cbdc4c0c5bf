#pragma once

// The rows a creator's page table is made of. A page list's row gives each page its key, title,
// question and pane, so that a creator sets only what is its own; the rows most creators share
// (the name, a text page, the source, tags and review lines) are made here once.

#include "app/ui/creator/creator_screen.h"

#include <functional>
#include <string>
#include <utility>

namespace velmora {

/// The row of `page` as its page list gives it: key, title, question and pane.
template <class Pages>
CreatorPage pageRow(Pages page) {
  CreatorPage row;
  row.key = std::string(page.rawValue());
  row.title = page.title();
  row.question = page.question();
  row.pane = page.pane();
  return row;
}

/// A text page editing `text`, kept across quitting under `field`.
inline void editsText(CreatorPage& row, std::string& text, std::string field) {
  row.text = &text;
  row.restorationField = std::move(field);
}

/// The name page's "Start from...", which offers the items of the kind to start from.
inline void startsFromTemplates(CreatorPage& row, std::function<void()> showTemplates) {
  row.buttons = {"Start from..."};
  row.pressed = [showTemplates = std::move(showTemplates)](vlo::VLOPageButton) { showTemplates(); };
}

} // namespace velmora
