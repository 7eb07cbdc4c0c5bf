#include "platform/ui/accessibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <QObject>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/button.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/page_control.h"
#include "platform/ui/presentation.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/slider.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

// The overrides by view, each dropped when its view goes. Main thread only, like the views.
std::unordered_map<const View*, AccessibilityOverride>& accessibilityOverrides() {
  static auto* table = new std::unordered_map<const View*, AccessibilityOverride>;
  return *table;
}

void appendText(std::string& texts, const std::string& text) {
  if (text.empty()) return;
  if (!texts.empty()) texts += ", ";
  texts += text;
}

std::string spokenButtonTitle(const Button& button) {
  if (auto title = button.currentTitle(); title && !title->empty()) return *title;
  if (auto image = button.currentImage()) return std::string(image->spokenName());
  return {};
}

// What `view` shows as text by itself, and whether that is all it shows (its subviews draw it).
struct OwnText {
  std::string text;
  bool whole = false;
};

// A dash alone is a value left empty (a table's cell, a total not rolled yet): "None".
std::string spokenLabelText(const std::string& text) {
  static const std::array<std::string, 3> kDashes{"-", "\u2013", "\u2014"};
  return std::ranges::find(kDashes, text) != kDashes.end() ? std::string("None") : text;
}

OwnText ownTextOf(const View& view) {
  // An input shows its text, whatever it is named.
  if (const auto* field = dynamic_cast<const TextField*>(&view))
    return {field->text().empty() ? field->placeholder().value_or("") : field->text(), true};
  if (const auto* text = dynamic_cast<const TextView*>(&view)) return {text->text(), true};
  if (const auto* custom = accessibilityOverride(view); custom && custom->label)
    return {*custom->label, true};
  if (const auto* label = dynamic_cast<const Label*>(&view)) return {spokenLabelText(label->text()), true};
  if (const auto* button = dynamic_cast<const Button*>(&view)) {
    std::string title = spokenButtonTitle(*button);
    if (!title.empty()) return {std::move(title), true};
  }
  if (const auto* image = dynamic_cast<const ImageView*>(&view))
    return {image->image() ? std::string(image->image()->spokenName()) : std::string(), true};
  return {};
}

// One text shown, and whether it is a picture's word.
struct ShownText {
  std::string text;
  bool picture = false;
};

void collectShownTexts(const View& view, std::vector<ShownText>& texts) {
  if (!isOnView(view)) return;
  if (const auto* custom = accessibilityOverride(view); custom && custom->hidden) return;
  const OwnText own = ownTextOf(view);
  if (!own.text.empty()) texts.push_back({own.text, dynamic_cast<const ImageView*>(&view) != nullptr});
  if (own.whole) return;
  for (const View* subview : view.subviews())
    collectShownTexts(*subview, texts);
}

std::string joined(std::vector<ShownText>::const_iterator from, std::vector<ShownText>::const_iterator to) {
  std::string texts;
  for (; from != to; ++from)
    appendText(texts, from->text);
  return texts;
}

// A row is named by its texts in order, without the pictures before its first text (a tile's icon
// would be read before its name); a picture that labels a value inside it ("Hit points, 27") stays.
std::string rowName(const View& row) {
  std::vector<ShownText> texts;
  collectShownTexts(row, texts);
  const auto first =
      std::find_if(texts.cbegin(), texts.cend(), [](const ShownText& shown) { return !shown.picture; });
  return joined(first == texts.cend() ? texts.cbegin() : first, texts.cend());
}

// A pictograph beside words is decoration ("📚 Campaign" is read "Campaign"): symbols from the arrows
// on, with the marks that join or dress them, are left out of a name that has a letter or a digit.
bool isPictograph(char32_t character) {
  constexpr char32_t kArrowsFrom = 0x2190, kVariation = 0xFE0F, kJoiner = 0x200D;
  // The arrow blocks' arrows count as mathematical signs ("⤵" is one) but only picture a way.
  constexpr std::array<std::pair<char32_t, char32_t>, 3> kArrowBlocks{
      {{0x2190, 0x21FF}, {0x27F0, 0x27FF}, {0x2900, 0x297F}}};
  const auto inArrows = [character](const std::pair<char32_t, char32_t>& block) {
    return character >= block.first && character <= block.second;
  };
  return character == kVariation || character == kJoiner || std::ranges::any_of(kArrowBlocks, inArrows) ||
         (character >= kArrowsFrom && QChar::category(character) == QChar::Symbol_Other);
}

