#include "app/creators/deity/custom_deity_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/deity/create_deity_coder_object.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/later.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/cd_pages.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_source.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "platform/foundation/log.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::DnDAlignment;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

constexpr Color kDeityDarkGrey = Color::fromRgb255(53, 65, 71);
constexpr std::string_view kDeityListSeparator = "#####";
constexpr std::array<const char*, 9> kStandardDomains{"Arcana", "Death",   "Life",     "Light", "Knowledge",
                                                      "Nature", "Tempest", "Trickery", "War"};
constexpr Color kStandardDomainColor = Color::fromRgb255(241, 90, 37);

CreatorKind deityCreatorKind() {
  CreatorKind kind;
  kind.creationName = "deity";
  kind.creationColor = CustomDeityCreationVC::kCreationColor;
  kind.unnamedTitle = "❌ None";
  kind.tellsContentChanged = false;
  return kind;
}

struct EntryPrompt {
  const char* title;
  const char* subtitle;
};

EntryPrompt entryPrompt(const std::string& key) {
  if (key == "godOf") return {"God of...", "What does this deity have influence over?"};
  return {"Domain", "What domain would you like to associate with this deity?"};
}

platform::graphics::Image deityIcon(quorin::ZiVUzeri::Case icon) {
  return quorin::ZiVUzeri(icon).icon();
}

} // namespace

CustomDeityCreationVC::CustomDeityCreationVC() : CreatorScreenOf(deityCreatorKind()) {
  setRestorationIdentifier(std::string(scene::deityCreator.name));
}

std::string CustomDeityCreationVC::godOfDescription() const {
  std::string text = values.isGoddess ? "goddess" : "god";
  if (!values.godOf.empty()) text += " of " + quorin::listed(values.godOf, "and");
  if (values.isRuler) text += ", ruler of the gods";
  return text;
}

// Pages.

std::vector<CreatorPage> CustomDeityCreationVC::makePages() {
  const auto picker = [this] { return creatorPickerPane(this); };
  // The god-of and domain lists sit on the plain dark grey in dark mode.
  const auto list = [this] {
    auto pane =
        std::make_unique<vlo::VLOListPane>(screen_colors::isDark() ? kDeityDarkGrey : kCreationColor, false);
    pane->delegate = this;
    return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
  };
  std::vector<CreatorPage> pages;
  for (const CDPages page : CDPages::allCases()) {
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CDPages::name:
      editsText(row, values.name, "name");
      startsFromTemplates(row, [this] { showTemplates(); });
      break;
    case CDPages::godGoddess:
    case CDPages::isRuler:
      row.makePane = picker;
      break;
    case CDPages::godOf:
      row.makePane = list;
      row.buttons = {"Add"};
      row.pressed = [this](vlo::VLOPageButton) { askEntry("godOf", std::nullopt); };
      row.reviewTitle = "God of...";
      row.reviewText = [this] { return godOfDescription(); };
      break;
    case CDPages::alignment:
      row.makePane = picker;
      row.reviewTitle = "Alignment";
      row.reviewText = [this] { return alignment.proper(); };
      break;
    case CDPages::domains:
      row.makePane = list;
      row.buttons = {"Custom", "Standard"};
      row.pressed = [this](vlo::VLOPageButton button) {
        if (button == vlo::VLOPageButton::doubleTextLeft) askEntry("domains", std::nullopt);
        if (button == vlo::VLOPageButton::doubleTextRight) chooseStandardDomains();
      };
      row.reviewTitle = "Domains";
      row.reviewText = [this] { return quorin::nonBlank(quorin::joinedText(values.domains, ", "), "None"); };
      break;
    case CDPages::symbol:
      editsText(row, values.symbol, "symbol");
      row.reviewTitle = "Symbol";
      break;
    case CDPages::color:
      row.light = true;
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOColorPickerPane>();
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      break;
    case CDPages::pantheon:
      editsText(row, values.pantheon, "pantheon");
      row.reviewTitle = "Pantheon";
      break;
    case CDPages::additionalInformation:
      editsText(row, values.additionalInformation, "additionalInformation");
      row.reviewTitle = "Additional Information";
      break;
    case CDPages::source:
      row.reviewTitle = "Source";
      break;
    case CDPages::tags:
      row.reviewTitle = "Tags";
      break;
    case CDPages::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

bool CustomDeityCreationVC::isPage(const vlo::VLOPane& pane, const char* key) const {
  return pageIndex(key) == pane.tag();
}

template <class Pane>
static Pane* deityPaneOn(vlo::VLOPages* form, std::optional<std::int64_t> index) {
  vlo::VLOPage* page = form != nullptr && index ? form->getPageAt(*index) : nullptr;
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

void CustomDeityCreationVC::fillOwnPanes() {
  const auto& standard = DnDAlignment::constants::std();
  const auto alignmentRow = std::ranges::find(standard, alignment);
  const std::array<std::pair<const char*, std::int64_t>, 3> pickers{{
      {"godGoddess", values.isGoddess ? 1 : 0},
      {"isRuler", values.isRuler ? 1 : 0},
      {"alignment", alignmentRow != standard.end() ? alignmentRow - standard.begin() : 0},
  }};
  for (const auto& [key, row] : pickers)
    if (auto* picker = deityPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex(key))) picker->setUpSelected(row);
  if (auto* colors = deityPaneOn<vlo::VLOColorPickerPane>(vloPages, pageIndex("color")))
    colors->setActive(values.color);
  reloadListPane("godOf", false);
  reloadListPane("domains", false);
}

// Pickers and colours.

std::int64_t CustomDeityCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  return isPage(pane, "alignment") ? std::ssize(DnDAlignment::constants::std()) : 2;
}

std::optional<std::string> CustomDeityCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                        std::int64_t row) {
  const auto& standard = DnDAlignment::constants::std();
  if (isPage(pane, "alignment"))
    return row >= 0 && row < std::ssize(standard)
               ? std::optional(standard[static_cast<std::size_t>(row)].proper())
               : std::nullopt;
  if (isPage(pane, "godGoddess")) return row == 1 ? "Goddess" : "God";
  return row == 1 ? "Yes" : "No";
}

void CustomDeityCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The form's build reports row 0 of every picker: that is no choice.
  if (!takesPaneReports()) return;
  const auto& standard = DnDAlignment::constants::std();
  if (isPage(pane, "alignment")) {
    if (row < 0 || row >= std::ssize(standard) || standard[static_cast<std::size_t>(row)] == alignment)
      return;
    alignment = standard[static_cast<std::size_t>(row)];
  } else if (isPage(pane, "godGoddess")) {
    if (values.isGoddess == (row == 1)) return;
    values.isGoddess = row == 1;
  } else if (isPage(pane, "isRuler")) {
    if (values.isRuler == (row == 1)) return;
    values.isRuler = row == 1;
  } else {
    return;
  }
  refreshReview();
}

std::optional<Color> CustomDeityCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double CustomDeityCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  const double height = pane.frame().size.height;
  if (isPage(pane, "godGoddess")) return height / 10;
  if (isPage(pane, "alignment")) return height / 12;
  return height / 7;
}

void CustomDeityCreationVC::VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) {
  platform::foundation::log("color : " + std::to_string(index) + ", pane " + std::to_string(pane.tag()));
  values.color = index;
  refreshReview();
}

// The god-of and domain lists.

std::vector<std::string>* CustomDeityCreationVC::listOf(const vlo::VLOPane& pane) {
  if (isPage(pane, "godOf")) return &values.godOf;
  if (isPage(pane, "domains")) return &values.domains;
  return nullptr;
}

std::optional<std::int64_t> CustomDeityCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  const auto* entries = listOf(pane);
  return entries != nullptr ? std::optional(std::ssize(*entries)) : std::nullopt;
}

std::optional<vlo::VLOListPaneItem> CustomDeityCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                              std::int64_t index) {
  const auto* entries = listOf(pane);
  if (entries == nullptr || index < 0 || index >= std::ssize(*entries)) return std::nullopt;
  const bool dark = screen_colors::isDark();
  return vlo::VLOListPaneItem{(*entries)[static_cast<std::size_t>(index)],
                              isPage(pane, "godOf") ? "god of..." : "domain",
                              std::nullopt,
                              quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_(),
                              dark ? Color::white() : Color::black(),
                              dark ? kDeityDarkGrey.lightened(30) : Color::white(),
                              1.0};
}

void CustomDeityCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto* entries = listOf(pane);
  if (entries == nullptr || index < 0 || index >= std::ssize(*entries)) return;
  askEntry(isPage(pane, "godOf") ? "godOf" : "domains", index);
}

void CustomDeityCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  auto* entries = listOf(pane);
  if (entries == nullptr || index < 0 || index >= std::ssize(*entries)) return;
  entries->erase(entries->begin() + index);
  reloadListPane(isPage(pane, "godOf") ? "godOf" : "domains", true);
}

