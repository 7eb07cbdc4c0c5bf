#include "framework/rules/dnd_deity.h"

#include "framework/rules/case_table.h"

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

enum class Title : std::uint8_t { god, goddess };

// Up to three texts; unused places stay empty.
using Texts = std::array<std::string_view, 3>;

struct DeityRow {
  std::string_view raw;
  // Empty when the display name is the readable form of the raw value.
  std::string_view fixedName;
  Title title;
  DnDAlignment::Case alignment;
  Texts godOf;
  Texts domains;
  std::string_view symbol;
};

constexpr auto god = Title::god;
constexpr auto goddess = Title::goddess;

constexpr auto LG = DnDAlignment::lawfulGood;
constexpr auto NG = DnDAlignment::neutralGood;
constexpr auto CG = DnDAlignment::chaoticGood;
constexpr auto LN = DnDAlignment::lawfulNeutral;
constexpr auto TN = DnDAlignment::neutralNeutral;
constexpr auto CN = DnDAlignment::chaoticNeutral;
constexpr auto LE = DnDAlignment::lawfulEvil;
constexpr auto NE = DnDAlignment::neutralEvil;
constexpr auto CE = DnDAlignment::chaoticEvil;

// The four historical pantheons are open rules content of the System Reference Document 5.1
// (CC-BY-4.0); the holy symbols of the Forgotten Realms deities are our own short descriptions.
// The texts are kept as stored elsewhere, spelling included ("moutains").
constexpr std::array<DeityRow, 101> kRows{{
    // Celtic
    {"theDaghdha", "", god, CG, {"weather", "crops"}, {"Nature", "Trickery"}, "Bubbling cauldron or shield"},
    {"arawn", "", god, NE, {"life", "death"}, {"Life", "Death"}, "Black star on gray background"},
    {"belenus", "", god, NG, {"sun", "light", "warmth"}, {"Light"}, "Solar disk and standing stones"},
    {"brigantia", "", goddess, NG, {"rivers", "livestock"}, {"Life"}, "Footbridge"},
    {"diancecht", "", god, LG, {"medicine", "healing"}, {"Life"}, "Crossed oak and mistletoe branches"},
    {"dunatis", "", god, TN, {"moutains", "peaks"}, {"Nature"}, "Red sun-capped mountain peak"},
    {"goibhniu", "", god, NG, {"smiths", "healing"}, {"Knowledge", "Life"}, "Giant mallet over sword"},
    {"lugh", "", god, CN, {"arts", "travel", "commerce"}, {"Knowledge", "Life"}, "Pair of long hands"},
    {"manannanMacLir",
     "Manannan mac Lir",
     god,
     LN,
     {"oceans", "sea creatures"},
     {"Nature", "Tempest"},
     "Wave of white water on green"},
    {"mathMathonwy", "", god, NE, {"magic"}, {"Knowledge"}, "Staff"},
    {"morrigan", "", goddess, CE, {"battle"}, {"War"}, "Two crossed spears"},
    {"nuada", "", god, TN, {"war", "warriors"}, {"War"}, "Silver hand on black background"},
    {"oghma", "", god, NG, {"speech", "writing"}, {"Knowledge"}, "Unfurled scroll"},
    {"silvanus", "", god, TN, {"nature", "forest"}, {"Nature"}, "Summer oak tree"},
    // Greek
    {"zeus", "", god, TN, {"sky"}, {"Tempest"}, "Fist full of lightning bolts"},
    {"aphrodite", "", goddess, CG, {"love", "beauty"}, {"Light"}, "Sea shell"},
    {"apollo", "", god, CG, {"light", "music", "healing"}, {"Knowledge", "Life", "Light"}, "Lyre"},
    {"ares", "", god, CE, {"war", "strife"}, {"War"}, "Spear"},
    {"artemis",
     "",
     goddess,
     NG,
     {"hunting", "childbirth"},
     {"Life", "Nature"},
     "Bow and arrow on lunar disk"},
    {"athena", "", goddess, LG, {"wisdom", "civilization"}, {"Knowledge", "War"}, "Owl"},
    {"demeter", "", goddess, NG, {"agriculture"}, {"Life"}, "Mare's head"},
    {"dionysus", "", god, CN, {"mirth", "wine"}, {"Life"}, "Thyrsus (staff tipped with pine cone)"},
    {"hades", "", god, LE, {"the underworld"}, {"Death"}, "Black ram"},
    {"hecate", "", goddess, CE, {"magic", "the moon"}, {"Knowledge", "Trickery"}, "Setting moon"},
    {"hephaestus", "", god, NG, {"smithing", "crafting"}, {"Knowledge"}, "Hammer and anvil"},
    {"hera", "", goddess, CN, {"marriage", "intrigue"}, {"Trickery"}, "Fan of peacock feathers"},
    {"hercules", "", god, CG, {"strength", "adventure"}, {"Tempest", "War"}, "Lion's head"},
    {"hermes", "", god, CG, {"travel", "commerce"}, {"Trickery"}, "Caduceus (winged staff and serpents)"},
    {"hestia", "", goddess, NG, {"home", "family"}, {"Life"}, "Hearth"},
    {"nike", "", goddess, LN, {"victory"}, {"War"}, "Winged woman"},
    {"pan", "", god, CN, {"nature"}, {"Nature"}, "Syrinx (pan pipes)"},
    {"poseidon", "", god, CN, {"sea", "earthquakes"}, {"Tempest"}, "Trident"},
    {"tyche", "", goddess, TN, {"good fortune"}, {"Trickery"}, "Red pentagram"},
    // Egyptian
    {"rehorakhty", "Re-Horakhty", god, LG, {"sun"}, {"Life", "Light"}, "Solar disk encircled by serpent"},
    {"anubis", "", god, LN, {"judgement", "death"}, {"Death"}, "Black jackal"},
    {"apep", "", god, NE, {"evil", "fire", "serpents"}, {"Trickery"}, "Flaming snake"},
    {"bast", "", goddess, CG, {"cats", "vengeance"}, {"War"}, "Cat"},
    {"bes", "", god, CN, {"luck", "music"}, {"Trickery"}, "Image of the misshapen deity"},
    {"hathor",
     "",
     goddess,
     NG,
     {"love", "music", "motherhood"},
     {"Life", "Light"},
     "Horned cow's head with lunar disk"},
    {"imhotep", "", god, NG, {"crafts", "medicine"}, {"Knowledge"}, "Step pyramid"},
    {"isis", "", goddess, NG, {"fertility", "magic"}, {"Knowledge", "Life"}, "Ankh and star"},
    {"nephthys", "", goddess, CG, {"death", "grief"}, {"Death"}, "Horns around a lunar disk"},
    {"osiris", "", god, LG, {"nature", "the underworld"}, {"Life", "Nature"}, "Crook and flail"},
    {"ptah", "", god, LN, {"crafts", "knowledge", "secrets"}, {"Knowledge"}, "Bull"},
    {"set", "", god, CE, {"darkness", "desert storms"}, {"Death", "Tempest", "Trickery"}, "Coiled cobra"},
    {"sobek",
     "",
     god,
     LE,
     {"water", "crocodiles"},
     {"Nature", "Tempest"},
     "Crocodile head with horns and plumes"},
    {"thoth", "", god, TN, {"knowledge", "wisdom"}, {"Knowledge"}, "Ibis"},
    // Norse
    {"odin", "", god, NG, {"knowledge", "war"}, {"Knowledge", "War"}, "Watching blue eye"},
    {"aegir", "", god, NE, {"sea", "storms"}, {"Tempest"}, "Rough ocean waves"},
    {"balder", "", god, NG, {"beauty", "poetry"}, {"Life", "Light"}, "Gem-encrusted silver chalice"},
    {"forseti", "", god, TN, {"justice", "law"}, {"Light"}, "Head of a bearded man"},
    {"frey", "", god, NG, {"fertility", "the sun"}, {"Life", "Light"}, "Ice-blue greatsword"},
    {"freya", "", goddess, NG, {"fertility", "love"}, {"Life"}, "Falcon"},
    {"frigga", "", goddess, TN, {"birth", "fertility"}, {"Life", "Light"}, "Cat"},
    {"heimdall", "", god, LG, {"watchfulness", "loyalty"}, {"Light", "War"}, "Curling musical horn"},
    {"hel", "", goddess, NE, {"the underworld"}, {"Death"}, "Woman's face, rotting on one side"},
    {"hermod", "", god, CN, {"luck"}, {"Trickery"}, "Winged scroll"},
    {"loki", "", god, CE, {"thieves", "trickery"}, {"Trickery"}, "Flame"},
    {"njord", "", god, NG, {"sea", "wind"}, {"Nature", "Tempest"}, "Gold coin"},
    {"odur", "", god, CG, {"light", "the sun"}, {"Light"}, "Solar disk"},
    {"sif", "", goddess, CG, {"war"}, {"War"}, "Upraised sword"},
    {"skadi", "", god, TN, {"earth", "mountains"}, {"Nature"}, "Mountain peak"},
    {"surtur", "", god, LE, {"fire giants", "war"}, {"War"}, "Flaming sword"},
    {"thor", "", god, CG, {"storms", "thunder"}, {"Tempest", "War"}, "Hammer"},
    {"thrym", "", god, CE, {"frost giants", "cold"}, {"War"}, "White double-bladed axe"},
    {"tyr", "", god, LN, {"courage", "strategy"}, {"Knowledge", "War"}, "Sword"},
    {"uller", "", god, CN, {"hunting", "winter"}, {"Nature"}, "Longbow"},
    // Forgotten Realms
    {"auril", "", goddess, NE, {"winter"}, {"Nature", "Tempest"}, "Snowflake of six points"},
    {"azuth", "", god, LN, {"wizards"}, {"Knowledge"}, "Raised left hand wreathed in flame"},
    {"bane", "", god, LE, {"tyranny"}, {"War"}, "Black right hand held upright with its fingers closed"},
    {"beshaba", "", goddess, CE, {"misfortune"}, {"Trickery"}, "Pair of black antlers"},
    {"bhaal", "", god, NE, {"murder"}, {"Death"}, "Skull ringed by drops of blood"},
    {"chauntea",
     "",
     goddess,
     NG,
     {"agriculture"},
     {"Life"},
     "Bundle of grain, or a rose in bloom above grain"},
    {"cyric", "", god, CE, {"lies"}, {"Trickery"}, "Jawless white skull over a dark sunburst"},
    {"deneir", "", god, NG, {"writing"}, {"Knowledge"}, "Open eye beneath a burning candle"},
    {"eldath", "", goddess, NG, {"peace"}, {"Life", "Nature"}, "Waterfall pouring into a calm pool"},
    {"gond", "", god, TN, {"craft"}, {"Knowledge"}, "Gear wheel with four spokes"},
    {"helm", "", god, LN, {"protection"}, {"Life", "Light"}, "Unblinking eye on a raised left gauntlet"},
    {"ilmater", "", god, LG, {"endurance"}, {"Life"}, "Two hands tied together at the wrists with red cord"},
    {"kelemvor", "", god, LN, {"the dead"}, {"Death"}, "Bony arm lifting a pair of even scales"},
    {"lathander", "", god, NG, {"birth", "renewal"}, {"Life", "Light"}, "Road leading toward a rising sun"},
    {"leira", "", goddess, CN, {"illusion"}, {"Trickery"}, "Inverted triangle filled with swirling mist"},
    {"lliira", "", goddess, CG, {"joy"}, {"Life"}, "Three six-pointed stars set in a triangle"},
    {"loviatar", "", goddess, LE, {"pain"}, {"Death"}, "Barbed whip with nine lashes"},
    {"malar", "", god, CE, {"the hunt"}, {"Nature"}, "Beast's paw with bared claws"},
    {"mask", "", god, CN, {"thieves"}, {"Trickery"}, "Plain black mask"},
    {"mielikki", "", goddess, NG, {"forests"}, {"Nature"}, "Head of a unicorn"},
    {"milil", "", god, NG, {"poetry", "song"}, {"Light"}, "Harp of five strings formed from leaves"},
    {"myrkul", "", god, NE, {"death"}, {"Death"}, "Pale human skull"},
    {"mystra",
     "",
     goddess,
     NG,
     {"magic"},
     {"Knowledge"},
     "Circle of seven stars, or nine stars encircling a flowing red mist, or a single star"},
    {"savras", "", god, LN, {"divination", "fate"}, {"Knowledge"}, "Crystal orb holding many different eyes"},
    {"selune",
     "Sel\u00FBne",
     goddess,
     CG,
     {"the moon"},
     {"Knowledge", "Life"},
     "Two eyes ringed by seven stars"},
    {"shar", "", goddess, NE, {"darkness", "loss"}, {"Death", "Trickery"}, "Dark disk inside a border"},
    {"sune", "", goddess, CG, {"love", "beauty"}, {"Life", "Light"}, "Face of a lovely woman with red hair"},
    {"talona", "", goddess, CE, {"disease", "poison"}, {"Death"}, "Triangle bearing three teardrops"},
    {"talos", "", god, CE, {"storms"}, {"Tempest"}, "Three lightning bolts spreading from one point"},
    {"tempus", "", god, TN, {"war"}, {"War"}, "Burning sword held upright"},
    {"torm", "", god, LG, {"courage", "self-sacrifice"}, {"War"}, "Right gauntlet in white"},
    {"tymora", "", goddess, CG, {"good fortune"}, {"Trickery"}, "Coin lying face up"},
    {"umberlee", "", goddess, CE, {"the sea"}, {"Tempest"}, "Wave breaking to both sides"},
    {"waukeen",
     "",
     goddess,
     TN,
     {"trade"},
     {"Knowledge", "Trickery"},
     "Upright coin with Waukeen's profile facing left"},
}};