// The ", " that joined a text left out to its neighbours goes with it: "📫, Spells" is "Spells".
QString withoutEmptyParts(const QString& words) {
  static const QRegularExpression emptyParts(R"((^\s*,\s*)+|(\s*,\s*)+$|(?<=,)(\s*,)+)");
  return QString(words).replace(emptyParts, QString()).simplified();
}

std::string spokenName(const std::string& name) {
  const QList<uint> characters = QString::fromStdString(name).toUcs4();
  QString words;
  bool hasWord = false;
  bool leftOut = false;
  for (const uint character : characters) {
    if (isPictograph(character)) {
      leftOut = true;
      continue;
    }
    hasWord = hasWord || QChar::isLetterOrNumber(character);
    words += QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
  }
  if (!hasWord) return name;
  return (leftOut ? withoutEmptyParts(words) : words.simplified()).toStdString();
}

std::string spokenNumber(double value) {
  return QString::number(std::round(value * 100) / 100).toStdString();
}

bool touchesReach(const View& view) {
  for (const View* up = &view; up != nullptr; up = up->superview())
    if (!up->isUserInteractionEnabled()) return false;
  return true;
}

bool passesTapsOn(const View& view) {
  const auto* control = dynamic_cast<const Control*>(&view);
  if (control == nullptr || control->isEnabled()) return false;
  for (const View* up = view.superview(); up != nullptr; up = up->superview())
    if (operationOf(*up) != Operation::none) return true;
  return false;
}

bool holdsAControl(const View& view) {
  for (const View* subview : view.subviews())
    if (isOnView(*subview) &&
        ((operationOf(*subview) != Operation::none && !passesTapsOn(*subview)) || holdsAControl(*subview)))
      return true;
  return false;
}

bool holdsBackdrop(const View& view) {
  for (const auto& recognizer : view.gestureRecognizers())
    if (recognizer->isEnabled() && dynamic_cast<const BackdropTapGestureRecognizer*>(recognizer.get()))
      return true;
  return false;
}

// The view an alert's backdrop marks as the alert: the backdrop itself when the alert's card lies
// in it, else (a dimmed layer beside the card) the view that holds both.
bool isAlertHeldByBackdrop(const View& view) {
  if (holdsBackdrop(view) && !view.subviews().empty()) return true;
  for (const View* subview : view.subviews())
    if (subview->subviews().empty() && holdsBackdrop(*subview)) return true;
  return false;
}

AccessibleDescription readingItsTexts(AccessibleRole role, std::string label) {
  AccessibleDescription description;
  description.role = role;
  description.label = std::move(label);
  description.readsItsTexts = true;
  return description;
}

AccessibleDescription describedAs(AccessibleRole role, std::string label, std::string value = {}) {
  AccessibleDescription description;
  description.role = role;
  description.label = std::move(label);
  description.value = std::move(value);
  return description;
}

// Whether `view` is in the tree while `modal` is on view: it is the modal, inside it or holds it.
bool admittedUnder(const View& view, const View* modal) {
  return modal == nullptr || modal->isDescendantOf(&view) || view.isDescendantOf(modal);
}

// What of `view` shows in its window, in window coordinates, where `shown` is what of its superview
// does: Qt cuts a view at its superview's rectangle.
QRectF shownPart(const View& view, const QRectF& shown) {
  return shown.intersected(view.convertRect(view.bounds(), nullptr).toQt());
}

// What of `view` shows in its window, cut by every view above it.
QRectF shownRect(const View& view) {
  std::vector<const View*> chain;
  for (const View* up = &view; up != nullptr; up = up->superview())
    chain.push_back(up);
  QRectF shown = chain.back()->convertRect(chain.back()->bounds(), nullptr).toQt();
  for (auto up = chain.rbegin(); up != chain.rend() && !shown.isEmpty(); ++up)
    shown = shownPart(**up, shown);
  return shown;
}

void collectTextsUnder(const View& view, const View& cover, const QRectF& covered, std::string& texts) {
  if (&view == &cover || !isOnView(view)) return;
  if (const auto* custom = accessibilityOverride(view); custom && custom->hidden) return;
  const OwnText own = ownTextOf(view);
  if (!own.text.empty() && covered.contains(shownRect(view).center())) appendText(texts, own.text);
  if (own.whole) return;
  for (const View* subview : view.subviews())
    collectTextsUnder(*subview, cover, covered, texts);
}

