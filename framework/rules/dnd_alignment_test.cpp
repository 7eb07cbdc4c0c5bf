/*
 * Pins the alignment type through its public calls: the case table, the fixed lists, the
 * descriptions, removal from a list, the two parsers and the summary that turns a list into a
 * phrase. The parser and summary tests loop over a table of inputs and print the input with a
 * failure, so the row can be found. The last test joins both halves by feeding parsed lists into
 * the summary. The tests share no mutable state and can run in any order.
 */
#include "framework/rules/dnd_alignment.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Alignment = DnDAlignment;
using Alignments = std::vector<DnDAlignment>;

std::string alignmentNamesOf(const std::optional<Alignments>& list) {
  if (!list) return "<none>";
  std::string text;
  for (DnDAlignment alignment : *list)
    text += alignment.rawValue() + " ";
  return text;
}

TEST(DnDAlignmentTest, CaseTable) {
  struct Row {
    DnDAlignment alignment;
    std::string raw;
    std::string proper;
    std::string readable;
    std::string short_;
    std::int64_t index;
  };
  // Rows stand in declaration order, which the loop compares with allCases(). neutralNeutral and
  // any are the rows whose display name is more than the raw value split into words.
  const std::vector<Row> rows{
      {Alignment::lawfulGood, "lawfulGood", "Lawful Good", "lawful good", "LG", 0},
      {Alignment::neutralGood, "neutralGood", "Neutral Good", "neutral good", "NG", 1},
      {Alignment::chaoticGood, "chaoticGood", "Chaotic Good", "chaotic good", "CG", 2},
      {Alignment::lawfulNeutral, "lawfulNeutral", "Lawful Neutral", "lawful neutral", "LN", 3},
      {Alignment::neutralNeutral, "neutralNeutral", "True Neutral", "true neutral", "TN", 4},
      {Alignment::chaoticNeutral, "chaoticNeutral", "Chaotic Neutral", "chaotic neutral", "CN", 5},
      {Alignment::lawfulEvil, "lawfulEvil", "Lawful Evil", "lawful evil", "LE", 6},
      {Alignment::neutralEvil, "neutralEvil", "Neutral Evil", "neutral evil", "NE", 7},
      {Alignment::chaoticEvil, "chaoticEvil", "Chaotic Evil", "chaotic evil", "CE", 8},
      {Alignment::unaligned, "unaligned", "Unaligned", "unaligned", "UA", 9},
      {Alignment::any, "any", "Any Alignment", "any alignment", "AA", 10},
  };
  // Fatal, because the loop indexes allCases() by row position and would read past its end if a
  // case were missing.
  ASSERT_EQ(Alignment::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    EXPECT_EQ(Alignment::allCases()[position], row.alignment) << row.raw;
    EXPECT_EQ(row.alignment.rawValue(), row.raw);
    EXPECT_EQ(row.alignment.proper(), row.proper);
    EXPECT_EQ(row.alignment.readable(), row.readable);
    EXPECT_EQ(row.alignment.short_(), row.short_);
    EXPECT_EQ(row.alignment.index(), row.index);
    EXPECT_EQ(Alignment::fromRawValue(row.raw), row.alignment);
  }
  // Raw values match exactly, letter case and blanks included. getAlignmentFrom is the lenient
  // reader and accepts "lawful good".
  EXPECT_EQ(Alignment::fromRawValue("LawfulGood"), std::nullopt);
  EXPECT_EQ(Alignment::fromRawValue("lawful good"), std::nullopt);
  EXPECT_EQ(Alignment::fromRawValue("neutral"), std::nullopt);
}

TEST(DnDAlignmentTest, ListsAndNames) {
  EXPECT_EQ(Alignment::constants::all(), Alignment::allCases());
  // The order counts as well as the content: good, neutral, evil, and within each of them lawful,
  // neutral, chaotic.
  EXPECT_EQ(Alignment::constants::std(),
            (Alignments{Alignment::lawfulGood, Alignment::neutralGood, Alignment::chaoticGood,
                        Alignment::lawfulNeutral, Alignment::neutralNeutral, Alignment::chaoticNeutral,
                        Alignment::lawfulEvil, Alignment::neutralEvil, Alignment::chaoticEvil}));
  const std::vector<std::string> names = Alignment::actions().names();
  // Fatal, because front(), back() and names[4] need the entries to exist.
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names.front(), "Lawful Good");
  EXPECT_EQ(names[4], "True Neutral");
  EXPECT_EQ(names.back(), "Any Alignment");
}