static_assert(kRows.size() == DnDDeity::waukeen + 1, "one row per deity");

struct PantheonRange {
  DnDDeity::Case first;
  std::string_view name;
};

// Each pantheon runs from its first deity up to the next pantheon's first.
constexpr std::array<PantheonRange, 5> kPantheons{{
    {DnDDeity::theDaghdha, "Celtic"},
    {DnDDeity::zeus, "Greek"},
    {DnDDeity::rehorakhty, "Egyptian"},
    {DnDDeity::odin, "Norse"},
    {DnDDeity::auril, "Forgotten Realms"},
}};

constexpr std::array<DnDDeity::Case, 3> kRulers{DnDDeity::theDaghdha, DnDDeity::zeus, DnDDeity::rehorakhty};

const DeityRow& rowOf(DnDDeity deity) {
  return kRows[deity.value()];
}

std::vector<std::string> presentTexts(const Texts& texts) {
  std::vector<std::string> result;
  for (std::string_view text : texts) {
    if (!text.empty()) result.emplace_back(text);
  }
  return result;
}

} // namespace

std::string DnDDeity::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDDeity> DnDDeity::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDDeity>(raw);
}

const std::vector<DnDDeity>& DnDDeity::allCases() {
  static const std::vector<DnDDeity> cases = casesInDeclarationOrder<DnDDeity>(kRows.size());
  return cases;
}