// The texts shown under a cover: those of what holds it whose middle lies under it.
std::string textsUnder(const View& cover) {
  std::string texts;
  for (const View* sibling : cover.superview()->subviews())
    collectTextsUnder(*sibling, cover, shownRect(cover), texts);
  return texts;
}

// A label that can caption `input`: shown in the window, not under the modal on view, and not
// inside a control that does not hold the input too (a button's title, another row's text).
bool isCaptionOf(const View& view, const View& input, const View* modal) {
  const auto* label = dynamic_cast<const Label*>(&view);
  if (label == nullptr || label->text().empty() || !admittedUnder(view, modal)) return false;
  for (const View* up = &view; up != nullptr; up = up->superview())
    if (operationOf(*up) != Operation::none && !input.isDescendantOf(up)) return false;
  return showsInWindow(view);
}

// How far a caption shown at `label` stands from an input at `input`, the way a reader guesses an
// input's label from the layout: beside it (just before it on its row) counts before above it (over
// it, across some of its width); anywhere else it is no caption.
std::optional<double> captionDistance(const QRectF& label, const QRectF& input) {
  constexpr double kBesideReach = 100;
  constexpr double kBesideFirst = 1e6;
  const double middle = label.center().y();
  if (label.right() <= input.left() && input.left() - label.right() <= kBesideReach &&
      middle >= input.top() && middle <= input.bottom())
    return input.left() - label.right();
  if (label.bottom() <= input.top() && label.left() < input.right() && label.right() > input.left())
    return kBesideFirst + input.top() - label.bottom();
  return std::nullopt;
}

struct CaptionSearch {
  const View& input;
  QRectF inputRect;
  const View* modal = nullptr;
  const Label* found = nullptr;
  double nearest = std::numeric_limits<double>::infinity();
};

void findCaption(const View& view, CaptionSearch& search) {
  if (!isOnView(view)) return;
  if (const auto* custom = accessibilityOverride(view); custom && custom->hidden) return;
  if (isCaptionOf(view, search.input, search.modal)) {
    if (const auto distance = captionDistance(shownRect(view), search.inputRect);
        distance && *distance < search.nearest) {
      search.found = static_cast<const Label*>(&view);
      search.nearest = *distance;
    }
    return;
  }
  for (const View* subview : view.subviews())
    findCaption(*subview, search);
}

// An input without a placeholder is named by its caption: the nearest label shown beside it, else
// the nearest one shown above it (a form's question over its field).
std::string captionOf(const View& input) {
  const View& root = *const_cast<View&>(input).rootView();
  CaptionSearch search{.input = input, .inputRect = shownRect(input), .modal = frontMostModal(root)};
  findCaption(root, search);
  return search.found != nullptr ? ownTextOf(*search.found).text : std::string();
}

bool hasWord(const std::string& text) {
  return std::ranges::any_of(QString::fromStdString(text),
                             [](QChar character) { return character.isLetter(); });
}

// A row that shows only a number (a score in a column of them) is named by its caption first, as an
// input is: "Strength 27".
std::string cellName(const View& cell) {
  std::string name = rowName(cell);
  if (name.empty() || hasWord(name)) return name;
  const std::string caption = captionOf(cell);
  return caption.empty() ? name : caption + " " + name;
}

std::string inputName(const std::optional<std::string>& placeholder, const View& input) {
  return placeholder && !placeholder->empty() ? *placeholder : captionOf(input);
}

// A search bar's field is read by its role, "Search", when it has no placeholder.
bool isSearchField(const TextField& field) {
  const auto* bar = dynamic_cast<const SearchBar*>(field.superview());
  return bar != nullptr && bar->searchTextField() == &field;
}

std::string fieldName(const TextField& field) {
  if (isSearchField(field))
    return field.placeholder() && !field.placeholder()->empty() ? *field.placeholder() : "Search";
  return inputName(field.placeholder(), field);
}

using Describer = std::optional<AccessibleDescription> (*)(const View&);

template <class T, class Describe>
std::optional<AccessibleDescription> describedIf(const View& view, Describe describe) {
  const auto* typed = dynamic_cast<const T*>(&view);
  if (typed == nullptr) return std::nullopt;
  return describe(*typed);
}