TEST(DnDAlignmentTest, Descriptions) {
  EXPECT_EQ(
      Alignment(Alignment::chaoticEvil).alignmentDescription(),
      "Chaotic evil creatures act with arbitrary violence, spurred by their greed, hatred, or bloodlust. "
      "Demons, red dragons, and orcs are chaotic evil.");
  EXPECT_EQ(Alignment(Alignment::any).alignmentDescription(), "");
  for (DnDAlignment alignment : Alignment::allCases()) {
    // `any` has an empty description, checked above, and back() below needs at least one
    // character.
    if (alignment == Alignment::any) continue;
    const std::string description = alignment.alignmentDescription();
    EXPECT_FALSE(description.empty()) << alignment.rawValue();
    // One paragraph, no abbreviation left in brackets.
    EXPECT_EQ(description.find('\n'), std::string::npos) << alignment.rawValue();
    // For lawful good this searches for " (LG)".
    EXPECT_EQ(description.find(" (" + alignment.short_() + ")"), std::string::npos) << alignment.rawValue();
    EXPECT_EQ(description.back(), '.') << alignment.rawValue();
  }
}

TEST(DnDAlignmentTest, RemoveKeepsOrderAndOtherDuplicates) {
  const Alignments from{Alignment::lawfulGood, Alignment::chaoticEvil, Alignment::lawfulGood, Alignment::any,
                        Alignment::chaoticEvil};
  // Positions 0 and 2 go. The chaoticEvil entries at 1 and 4 both stay, with `any` still between
  // them.
  EXPECT_EQ(Alignment::actions().remove(Alignment::lawfulGood, from),
            (Alignments{Alignment::chaoticEvil, Alignment::any, Alignment::chaoticEvil}));
  EXPECT_EQ(Alignment::actions().remove(Alignment::neutralGood, from), from);
  EXPECT_EQ(Alignment::actions().remove(Alignment::any, {}), Alignments{});
}

TEST(DnDAlignmentTest, GetAlignmentFrom) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDAlignment> expected;
  };
  // The whole text must name one alignment once the outer blanks and "typically" are gone.
  // "neutral" matches nothing because the plain neutral case is called "True Neutral" or
  // "neutralNeutral", short forms such as "LG" are not read, and the doubled blank in "lawful
  // good" is compared as it stands.
  const std::vector<Case> cases{
      {"lawful good", Alignment::lawfulGood},
      {"lawfulgood", Alignment::lawfulGood},
      {"Lawful Good", Alignment::lawfulGood},
      {"  TYPICALLY lawful good", Alignment::lawfulGood},
      {"typically chaotic evil\r\n", Alignment::chaoticEvil},
      {"true neutral", Alignment::neutralNeutral},
      {"neutralneutral", Alignment::neutralNeutral},
      {"any", Alignment::any},
      {"any alignment", Alignment::any},
      {"Unaligned", Alignment::unaligned},
      // "typically" goes, the blanks around it stay.
      {"lawful typically good", std::nullopt},
      {"typically neutral", std::nullopt},
      {"neutral", std::nullopt},
      {"LG", std::nullopt},
      {"lawful  good", std::nullopt},
      {"any non-good alignment", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Alignment::actions().getAlignmentFrom(c.text), c.expected) << c.text.value_or("<none>");
  }
}

