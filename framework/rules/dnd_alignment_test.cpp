#include "framework/rules/dnd_alignment.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using A = DnDAlignment;
using List = std::vector<DnDAlignment>;

std::string namesOf(const std::optional<List>& list) {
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
  const std::vector<Row> rows{
      {A::lawfulGood, "lawfulGood", "Lawful Good", "lawful good", "LG", 0},
      {A::neutralGood, "neutralGood", "Neutral Good", "neutral good", "NG", 1},
      {A::chaoticGood, "chaoticGood", "Chaotic Good", "chaotic good", "CG", 2},
      {A::lawfulNeutral, "lawfulNeutral", "Lawful Neutral", "lawful neutral", "LN", 3},
      {A::neutralNeutral, "neutralNeutral", "True Neutral", "true neutral", "TN", 4},
      {A::chaoticNeutral, "chaoticNeutral", "Chaotic Neutral", "chaotic neutral", "CN", 5},
      {A::lawfulEvil, "lawfulEvil", "Lawful Evil", "lawful evil", "LE", 6},
      {A::neutralEvil, "neutralEvil", "Neutral Evil", "neutral evil", "NE", 7},
      {A::chaoticEvil, "chaoticEvil", "Chaotic Evil", "chaotic evil", "CE", 8},
      {A::unaligned, "unaligned", "Unaligned", "unaligned", "UA", 9},
      {A::any, "any", "Any Alignment", "any alignment", "AA", 10},
  };
  ASSERT_EQ(A::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    EXPECT_EQ(A::allCases()[position], row.alignment) << row.raw;
    EXPECT_EQ(row.alignment.rawValue(), row.raw);
    EXPECT_EQ(row.alignment.proper(), row.proper);
    EXPECT_EQ(row.alignment.readable(), row.readable);
    EXPECT_EQ(row.alignment.short_(), row.short_);
    EXPECT_EQ(row.alignment.index(), row.index);
    EXPECT_EQ(A::fromRawValue(row.raw), row.alignment);
  }
  EXPECT_EQ(A::fromRawValue("LawfulGood"), std::nullopt);
  EXPECT_EQ(A::fromRawValue("lawful good"), std::nullopt);
  EXPECT_EQ(A::fromRawValue("neutral"), std::nullopt);
}

TEST(DnDAlignmentTest, ListsAndNames) {
  EXPECT_EQ(A::constants::all(), A::allCases());
  EXPECT_EQ(A::constants::std(),
            (List{A::lawfulGood, A::neutralGood, A::chaoticGood, A::lawfulNeutral, A::neutralNeutral,
                  A::chaoticNeutral, A::lawfulEvil, A::neutralEvil, A::chaoticEvil}));
  const std::vector<std::string> names = A::actions().names();
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names.front(), "Lawful Good");
  EXPECT_EQ(names[4], "True Neutral");
  EXPECT_EQ(names.back(), "Any Alignment");
}

TEST(DnDAlignmentTest, Descriptions) {
  EXPECT_EQ(
      A(A::chaoticEvil).alignmentDescription(),
      "Chaotic evil creatures act with arbitrary violence, spurred by their greed, hatred, or bloodlust. "
      "Demons, red dragons, and orcs are chaotic evil.");
  EXPECT_EQ(A(A::any).alignmentDescription(), "");
  for (DnDAlignment alignment : A::allCases()) {
    if (alignment == A::any) continue;
    const std::string description = alignment.alignmentDescription();
    EXPECT_FALSE(description.empty()) << alignment.rawValue();
    // One paragraph, no abbreviation left in brackets.
    EXPECT_EQ(description.find('\n'), std::string::npos) << alignment.rawValue();
    EXPECT_EQ(description.find(" (" + alignment.short_() + ")"), std::string::npos) << alignment.rawValue();
    EXPECT_EQ(description.back(), '.') << alignment.rawValue();
  }
}

TEST(DnDAlignmentTest, RemoveKeepsOrderAndOtherDuplicates) {
  const List from{A::lawfulGood, A::chaoticEvil, A::lawfulGood, A::any, A::chaoticEvil};
  EXPECT_EQ(A::actions().remove(A::lawfulGood, from), (List{A::chaoticEvil, A::any, A::chaoticEvil}));
  EXPECT_EQ(A::actions().remove(A::neutralGood, from), from);
  EXPECT_EQ(A::actions().remove(A::any, {}), List{});
}

