#pragma once

// The strip of "connections" under a creation on its detail screen: one cell per piece of content
// tied to it (a class's subclasses and features, a race's subraces, …) with its name and kind, or
// one "None" cell when there is none. A tap on a real connection goes to the delegate.

#include "app/universal/forward.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class CreatorDetailConnectionsViewDelegate {
public:
  virtual ~CreatorDetailConnectionsViewDelegate() = default;
  /// The connection at `index` of the last list set was tapped.
  virtual void connectionSelected(std::int64_t index) = 0;
};

class CreatorDetailConnectionsView : public platform::ui::View,
                                     public platform::ui::CollectionViewDataSource,
                                     public platform::ui::CollectionViewDelegate {
public:
  explicit CreatorDetailConnectionsView(platform::graphics::Rect frame = {});

  // Built by the view itself and owned by it (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::CollectionView* connectionsCV = nullptr;
  /// Observed, never owned.
  CreatorDetailConnectionsViewDelegate* delegate = nullptr;
  /// The connections' names and kind names, in the same order.
  std::vector<std::string> names;
  std::vector<std::string> types;

  /// The background of the appearance in force now; it does not follow later changes.
  void updateColors();
  /// Shows these connections; an empty list shows the "None" cell.
  void setConnections(const UVLObjectList& connections);

  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& collectionView,
                                      std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& collectionView,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& collectionView,
                       platform::ui::IndexPath indexPath) override;

private:
  void commonInit();
};

} // namespace velmora