TEST(DnDAlignmentTest, GetAlignmentsFrom) {
  struct Case {
    std::optional<std::string> text;
    std::optional<Alignments> expected;
  };
  // "typically neutral" names three alignments here although getAlignmentFrom finds none in it,
  // and their order, evil to good, is part of the result. "any" widens to the nine standard
  // alignments instead of giving the case `any`. "unaligned" gives an empty list, which must not
  // be confused with the missing result for "pirate".
  const std::vector<Case> cases{
      {"typically neutral",
       Alignments{Alignment::neutralEvil, Alignment::neutralNeutral, Alignment::neutralGood}},
      {"  Typically Neutral ",
       Alignments{Alignment::neutralEvil, Alignment::neutralNeutral, Alignment::neutralGood}},
      {"Typically Chaotic Evil", Alignments{Alignment::chaoticEvil}},
      {"lawful neutral", Alignments{Alignment::lawfulNeutral}},
      {"Any Alignment", Alignment::constants::std()},
      {"any", Alignment::constants::std()},
      {"unaligned", Alignments{}},
      {"pirate", std::nullopt},
      {"any non-good alignment", std::nullopt},
      // Summaries do not parse back.
      {"Any Good alignment", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto result = Alignment::actions().getAlignmentsFrom(c.text);
    EXPECT_EQ(result, c.expected) << c.text.value_or("<none>") << " gave " << alignmentNamesOf(result);
  }
}

// A group phrase needs its three members in the list, in whatever order. Groups come out as
// neutral, good, lawful, chaotic, evil, followed by the alignments no group covered, in list
// order. One alignment may serve two groups: in the list of eight without chaoticEvil, lawfulGood
// counts for both good and lawful, and chaoticNeutral is left over.
TEST(DnDAlignmentTest, GetReadableFrom) {
  struct Case {
    Alignments alignments;
    std::string expected;
  };
  // The standard list ends with chaoticEvil, so pop_back leaves the other eight. Adding unaligned
  // then makes nine entries again without making the standard set.
  Alignments eightWithoutChaoticEvil = Alignment::constants::std();
  eightWithoutChaoticEvil.pop_back();
  Alignments eightPlusUnaligned = eightWithoutChaoticEvil;
  eightPlusUnaligned.push_back(Alignment::unaligned);

  // The first rows fix which rule wins. Nine entries read as "Any Alignment" whatever they are,
  // even nine times lawfulGood or eight plus unaligned. `any` beats unaligned, and unaligned beats
  // a named alignment beside it. Duplicates vanish inside a group but are repeated when left over.
  const std::vector<Case> cases{
      {{}, "Unaligned"},
      {Alignment::constants::std(), "Any Alignment"},
      {Alignments(9, Alignment::lawfulGood), "Any Alignment"},
      {eightPlusUnaligned, "Any Alignment"},
      {{Alignment::unaligned, Alignment::any}, "Any Alignment"},
      {{Alignment::lawfulGood, Alignment::unaligned}, "Unaligned"},
      {{Alignment::any}, "Any Alignment"},
      {{Alignment::lawfulEvil, Alignment::neutralEvil, Alignment::chaoticEvil}, "Any Evil alignment"},
      {{Alignment::neutralEvil, Alignment::neutralNeutral, Alignment::neutralGood}, "Typically neutral"},
      {{Alignment::neutralGood, Alignment::neutralNeutral, Alignment::neutralEvil, Alignment::lawfulGood},
       "Typically neutral, Lawful Good"},
      {{Alignment::lawfulGood, Alignment::neutralGood, Alignment::chaoticGood, Alignment::lawfulNeutral},
       "Any Good alignment, Lawful Neutral"},
      {{Alignment::lawfulEvil, Alignment::neutralEvil, Alignment::chaoticEvil, Alignment::lawfulGood,
        Alignment::lawfulNeutral},
       "Any Lawful alignment, Any Evil alignment"},
      {{Alignment::lawfulNeutral, Alignment::lawfulGood}, "Lawful Neutral, Lawful Good"},
      {{Alignment::lawfulGood, Alignment::lawfulGood}, "Lawful Good, Lawful Good"},
      {eightWithoutChaoticEvil,
       "Typically neutral, Any Good alignment, Any Lawful alignment, Chaotic Neutral"},
      {{Alignment::lawfulGood, Alignment::neutralGood, Alignment::chaoticGood, Alignment::lawfulNeutral,
        Alignment::chaoticNeutral, Alignment::lawfulEvil, Alignment::neutralEvil, Alignment::chaoticEvil},
       "Any Good alignment, Any Lawful alignment, Any Chaotic alignment, Any Evil alignment"},
      {{Alignment::chaoticEvil, Alignment::lawfulEvil, Alignment::chaoticEvil, Alignment::neutralEvil,
        Alignment::neutralNeutral},
       "Any Evil alignment, True Neutral"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Alignment::actions().getReadableFrom(c.alignments), c.expected)
        << alignmentNamesOf(c.alignments);
}

TEST(DnDAlignmentTest, TypicallyNeutralRoundTrips) {
  const Alignment::actions actions;
  // value() throws on a missing list, so a parser failure cannot pass as an empty list, which
  // would read as "Unaligned".
  EXPECT_EQ(actions.getReadableFrom(actions.getAlignmentsFrom("typically neutral").value()),
            "Typically neutral");
  EXPECT_EQ(actions.getReadableFrom(actions.getAlignmentsFrom("any alignment").value()), "Any Alignment");
  EXPECT_EQ(actions.getReadableFrom(actions.getAlignmentsFrom("unaligned").value()), "Unaligned");
}

} // namespace
} // namespace quorin