// By class, the first row that answers: subclasses before their bases.
constexpr std::array<Describer, 17> kDescribers{
    [](const View& view) {
      return describedIf<Window>(view, [](const Window&) { return AccessibleDescription{}; });
    },
    [](const View& view) {
      return describedIf<TextField>(view, [](const TextField& field) {
        AccessibleDescription description =
            describedAs(AccessibleRole::editableText, fieldName(field), field.text());
        description.hint = field.placeholder().value_or("");
        return description;
      });
    },
    [](const View& view) {
      return describedIf<TextView>(view, [](const TextView& text) {
        if (!text.isEditable()) return describedAs(AccessibleRole::staticText, text.text());
        AccessibleDescription description =
            describedAs(AccessibleRole::editableText, inputName(text.placeholder(), text), text.text());
        description.hint = text.placeholder().value_or("");
        return description;
      });
    },
    [](const View& view) {
      return describedIf<SearchBar>(view, [](const SearchBar&) { return AccessibleDescription{}; });
    },
    [](const View& view) {
      return describedIf<SwitchControl>(view, [](const SwitchControl& control) {
        AccessibleDescription description = describedAs(AccessibleRole::checkBox, {});
        description.checked = control.isOn();
        return description;
      });
    },
    [](const View& view) {
      return describedIf<Slider>(view, [](const Slider& slider) {
        return describedAs(AccessibleRole::slider, {}, spokenNumber(slider.value()));
      });
    },
    [](const View& view) {
      return describedIf<PageControl>(view, [](const PageControl& pages) {
        return describedAs(AccessibleRole::slider, "Page",
                           std::to_string(pages.currentPage() + 1) + " of " +
                               std::to_string(pages.numberOfPages()));
      });
    },
    [](const View& view) {
      return describedIf<SegmentedControl>(view, [](const SegmentedControl& segments) {
        std::string titles;
        for (std::int64_t index = 0; index < segments.numberOfSegments(); ++index)
          appendText(titles, segments.titleForSegment(index).value_or(""));
        return describedAs(AccessibleRole::pageTabList, std::move(titles),
                           segments.titleForSegment(segments.selectedSegmentIndex()).value_or(""));
      });
    },
    [](const View& view) {
      return describedIf<Button>(view, [](const Button& button) {
        std::string title = spokenButtonTitle(button);
        if (title.empty()) title = shownTexts(button);
        // A button that shows nothing of its own is a cover over what holds it (a card's section,
        // a tile, an alert's heading): it reads what that shows under it, else all that it shows.
        if (title.empty() && !button.currentImage() && button.superview() != nullptr) {
          title = textsUnder(button);
          if (title.empty()) title = shownTexts(*button.superview());
        }
        return readingItsTexts(AccessibleRole::button, title);
      });
    },
    [](const View& view) {
      return describedIf<Control>(view, [](const Control& control) {
        return readingItsTexts(AccessibleRole::button, shownTexts(control));
      });
    },
    [](const View& view) {
      return describedIf<Label>(view, [](const Label& label) {
        return label.text().empty() ? AccessibleDescription{}
                                    : describedAs(AccessibleRole::staticText, spokenLabelText(label.text()));
      });
    },
    [](const View& view) {
      return describedIf<ImageView>(view, [](const ImageView& image) {
        const std::string name = image.image() ? std::string(image.image()->spokenName()) : std::string();
        return name.empty() ? AccessibleDescription{} : describedAs(AccessibleRole::graphic, name);
      });
    },
    [](const View& view) {
      return describedIf<TableView>(view,
                                    [](const TableView&) { return describedAs(AccessibleRole::list, {}); });
    },
    [](const View& view) {
      return describedIf<CollectionView>(
          view, [](const CollectionView&) { return describedAs(AccessibleRole::list, {}); });
    },
    [](const View& view) {
      return describedIf<TableViewCell>(view, [](const TableViewCell& cell) {
        AccessibleDescription description = readingItsTexts(AccessibleRole::listItem, cellName(cell));
        if (cell.isSelected()) description.traits |= static_cast<AccessibleTraits>(AccessibleTrait::selected);
        return description;
      });
    },
    [](const View& view) {
      return describedIf<CollectionViewCell>(view, [](const CollectionViewCell& cell) {
        AccessibleDescription description = readingItsTexts(AccessibleRole::listItem, cellName(cell));
        if (cell.isSelected()) description.traits |= static_cast<AccessibleTraits>(AccessibleTrait::selected);
        return description;
      });
    },
    [](const View& view) {
      return describedIf<NavigationBar>(view, [](const NavigationBar& bar) {
        return describedAs(AccessibleRole::toolBar, bar.displayedTitle());
      });
    },
};

