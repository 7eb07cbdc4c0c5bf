#pragma once

// The searchable picker over content items of any kind: pick one, pick several, or browse and
// open any item's card. The factories fill and wire it; the caller shows it (and may retitle it).
// Every position the rows report is a position in the list given to the factory.

#include "app/ui/cards/content_card_presenter.h"
#include "framework/ui/vl_search_alert.h"

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class VLSearchUVLObjectAlert : public quorin::VLSearchAlert {
public:
  /// "Compendium (<count>)" over the whole list given.
  static std::string title(std::size_t count);

  /// Single choice. Without `selected` every row is on; with it only the first equal item's row
  /// (none when no item equals it). A tap hands its item to `completion` at once and closes.
  /// With `showsDetail` each row has a button that opens the item's card.
  static std::unique_ptr<VLSearchUVLObjectAlert> make(CardPresenter parent, const UVLObjectPtr& selected,
                                                      const UVLObjectList& objects,
                                                      std::function<void(const UVLObjectPtr&)> completion,
                                                      bool showsDetail);
  /// Multiple choice: every item equal to one in `selected` starts on; confirm hands the items
  /// that are on, in list order, to `completion` on a later turn. Each row opens its card.
  static std::unique_ptr<VLSearchUVLObjectAlert>
  make(CardPresenter parent, const std::optional<UVLObjectList>& selected, const UVLObjectList& objects,
       std::function<void(std::optional<UVLObjectList>)> completion);
  /// Browsing: every row on, a tap on a row or its button opens the item's card, and the list
  /// stays open until its own buttons close it.
  static std::unique_ptr<VLSearchUVLObjectAlert> make(CardPresenter parent, const UVLObjectList& objects);

  using VLSearchAlert::VLSearchAlert;

  /// Where cards are shown; never kept alive by the alert.
  CardPresenter parent;
};

} // namespace velmora
