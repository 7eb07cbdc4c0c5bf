/*
 * Lays out a horizontally scrolling collection view and feeds it from two parallel lists.
 * setConnections fills names and types and reloads; the collection view then asks the data source
 * methods for the count and the cells, and a tap comes back through didSelectItemAt to the
 * delegate as an index. Only texts are copied here, so whoever sets the list must keep its own
 * objects to resolve that index.
 */
#include "app/compendium/detail/creator_detail_connections_view.h"

#include "app/ui/cells/creator_detail_connections_cell.h"
#include "app/universal/object/uvl_object.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/layout_constraint.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

using platform::graphics::Color;

// With 70 for the cell, 10 of the 80 units of height that the detail screen gives the strip are
// left for the section insets.
constexpr platform::graphics::Size kCellSize{220, 70};

} // namespace

CreatorDetailConnectionsView::CreatorDetailConnectionsView(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

// contentView must exist before the collection view is added to it and before updateColors, which
// dereferences it. The cell nib is registered under the same identifier that cellForItemAt
// dequeues with.
void CreatorDetailConnectionsView::commonInit() {
  contentView = &add<platform::ui::View>();
  auto layout = std::make_shared<platform::ui::CollectionViewFlowLayout>();
  layout->setItemSize(kCellSize);
  layout->setSectionInset({5, 10, 5, 10});
  layout->setScrollDirection(platform::ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
  connectionsCV = &contentView->add<platform::ui::CollectionView>(platform::graphics::Rect{}, layout);
  connectionsCV->setBackgroundColor(Color::clear());
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{contentView, connectionsCV})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      contentView->topAnchor().constraintEqualTo(topAnchor()),
      contentView->bottomAnchor().constraintEqualTo(bottomAnchor()),
      contentView->leadingAnchor().constraintEqualTo(leadingAnchor()),
      contentView->trailingAnchor().constraintEqualTo(trailingAnchor()),
      connectionsCV->topAnchor().constraintEqualTo(contentView->topAnchor()),
      connectionsCV->bottomAnchor().constraintEqualTo(contentView->bottomAnchor()),
      connectionsCV->leadingAnchor().constraintEqualTo(contentView->leadingAnchor()),
      connectionsCV->trailingAnchor().constraintEqualTo(contentView->trailingAnchor()),
  });
  connectionsCV->registerNib(CreatorDetailConnectionsCell::nib(),
                             CreatorDetailConnectionsCell::kReuseIdentifier);
  connectionsCV->setDataSource(this);
  connectionsCV->setDelegate(this);
  updateColors();
}

void CreatorDetailConnectionsView::updateColors() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  contentView->setBackgroundColor(dark ? Color::fromRgb255(53, 65, 71).lightened(15)
                                       : Color::fromRgb255(241, 242, 246));
}

// Both lists are rebuilt together so that one row number fits both, and the reload comes last so
// that the cells read the new texts.
void CreatorDetailConnectionsView::setConnections(const UVLObjectList& connections) {
  names.clear();
  types.clear();
  for (const UVLObjectPtr& connection : connections) {
    names.push_back(connection->name());
    types.push_back(connection->type.proper());
  }
  connectionsCV->reloadData();
}

std::int64_t CreatorDetailConnectionsView::numberOfItemsInSection(platform::ui::CollectionView&,
                                                                  std::int64_t) {
  // Never less than one: no connections give one row for the placeholder, three connections give
  // three rows.
  return std::max<std::int64_t>(std::ssize(names), 1);
}

platform::ui::CollectionViewCell*
CreatorDetailConnectionsView::cellForItemAt(platform::ui::CollectionView& view,
                                            platform::ui::IndexPath indexPath) {
  auto& cell =
      view.dequeue<CreatorDetailConnectionsCell>(CreatorDetailConnectionsCell::kReuseIdentifier, indexPath);
  const auto row = static_cast<std::size_t>(indexPath.row);
  const bool placeholder = names.empty() || row >= names.size();
  cell.type->setText(placeholder ? "None" : types[row]);
  cell.name->setText(placeholder ? "" : names[row]);
  return &cell;
}

void CreatorDetailConnectionsView::didSelectItemAt(platform::ui::CollectionView&,
                                                   platform::ui::IndexPath indexPath) {
  // With no connections the placeholder still sits at row 0 and can be tapped; without this check
  // the delegate would be sent index 0 for a connection that does not exist.
  if (names.empty()) {
    platform::foundation::log("no connections");
    return;
  }
  if (delegate != nullptr) delegate->connectionSelected(indexPath.row);
}

} // namespace velmora