AccessibleDescription classDescription(const View& view) {
  for (Describer describer : kDescribers)
    if (auto description = describer(view)) return *description;
  if (isAlertHeldByBackdrop(view)) {
    AccessibleDescription description = describedAs(AccessibleRole::dialog, {});
    description.modal = true;
    return description;
  }
  // A plain view that takes taps and holds no control of its own is read as a button by its texts
  // (a tile); one that holds controls only groups them.
  if (operationOf(view) == Operation::press && !holdsAControl(view))
    return readingItsTexts(AccessibleRole::button, shownTexts(view));
  return {};
}

struct TraitRole {
  AccessibleTrait trait;
  AccessibleRole role;
  bool readsItsTexts;
};
constexpr std::array kRolesByTrait{
    TraitRole{AccessibleTrait::button, AccessibleRole::button, true},
    TraitRole{AccessibleTrait::adjustable, AccessibleRole::slider, true},
    TraitRole{AccessibleTrait::header, AccessibleRole::heading, true},
    TraitRole{AccessibleTrait::staticText, AccessibleRole::staticText, true},
};

void applyOverride(const View& view, const AccessibilityOverride& custom,
                   AccessibleDescription& description) {
  if (custom.hidden) {
    description = {};
    return;
  }
  if (custom.traits) {
    description.traits = *custom.traits;
    for (const TraitRole& row : kRolesByTrait)
      if (has(*custom.traits, row.trait)) {
        description.role = row.role;
        description.readsItsTexts = row.readsItsTexts;
        if (description.operation == Operation::none && row.role == AccessibleRole::button)
          description.operation = Operation::press;
        break;
      }
  }
  if (custom.modal) {
    description.role = custom.alert ? AccessibleRole::alert : AccessibleRole::dialog;
    description.modal = true;
    description.readsItsTexts = false;
  }
  if (custom.label) {
    description.label = *custom.label;
    if (description.role == AccessibleRole::none) {
      description.role = AccessibleRole::staticText;
      description.readsItsTexts = true;
    }
  }
  if (custom.value) description.value = *custom.value;
  if (custom.hint) description.hint = *custom.hint;
  (void)view;
}

// A dialog without a name of its own is named by its title: the first text shown in it that is no
// control's (a card's close button stands before its title).
std::string firstShownText(const View& view) {
  if (!isOnView(view)) return {};
  if (OwnText own = ownTextOf(view); !own.text.empty()) return own.text;
  for (const View* subview : view.subviews())
    if (dynamic_cast<const Control*>(subview) == nullptr)
      if (std::string text = firstShownText(*subview); !text.empty()) return text;
  return {};
}

void findModalIn(const View& view, const View* presented, const View*& found) {
  if (!isOnView(view)) return;
  const auto* custom = accessibilityOverride(view);
  if (custom && custom->hidden) return;
  if (&view == presented || (custom && custom->modal) || isAlertHeldByBackdrop(view)) found = &view;
  for (const View* subview : view.subviews())
    findModalIn(*subview, presented, found);
}

void collectAccessibleChildren(const View& view, const View* modal, bool controlsOnly, const QRectF& shown,
                               std::vector<View*>& children) {
  for (View* subview : view.subviews()) {
    if (!isOnView(*subview) || !admittedUnder(*subview, modal)) continue;
    const QRectF part = shownPart(*subview, shown);
    if (part.isEmpty()) continue; // scrolled away or off the window: not on view
    const AccessibleDescription description = describe(*subview);
    if (description.role != AccessibleRole::none &&
        (!controlsOnly || description.operation != Operation::none))
      children.push_back(subview);
    else if (const auto* custom = accessibilityOverride(*subview); !custom || !custom->hidden)
      collectAccessibleChildren(*subview, modal, controlsOnly, part, children);
  }
}

AccessibleDescription describeNow(const View& view) {
  AccessibleDescription description = classDescription(view);
  // A control that touches never reach (it or a view above it takes none), or a disabled one that
  // lets a tap through to a view above it that takes it (a row), only shows its title there.
  const bool reached = touchesReach(view) && !passesTapsOn(view);
  if (!reached && description.role == AccessibleRole::button)
    description = readingItsTexts(AccessibleRole::staticText, description.label);
  if (description.role != AccessibleRole::none || accessibilityOverride(view)) {
    description.operation = reached ? operationOf(view) : Operation::none;
    if (const auto* control = dynamic_cast<const Control*>(&view); control && !control->isEnabled())
      description.traits |= static_cast<AccessibleTraits>(AccessibleTrait::notEnabled);
  }
  if (const auto* custom = accessibilityOverride(view)) applyOverride(view, *custom, description);
  if (description.modal && description.label.empty()) description.label = firstShownText(view);
  description.label = spokenName(description.label);
  return description;
}

