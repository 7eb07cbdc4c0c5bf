#pragma once

// What the feature creator and the table creator hand each other without knowing each other's
// class: the order that opens the table creator (the table to edit, if any) and the receiver that
// takes the finished table back. The segues are in dnd_segue.def.

#include "framework/effects/vlse_table.h"

#include <memory>

namespace velmora {

class TableEffectReceiver {
public:
  virtual ~TableEffectReceiver() = default;
  /// Adds the table to the feature, or puts it in the place of the table being edited.
  virtual void addTableEffect(std::shared_ptr<quorin::VLSETable> table) = 0;
};

struct TableEffectOrder {
  /// Held weakly: the opener outlives the creator it opened.
  std::weak_ptr<TableEffectReceiver> delegate;
  /// The table being edited; none for a new one.
  std::shared_ptr<quorin::VLSETable> previous;
};

class TableEffectOrderReceiver {
public:
  virtual ~TableEffectOrderReceiver() = default;
  /// Called before the screen loads.
  virtual void receive(TableEffectOrder order) = 0;
};

} // namespace velmora
