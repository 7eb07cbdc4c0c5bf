#pragma once

// The tree a screen reader reads, as Qt's accessibility hands it to the desktop's bus: read from
// the window's accessible object down, each object with its role, name, value, state and actions,
// and pressed by its actions as a reader presses it.

#include <string>
#include <vector>

#include <QAccessible>
#include <QStringList>

#include "platform/ui/forward.h"

class QAccessibleInterface;
class QObject;

namespace platform::ui::testing {

struct AccessibleNode {
  int depth = 0; // the window's children are at 1
  QAccessible::Role role = QAccessible::NoRole;
  std::string name;
  std::string value;
  std::string description;
  QAccessible::State state;
  QStringList actions;
  QObject* object = nullptr; // none for a part a view draws itself
  QAccessibleInterface* interface = nullptr;
};

/// Every object under `window`'s native window, depth first.
std::vector<AccessibleNode> readAccessibleTree(Window& window);
/// Role names as the bus says them ("push button", "static text", "check box").
std::string roleName(QAccessible::Role role);
/// One line a node: two spaces a level, its role, its name in quotes, then "= value" when it has one.
std::string outline(const std::vector<AccessibleNode>& nodes);
/// The first node whose name is `name` (and whose role is `role`, unless NoRole); null when none is.
const AccessibleNode* findNode(const std::vector<AccessibleNode>& nodes, const std::string& name,
                               QAccessible::Role role = QAccessible::NoRole);
/// Runs `action` of the object of `node` (Qt's action name: "Press", "Toggle", "Increase", …).
void doAccessibleAction(const AccessibleNode& node, const QString& action);

} // namespace platform::ui::testing
