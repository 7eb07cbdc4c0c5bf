/*
 * Turns a tree of view controllers into a JSON file and back. Saving walks the live tree
 * recursively and writes one node per restorable controller. Restoring first decodes the whole
 * file into plain records, so that damage anywhere is found before a live controller is touched,
 * and then works in two passes. The first matches or creates controllers and notes each with its
 * record; the second hands them their state in the order noted. The notes point into the records,
 * which therefore have to outlive both passes.
 */
#include "platform/ui/state_restoration.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/foundation/atomic_file.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/whole_file.h"
#include "platform/ui/bundle.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/view_controller.h"

namespace platform::ui {
namespace {

using nlohmann::json;

// Far more than the saved screens of any session.
constexpr std::size_t kMaximumFileBytes = std::size_t{16} * 1024 * 1024;

// Style names in the order of ModalPresentationStyle's cases.
constexpr std::array<std::string_view, 4> kStyleNames{"automatic", "fullScreen", "pageSheet", "popover"};
// Deeper trees than this are not ours: the file is treated as damaged.
constexpr int kMaximumDepth = 32;

// One decoded node, owning everything below it. `presented` is a pointer because a type cannot
// hold itself by value; it also makes the record move-only, which is why the decoders move records
// into place.
struct SavedController {
  std::string identifier;
  std::string bundle;
  std::string storyboard;
  std::string scene;
  ModalPresentationStyle style = ModalPresentationStyle::automatic;
  KeyedCoder state;
  std::vector<SavedController> stack;
  std::vector<SavedController> children;
  std::unique_ptr<SavedController> presented;
};

bool isRestorable(const ViewController* controller) {
  return controller && controller->restorationIdentifier().has_value();
}

// Reads the identifier without a check, so callers must test `isRestorable` first.
json encode(ViewController& controller) {
  // The style is saved by name through its case number, so a new case needs a name at the same
  // position in `kStyleNames`.
  json node{{"identifier", *controller.restorationIdentifier()},
            {"style", kStyleNames[static_cast<std::size_t>(controller.modalPresentationStyle())]}};
  // A controller made without a storyboard leaves these three members out, and decoding accepts
  // their absence.
  if (Storyboard* storyboard = controller.storyboard()) {
    node["storyboard"] = storyboard->name();
    node["bundle"] = storyboard->bundle() ? storyboard->bundle()->identifier() : std::string();
    node["scene"] = controller.sceneIdentifier();
  }
  KeyedCoder coder;
  controller.encodeRestorableState(coder);
  node["state"] = coder.toJson();
  // `rebuild` makes the same distinction by the same cast: a navigation controller has a stack,
  // any other controller has children.
  if (auto* navigation = dynamic_cast<NavigationController*>(&controller)) {
    node["stack"] = json::array();
    // The stack is kept up to the first controller that cannot be restored.
    for (const auto& entry : navigation->viewControllers()) {
      // With home, an unnamed controller and a compendium on the stack, only home is written, even
      // if the compendium has an identifier.
      if (!isRestorable(entry.get())) break;
      node["stack"].push_back(encode(*entry));
    }
  } else {
    node["children"] = json::array();
    for (const auto& child : controller.children())
      if (isRestorable(child.get())) node["children"].push_back(encode(*child));
  }
  // Contained controllers write no presentation; it is kept with the outermost container.
  // `rebuild` applies the same condition.
  ViewController* presented = controller.parent() ? nullptr : controller.presentedViewController();
  if (isRestorable(presented)) node["presented"] = encode(*presented);
  return node;
}

// An optional member that is absent reads as empty text, but one of the wrong type is refused even
// when optional.
std::optional<std::string> textMember(const json& node, const char* name, bool required) {
  if (!node.contains(name)) return required ? std::nullopt : std::optional<std::string>("");
  if (!node[name].is_string()) return std::nullopt;
  return node[name].get<std::string>();
}

// Declared ahead because nodes and lists decode each other.
std::optional<SavedController> decodeNode(const json& node, int depth);

// `depth` is that of the node holding the list. On failure `into` may be partly filled, so the
// caller has to drop the whole node.
bool decodeList(const json& node, const char* name, std::vector<SavedController>& into, int depth) {
  if (!node.contains(name)) return true;
  if (!node[name].is_array()) return false;
  for (const auto& entry : node[name]) {
    auto saved = decodeNode(entry, depth + 1);
    if (!saved) return false;
    into.push_back(std::move(*saved));
  }
  return true;
}

std::optional<SavedController> decodeNode(const json& node, int depth) {
  // The root is at depth 0, so 33 levels pass and the next is refused. This bounds the recursion
  // whatever the file holds.
  if (depth > kMaximumDepth || !node.is_object()) return std::nullopt;
  SavedController saved;
  auto identifier = textMember(node, "identifier", true);
  auto bundle = textMember(node, "bundle", false);
  auto storyboard = textMember(node, "storyboard", false);
  auto scene = textMember(node, "scene", false);
  auto style = textMember(node, "style", true);
  if (!identifier || !bundle || !storyboard || !scene || !style || !node.contains("state"))
    return std::nullopt;
  auto styleIndex = std::ranges::find(kStyleNames, *style);
  auto state = KeyedCoder::fromJson(node["state"]);
  if (styleIndex == kStyleNames.end() || !state) return std::nullopt;
  saved.identifier = std::move(*identifier);
  saved.bundle = std::move(*bundle);
  saved.storyboard = std::move(*storyboard);
  saved.scene = std::move(*scene);
  // The position in the list is the case number: "popover" is found at 3 and becomes case 3.
  saved.style = static_cast<ModalPresentationStyle>(styleIndex - kStyleNames.begin());
  saved.state = std::move(*state);
  if (!decodeList(node, "stack", saved.stack, depth) || !decodeList(node, "children", saved.children, depth))
    return std::nullopt;
  if (node.contains("presented")) {
    auto presented = decodeNode(node["presented"], depth + 1);
    if (!presented) return std::nullopt;
    saved.presented = std::make_unique<SavedController>(std::move(*presented));
  }
  return saved;
}

std::optional<SavedController> readFile(const std::filesystem::path& file) {
  const foundation::Expected<std::string> bytes = foundation::readWholeFile(file, kMaximumFileBytes);
  if (!bytes) {
    foundation::log("State restoration could not read its file: " + bytes.error().message);
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error yields a discarded value, which the next line tests
  // for.
  const json document = json::parse(*bytes, nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("root")) return std::nullopt;
  return decodeNode(document["root"], 0);
}

// A controller of the saved scene, with the saved identifier; null when the scene is gone.
std::shared_ptr<ViewController> instantiate(const SavedController& saved) {
  Bundle* bundle = Bundle::withIdentifier(saved.bundle);
  Storyboard* storyboard = bundle ? bundle->storyboard(saved.storyboard) : nullptr;
  if (!storyboard || !storyboard->hasScene(saved.scene)) {
    foundation::log("State restoration found no scene '" + saved.scene + "' for '" + saved.identifier + "'");
    return nullptr;
  }
  auto controller = storyboard->instantiateSavedScene(saved.scene);
  // A scene's creator can give null. The saved identifier is set so that a later save includes
  // this controller again.
  if (controller) controller->setRestorationIdentifier(saved.identifier);
  return controller;
}

// Shapes the tree in `rebuild`, then delivers the state in `decodeAll`. No state is decoded until
// the whole tree stands, so a controller can rely on its surroundings while decoding.
class Rebuilder {
public:
  void rebuild(ViewController& controller, const SavedController& saved) {
    // Noted before going deeper, which puts a container ahead of its contents and those ahead of
    // what it presents. The pointer to the state stays valid only while the saved tree neither
    // moves nor dies.
    decoded_.emplace_back(&controller, &saved.state);
    if (auto* navigation = dynamic_cast<NavigationController*>(&controller))
      rebuildStack(*navigation, saved.stack);
    else
      rebuildChildren(controller, saved.children);
    if (saved.presented && !controller.parent()) rebuildPresented(controller, *saved.presented);
  }

  std::vector<ViewController*> decodeAll() {
    std::vector<ViewController*> order;
    for (const auto& [controller, state] : decoded_) {
      // Decoding may set values on views, so they have to exist by then.
      controller->loadViewIfNeeded();
      controller->decodeRestorableState(*state);
      order.push_back(controller);
    }
    // A separate loop, so that the first controller to hear this already finds the last one
    // decoded.
    for (ViewController* controller : order)
      controller->applicationFinishedRestoringState();
    return order;
  }

private:
  void rebuildStack(NavigationController& navigation, const std::vector<SavedController>& saved) {
    std::vector<std::shared_ptr<ViewController>> stack;
    const auto& current = navigation.viewControllers();
    for (std::size_t index = 0; index < saved.size(); ++index) {
      // A live controller is kept when it has the saved identifier at the same index. Saved home
      // and compendium over a fresh stack of home keep that home and create the compendium.
      const bool same =
          index < current.size() && current[index]->restorationIdentifier() == saved[index].identifier;
      auto entry = same ? current[index] : instantiate(saved[index]);
      // An entry that cannot be made ends the stack, and those above it are dropped too.
      if (!entry) break;
      stack.push_back(std::move(entry));
    }
    // Entries are compared by pointer, so an unchanged stack is not set again. If no entry could
    // be made, the navigation controller keeps what it has.
    if (stack != current && !stack.empty()) navigation.setViewControllers(stack, false);
    for (std::size_t index = 0; index < stack.size(); ++index)
      rebuild(*stack[index], saved[index]);
  }

  void rebuildChildren(ViewController& controller, const std::vector<SavedController>& saved) {
    if (saved.empty()) return;
    controller.loadViewIfNeeded(); // embedded children are made with the view
    // Children are matched, not created: a saved child without a live counterpart is skipped.
    // Siblings need distinct identifiers, since the first match is taken.
    for (const auto& entry : saved)
      for (const auto& child : controller.children())
        if (child->restorationIdentifier() == entry.identifier) {
          rebuild(*child, entry);
          break;
        }
  }

  void rebuildPresented(ViewController& controller, const SavedController& saved) {
    ViewController* existing = controller.presentedViewController();
    if (existing && existing->restorationIdentifier() == saved.identifier) {
      rebuild(*existing, saved);
      return;
    }
    // Something else is already presented, so it stays and the saved presentation is dropped.
    if (existing) return;
    auto presented = instantiate(saved);
    if (!presented) return;
    presented->setModalPresentationStyle(saved.style);
    controller.present(presented, false);
    // Comes after presenting, so that a presentation saved further down is stacked on one already
    // in place.
    rebuild(*presented, saved);
  }

  std::vector<std::pair<ViewController*, const KeyedCoder*>> decoded_;
};

} // namespace

std::filesystem::path StateRestoration::defaultFile() {
  return foundation::dataDirectory() / "restoration.json";
}

StateRestoration::StateRestoration(std::filesystem::path file) : file_(std::move(file)) {}

bool StateRestoration::save(ViewController& root) {
  if (!isRestorable(&root)) {
    discard();
    return true;
  }
  const json document{{"version", 1}, {"root", encode(root)}};
  // A write that fails (a full disk) leaves no part of itself behind, and the last state as it was.
  if (foundation::writeFileAtomically(file_, document.dump())) return true;
  foundation::log("State restoration could not write " + file_.string());
  return false;
}

std::vector<ViewController*> StateRestoration::restore(ViewController& root) {
  foundation::removeLeftoverTemporaries(file_);
  std::error_code error;
  // An error while looking counts as no file, because this overload reports it instead of
  // throwing.
  if (!std::filesystem::exists(file_, error)) return {};
  std::optional<SavedController> saved = readFile(file_);
  // Removed before the result is judged, so a damaged file or one for another root is not met
  // again at the next launch.
  discard();
  if (!saved) {
    foundation::log("State restoration ignored a damaged file: " + file_.string());
    return {};
  }
  // A root without an identifier compares unequal to any text and ends here too.
  if (root.restorationIdentifier() != saved->identifier) return {};
  Rebuilder rebuilder;
  rebuilder.rebuild(root, *saved);
  return rebuilder.decodeAll();
}

void StateRestoration::discard() {
  std::error_code error;
  std::filesystem::remove(file_, error);
}

} // namespace platform::ui