const std::vector<DnDDeity>& DnDDeity::constants::all() {
  return allCases();
}

std::string DnDDeity::proper() const {
  const DeityRow& row = rowOf(*this);
  if (!row.fixedName.empty()) return std::string(row.fixedName);
  return readableFromKey(row.raw);
}

bool DnDDeity::isGoddess() const {
  return rowOf(*this).title == Title::goddess;
}

bool DnDDeity::isRuler() const {
  return std::find(kRulers.begin(), kRulers.end(), value_) != kRulers.end();
}

DnDAlignment DnDDeity::alignment() const {
  return rowOf(*this).alignment;
}

std::vector<std::string> DnDDeity::godOf() const {
  return presentTexts(rowOf(*this).godOf);
}

std::vector<std::string> DnDDeity::domains() const {
  return presentTexts(rowOf(*this).domains);
}

std::string DnDDeity::symbol() const {
  return std::string(rowOf(*this).symbol);
}

std::string DnDDeity::pantheon() const {
  std::string_view name = kPantheons.front().name;
  for (const PantheonRange& range : kPantheons) {
    if (range.first <= value_) name = range.name;
  }
  return std::string(name);
}

std::vector<DnDTags> DnDDeity::tags() const {
  return {};
}

std::string DnDDeity::readableGodOf() const {
  std::string text = isGoddess() ? "goddess" : "god";
  text += " of ";
  text += listedWithAnd(godOf());
  // The missing blank in "ofthe" is how the text reads wherever it is shown.
  if (isRuler()) text += ", ruler ofthe gods";
  return text;
}

std::string DnDDeity::fullName() const {
  return proper() + ", " + readableGodOf();
}

std::optional<DnDDeity> DnDDeity::actions::getDeityFrom(const std::optional<std::string>& text) const {
  if (!text) return std::nullopt;
  const std::string prepared = preparedForMatch(*text, MatchRule::caseInsensitive);
  const auto& all = allCases();
  const auto found = std::find_if(all.begin(), all.end(), [&](DnDDeity deity) {
    return preparedForMatch(deity.rawValue(), MatchRule::caseInsensitive) == prepared ||
           preparedForMatch(deity.proper(), MatchRule::caseInsensitive) == prepared;
  });
  if (found == all.end()) return std::nullopt;
  return *found;
}

} // namespace quorin