TEST(DnDAlignmentTest, GetAlignmentFrom) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDAlignment> expected;
  };
  const std::vector<Case> cases{
      {"lawful good", A::lawfulGood},
      {"lawfulgood", A::lawfulGood},
      {"Lawful Good", A::lawfulGood},
      {"  TYPICALLY lawful good", A::lawfulGood},
      {"typically chaotic evil\r\n", A::chaoticEvil},
      {"true neutral", A::neutralNeutral},
      {"neutralneutral", A::neutralNeutral},
      {"any", A::any},
      {"any alignment", A::any},
      {"Unaligned", A::unaligned},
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
    EXPECT_EQ(A::actions().getAlignmentFrom(c.text), c.expected) << c.text.value_or("<none>");
  }
}

TEST(DnDAlignmentTest, GetAlignmentsFrom) {
  struct Case {
    std::optional<std::string> text;
    std::optional<List> expected;
  };
  const std::vector<Case> cases{
      {"typically neutral", List{A::neutralEvil, A::neutralNeutral, A::neutralGood}},
      {"  Typically Neutral ", List{A::neutralEvil, A::neutralNeutral, A::neutralGood}},
      {"Typically Chaotic Evil", List{A::chaoticEvil}},
      {"lawful neutral", List{A::lawfulNeutral}},
      {"Any Alignment", A::constants::std()},
      {"any", A::constants::std()},
      {"unaligned", List{}},
      {"pirate", std::nullopt},
      {"any non-good alignment", std::nullopt},
      // Summaries do not parse back.
      {"Any Good alignment", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto result = A::actions().getAlignmentsFrom(c.text);
    EXPECT_EQ(result, c.expected) << c.text.value_or("<none>") << " gave " << namesOf(result);
  }
}

TEST(DnDAlignmentTest, GetReadableFrom) {
  struct Case {
    List alignments;
    std::string expected;
  };
  List eightWithoutChaoticEvil = A::constants::std();
  eightWithoutChaoticEvil.pop_back();
  List eightPlusUnaligned = eightWithoutChaoticEvil;
  eightPlusUnaligned.push_back(A::unaligned);

  const std::vector<Case> cases{
      {{}, "Unaligned"},
      {A::constants::std(), "Any Alignment"},
      {List(9, A::lawfulGood), "Any Alignment"},
      {eightPlusUnaligned, "Any Alignment"},
      {{A::unaligned, A::any}, "Any Alignment"},
      {{A::lawfulGood, A::unaligned}, "Unaligned"},
      {{A::any}, "Any Alignment"},
      {{A::lawfulEvil, A::neutralEvil, A::chaoticEvil}, "Any Evil alignment"},
      {{A::neutralEvil, A::neutralNeutral, A::neutralGood}, "Typically neutral"},
      {{A::neutralGood, A::neutralNeutral, A::neutralEvil, A::lawfulGood}, "Typically neutral, Lawful Good"},
      {{A::lawfulGood, A::neutralGood, A::chaoticGood, A::lawfulNeutral},
       "Any Good alignment, Lawful Neutral"},
      {{A::lawfulEvil, A::neutralEvil, A::chaoticEvil, A::lawfulGood, A::lawfulNeutral},
       "Any Lawful alignment, Any Evil alignment"},
      {{A::lawfulNeutral, A::lawfulGood}, "Lawful Neutral, Lawful Good"},
      {{A::lawfulGood, A::lawfulGood}, "Lawful Good, Lawful Good"},
      {eightWithoutChaoticEvil,
       "Typically neutral, Any Good alignment, Any Lawful alignment, Chaotic Neutral"},
      {{A::lawfulGood, A::neutralGood, A::chaoticGood, A::lawfulNeutral, A::chaoticNeutral, A::lawfulEvil,
        A::neutralEvil, A::chaoticEvil},
       "Any Good alignment, Any Lawful alignment, Any Chaotic alignment, Any Evil alignment"},
      {{A::chaoticEvil, A::lawfulEvil, A::chaoticEvil, A::neutralEvil, A::neutralNeutral},
       "Any Evil alignment, True Neutral"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(A::actions().getReadableFrom(c.alignments), c.expected) << namesOf(c.alignments);
}

TEST(DnDAlignmentTest, TypicallyNeutralRoundTrips) {
  const A::actions actions;
  EXPECT_EQ(actions.getReadableFrom(actions.getAlignmentsFrom("typically neutral").value()),
            "Typically neutral");
  EXPECT_EQ(actions.getReadableFrom(actions.getAlignmentsFrom("any alignment").value()), "Any Alignment");
  EXPECT_EQ(actions.getReadableFrom(actions.getAlignmentsFrom("unaligned").value()), "Unaligned");
}

} // namespace
} // namespace quorin