// A new entry's prompt hands over its text however it closes but by its cancel icon; an entry's
// editor likewise, and neither of its icons commits the edited text.
void CustomDeityCreationVC::askEntry(const std::string& key, std::optional<std::int64_t> index) {
  const EntryPrompt prompt = entryPrompt(key);
  const std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  if (!index) {
    promptCreator(navigationController(), prompt.title, prompt.subtitle, "",
                  [this, self, key](const std::string& text) {
                    laterWhileAlive(self, [this, key, text] { setEntry(key, std::nullopt, text); });
                  });
    return;
  }
  const std::vector<std::string>& entries = key == "godOf" ? values.godOf : values.domains;
  auto editor = QuorinAlert::question(prompt.title, prompt.subtitle, quorin_alert::QuorinAlertType::textfield,
                                      entries[static_cast<std::size_t>(*index)]);
  auto byIcon = std::make_shared<bool>(false);
  editor->setTextfield([this, self, key, index, byIcon](std::optional<std::string> text) {
    if (*byIcon || !text) return;
    laterWhileAlive(self, [this, key, index, text] { setEntry(key, index, *text); });
  });
  editor->setButton(quorin_alert::QuorinAlertButtonStyle::doubleIcon, {},
                    {deityIcon(quorin::ZiVUzeri::cancel), deityIcon(quorin::ZiVUzeri::trash)},
                    [this, self, key, index, byIcon](QuorinAlertButton button) {
                      *byIcon = true;
                      if (button != QuorinAlertButton::doubleIconRight) return;
                      laterWhileAlive(self, [this, key, index] { confirmRemoval(key, *index); });
                    });
  editor->performDismissActions = true;
  QuorinAlert::present(std::move(editor), navigationController()).startEditing();
}

void CustomDeityCreationVC::setEntry(const std::string& key, std::optional<std::int64_t> index,
                                     const std::string& text) {
  std::vector<std::string>& entries = key == "godOf" ? values.godOf : values.domains;
  if (text.empty() || std::ranges::find(entries, text) != entries.end()) return;
  if (const auto refused = listEntryProblem(text, kDeityListSeparator)) {
    informCreator(navigationController(), "Not Added", *refused);
    return;
  }
  if (index && *index >= 0 && *index < std::ssize(entries)) {
    entries[static_cast<std::size_t>(*index)] = text;
  } else {
    entries.push_back(text);
  }
  reloadListPane(key, true);
}

void CustomDeityCreationVC::confirmRemoval(const std::string& key, std::int64_t index) {
  askCreator(navigationController(), "Delete", "Are you sure you want to remove this entry?", "No", "Yes",
             [this, self = weak_from_this(), key, index](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this, key, index] {
                 std::vector<std::string>& entries = key == "godOf" ? values.godOf : values.domains;
                 if (index < 0 || index >= std::ssize(entries)) return;
                 entries.erase(entries.begin() + index);
                 reloadListPane(key, true);
               });
             });
}

void CustomDeityCreationVC::chooseStandardDomains() {
  std::vector<std::string> names;
  std::vector<bool> active;
  for (const char* domain : kStandardDomains) {
    names.emplace_back(domain);
    active.push_back(std::ranges::find(values.domains, domain) != values.domains.end());
  }
  auto list = QuorinAlert::choice("Domains", "What standard domains would you like to add?");
  list->setButtonList(names, std::nullopt);
  list->set(quorin_alert::QuorinAlertShape::padded);
  list->setButtonList(true, std::ssize(names));
  list->setButtonList(active);
  list->setButtonList(std::vector<Color>(names.size(), kStandardDomainColor), std::nullopt);
  list->setButtonListAutomaticallyTogglesState(true);
  list->setButtonListIsCounting(false);
  list->setButtonListShowMultiplier(false);
  list->dismissOnButtonPressed = false;
  list->performDismissActions = true;
  const QPointer<QuorinAlert> shown(list.get());
  const std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  list->setButtonList(QuorinAlert::NumCompletion([this, self, shown, names](std::optional<std::int64_t> row) {
    laterWhileAlive(self, [this, shown, names, row] {
      const auto states = shown ? shown->getBoolArrayResult() : std::nullopt;
      if (!row || !states || states->size() != names.size() || *row < 0 || *row >= std::ssize(names)) return;
      const std::string& domain = names[static_cast<std::size_t>(*row)];
      const bool held = std::ranges::find(values.domains, domain) != values.domains.end();
      if ((*states)[static_cast<std::size_t>(*row)]) {
        if (!held) values.domains.push_back(domain);
      } else if (held) {
        const std::string plain = platform::foundation::lowercased(domain);
        std::erase_if(values.domains, [&plain](const std::string& entry) {
          return platform::foundation::lowercased(
                     platform::foundation::trimmingWhitespaceAndNewlines(entry)) == plain;
        });
      }
    });
  }));
  list->set([this, self] { laterWhileAlive(self, [this] { reloadListPane("domains", true); }); });
  list->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {}, {deityIcon(quorin::ZiVUzeri::cancel)},
                  [shown](QuorinAlertButton) {
                    velmora::later([shown] {
                      if (!shown) return;
                      shown->dismissActions();
                      shown->dismiss();
                    });
                  });
  QuorinAlert::present(std::move(list), navigationController());
}

// Templates.