std::vector<View*> accessibleChildrenNow(const View& view) {
  std::vector<View*> children;
  const AccessibleDescription description = describe(view);
  if (description.role == AccessibleRole::editableText) return children;
  View* root = const_cast<View&>(view).rootView();
  collectAccessibleChildren(view, frontMostModal(*root), description.readsItsTexts, shownRect(view),
                            children);
  return children;
}

View* frontMostModalNow(const View& root) {
  const View* found = nullptr;
  findModalIn(root, topMostPresentedView(root), found);
  return const_cast<View*>(found);
}

// What a still tree has worked out so far, while one lives.
struct StillTreeReadings {
  int depth = 0;
  std::unordered_map<const View*, AccessibleDescription> descriptions;
  std::unordered_map<const View*, std::vector<View*>> children;
  std::unordered_map<const View*, View*> modals;
};

StillTreeReadings& stillTreeReadings() {
  static auto* readings = new StillTreeReadings;
  return *readings;
}

// `work(view)` once per view while a still tree lives, every time otherwise.
template <class Value, class Work>
Value readOnce(std::unordered_map<const View*, Value>& kept, const View& view, Work work) {
  if (stillTreeReadings().depth == 0) return work(view);
  if (const auto found = kept.find(&view); found != kept.end()) return found->second;
  return kept.emplace(&view, work(view)).first->second;
}

} // namespace

StillTree::StillTree() {
  ++stillTreeReadings().depth;
}

StillTree::~StillTree() {
  StillTreeReadings& readings = stillTreeReadings();
  if (--readings.depth > 0) return;
  readings.descriptions.clear();
  readings.children.clear();
  readings.modals.clear();
}

void setAccessibility(View& view, AccessibilityOverride override) {
  auto& table = accessibilityOverrides();
  const bool fresh = !table.contains(&view);
  table[&view] = std::move(override);
  if (fresh)
    QObject::connect(&view, &QObject::destroyed, [key = &view] { accessibilityOverrides().erase(key); });
}

const AccessibilityOverride* accessibilityOverride(const View& view) {
  const auto& table = accessibilityOverrides();
  if (table.empty()) return nullptr;
  const auto found = table.find(&view);
  return found == table.end() ? nullptr : &found->second;
}

std::vector<DrawnPart> drawnParts(const View& view) {
  std::vector<DrawnPart> parts;
  if (const auto* custom = accessibilityOverride(view); custom && (custom->hidden || custom->label))
    return parts;
  if (const auto* segments = dynamic_cast<const SegmentedControl*>(&view)) {
    for (std::int64_t index = 0; index < segments->numberOfSegments(); ++index)
      parts.push_back({.role = AccessibleRole::pageTab,
                       .label = segments->titleForSegment(index).value_or(""),
                       .frame = segments->segmentRect(index),
                       .selected = index == segments->selectedSegmentIndex(),
                       .operable = segments->isEnabledForSegment(index)});
  } else if (const auto* bar = dynamic_cast<const NavigationBar*>(&view)) {
    if (const std::string title = bar->displayedTitle(); !title.empty())
      parts.push_back({.role = AccessibleRole::heading, .label = title, .frame = bar->titleRect()});
  }
  return parts;
}

View* accessibleParent(const View& view) {
  for (View* up = view.superview(); up != nullptr; up = up->superview())
    if (isKept(*up)) return up;
  return nullptr;
}

bool showsInWindow(const View& view) {
  return !shownRect(view).isEmpty();
}

std::string shownTexts(const View& view) {
  std::vector<ShownText> texts;
  collectShownTexts(view, texts);
  return joined(texts.cbegin(), texts.cend());
}

bool isModal(const View& view) {
  const auto* custom = accessibilityOverride(view);
  if ((custom == nullptr || !custom->modal) && !isAlertHeldByBackdrop(view)) return false;
  return describe(view).modal;
}

AccessibleDescription describe(const View& view) {
  return readOnce(stillTreeReadings().descriptions, view, describeNow);
}

std::vector<View*> accessibleChildren(const View& view) {
  return readOnce(stillTreeReadings().children, view, accessibleChildrenNow);
}

View* frontMostModal(const View& root) {
  return readOnce(stillTreeReadings().modals, root, frontMostModalNow);
}

} // namespace platform::ui
