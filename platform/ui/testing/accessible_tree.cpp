#include "platform/ui/testing/accessible_tree.h"

#include <array>

#include <QAccessibleInterface>

#include "platform/ui/window.h"

namespace platform::ui::testing {
namespace {

void collect(QAccessibleInterface* node, int depth, std::vector<AccessibleNode>& nodes) {
  for (int index = 0; index < node->childCount(); ++index) {
    QAccessibleInterface* child = node->child(index);
    if (child == nullptr) continue;
    AccessibleNode read;
    read.depth = depth;
    read.role = child->role();
    read.name = child->text(QAccessible::Name).toStdString();
    read.value = child->text(QAccessible::Value).toStdString();
    read.description = child->text(QAccessible::Description).toStdString();
    read.state = child->state();
    if (QAccessibleActionInterface* actions = child->actionInterface()) read.actions = actions->actionNames();
    read.object = child->object();
    read.interface = child;
    nodes.push_back(read);
    collect(child, depth + 1, nodes);
  }
}

struct RoleName {
  QAccessible::Role role;
  const char* name;
};
constexpr std::array kRoleNames{
    RoleName{QAccessible::NoRole, "none"},
    RoleName{QAccessible::Window, "window"},
    RoleName{QAccessible::StaticText, "static text"},
    RoleName{QAccessible::Heading, "heading"},
    RoleName{QAccessible::Button, "push button"},
    RoleName{QAccessible::CheckBox, "check box"},
    RoleName{QAccessible::Slider, "slider"},
    RoleName{QAccessible::EditableText, "text"},
    RoleName{QAccessible::PageTabList, "page tab list"},
    RoleName{QAccessible::PageTab, "page tab"},
    RoleName{QAccessible::List, "list"},
    RoleName{QAccessible::ListItem, "list item"},
    RoleName{QAccessible::ToolBar, "tool bar"},
    RoleName{QAccessible::Dialog, "dialog"},
    RoleName{QAccessible::AlertMessage, "alert"},
    RoleName{QAccessible::Graphic, "image"},
    RoleName{QAccessible::Client, "filler"},
    RoleName{QAccessible::Grouping, "panel"},
};

} // namespace

std::vector<AccessibleNode> readAccessibleTree(Window& window) {
  std::vector<AccessibleNode> nodes;
  if (QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window.nativeWindow()))
    collect(top, 1, nodes);
  return nodes;
}

std::string roleName(QAccessible::Role role) {
  for (const RoleName& row : kRoleNames)
    if (row.role == role) return row.name;
  return "role " + std::to_string(static_cast<int>(role));
}

std::string outline(const std::vector<AccessibleNode>& nodes) {
  std::string text;
  for (const AccessibleNode& node : nodes) {
    text += std::string(static_cast<std::size_t>(2 * (node.depth - 1)), ' ') + roleName(node.role) + " \"" +
            node.name + "\"";
    if (!node.value.empty()) text += " = " + node.value;
    text += "\n";
  }
  return text;
}

const AccessibleNode* findNode(const std::vector<AccessibleNode>& nodes, const std::string& name,
                               QAccessible::Role role) {
  for (const AccessibleNode& node : nodes)
    if (node.name == name && (role == QAccessible::NoRole || node.role == role)) return &node;
  return nullptr;
}

void doAccessibleAction(const AccessibleNode& node, const QString& action) {
  if (node.interface != nullptr && node.interface->actionInterface() != nullptr)
    node.interface->actionInterface()->doAction(action);
}

} // namespace platform::ui::testing