void CustomDeityCreationVC::showTemplates() {
  platform::foundation::log("start from");
  getCustomDeities([this, self = weak_from_this()](const std::vector<UVLDeity>& deities) {
    laterWhileAlive(self, [this, deities] {
      UVLObjectList objects;
      for (const UVLDeity& deity : deities)
        objects.push_back(deity.asObject());
      std::weak_ptr<platform::ui::ViewController> host;
      if (auto* navigation = navigationController()) host = navigation->weak_from_this();
      auto picker = VLSearchUVLObjectAlert::make(
          host, nullptr, objects,
          [this, self = weak_from_this()](const UVLObjectPtr& chosen) {
            laterWhileAlive(self, [this, chosen] {
              if (chosen && chosen->deity) applyTemplate(*chosen->deity);
            });
          },
          true);
      quorin::VLSearchAlert::present(std::move(picker), navigationController());
    });
  });
}

void CustomDeityCreationVC::applyTemplate(const UVLDeity& deity) {
  if (deity.isCustom && deity.customDeity != nullptr) {
    const CustomPDeity& stored = *deity.customDeity;
    values.isGoddess = stored.isGoddess();
    values.godOf = quorin::nonBlankComponents(stored.godOf().value_or(""), kDeityListSeparator);
    values.isRuler = stored.isRuler();
    values.domains = quorin::nonBlankComponents(stored.domains().value_or(""), kDeityListSeparator);
    values.symbol = stored.symbol().value_or("");
  } else if (!deity.isCustom && deity.deity) {
    values.isGoddess = deity.deity->isGoddess();
    values.godOf = deity.deity->godOf();
    values.isRuler = deity.deity->isRuler();
    values.domains = deity.deity->domains();
    values.symbol = deity.deity->symbol();
  } else {
    values.isGoddess = values.isRuler = false;
    values.godOf.clear();
    values.domains.clear();
    values.symbol.clear();
  }
  alignment = deity.alignment().value_or(DnDAlignment::constants::std().front());
  values.pantheon = deity.pantheon();
  tagsWrapper->tags = templateTags(deity.tags());
  fillPanes();
  tellUsingTemplate(deity.name());
}

// The edited deity, the name check and the write.

void CustomDeityCreationVC::takeRecord(const UVLObject& record) {
  if (record.deity && record.deity->isCustom) previous = record.deity->customDeity;
}

void CustomDeityCreationVC::loadEdited() {
  values.name = previous->name().value_or("error - custom deity");
  values.isGoddess = previous->isGoddess();
  values.godOf = quorin::nonBlankComponents(previous->godOf().value_or(""), kDeityListSeparator);
  values.isRuler = previous->isRuler();
  alignment = DnDAlignment::actions{}
                  .getAlignmentFrom(previous->alignment())
                  .value_or(DnDAlignment::constants::std().front());
  values.domains = quorin::nonBlankComponents(previous->domains().value_or(""), kDeityListSeparator);
  values.symbol = previous->symbol().value_or("");
  values.color = previous->color();
  values.pantheon = previous->pantheon().value_or("");
  values.additionalInformation = previous->additionalInfo().value_or("");
  sourceWrapper->source = getSourceFrom(previous->source());
  tagsWrapper->tags = UVLDeity{true, std::nullopt, previous}.tags();
}

void CustomDeityCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  std::vector<NameCandidate> names;
  for (const UVLDeity& deity : allDeities())
    names.push_back({deity.name(), deity.isCustom ? deity.customDeity : nullptr});
  later([delivered = std::move(delivered), names = std::move(names)] { delivered(names); });
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomDeityCreationVC::write() {
  DeityValues written = values;
  written.alignment = alignment.proper();
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

void CustomDeityCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  auto parent = delegate.lock();
  if (!parent) return;
  auto* deity = asEntity<CustomPDeity>(stored);
  if (deity == nullptr || wasEdit) return parent->didUpdateChildObject();
  parent->didCreateDeity(UVLDeity{true, std::nullopt, deity}.asObject());
}

// Kept state: the texts, source and tags are the frame's.

std::vector<KeptField> CustomDeityCreationVC::keptFields() {
  return {
      keptFlag("isRuler", values.isRuler),
      keptFlag("isGoddess", values.isGoddess),
      keptNumber("color", values.color),
      keptProper<DnDAlignment>(
          "alignment", alignment,
          [](const auto& name) { return DnDAlignment::actions{}.getAlignmentFrom(name); }),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            coder.encodeData(key, CreateDeityCoderObject{values.godOf, values.domains}.restorationData());
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            if (const auto lists = data ? CreateDeityCoderObject::parse(*data) : std::nullopt) {
              values.domains = lists->domains;
              values.godOf = lists->godOf;
            }
          }),
  };
}

} // namespace velmora
