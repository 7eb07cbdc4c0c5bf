/*
 * Follows notes from the store to records, from records to the store, and through the file format.
 * Store tests open a ScopedStore first, and its context supplies or counts the notes, while
 * createNotes takes only the records. Rich text is judged by the words it reads back to and by
 * what must be gone from it, not by its exact markup.
 */
#include "app/content-file/records/dnd_import_note.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"
#include "app/store/testing/scoped_store.h"
#include "platform/foundation/attributed_string_html.h"
#include "platform/foundation/log.h"
#include "platform/store/fetch_request.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using nlohmann::json;
using platform::foundation::Data;
using record::encode;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

Data bytesOf(std::string_view text) {
  return Data(text.begin(), text.end());
}

std::size_t storedNoteCount(testing::ScopedStore& store) {
  const auto notes =
      store.context().fetch<VLCDNote>(platform::store::FetchRequest{std::string(VLCDNote::entityName())});
  return notes ? notes->size() : 0;
}

// Colour and icon differ, so a mix-up of the two would show, and the negative icon shows that its
// sign is kept. Without a title the note is one that export must leave out.
VLCDNote* storedNote(testing::ScopedStore& store, std::optional<std::string> title) {
  auto* note = store.context().insert<VLCDNote>();
  EXPECT_TRUE(note->setTitle(std::move(title)).ok());
  EXPECT_TRUE(note->setContent(std::string("Plain words")).ok());
  EXPECT_TRUE(note->setColor(3).ok());
  EXPECT_TRUE(note->setIcon(-7).ok());
  return note;
}

TEST(DnDImportNote, ExportsTitledNotesWithAnEmptyKindAndPositionZero) {
  testing::ScopedStore store;
  auto* plain = storedNote(store, "Plain");
  auto* rich = storedNote(store, "Rich");
  EXPECT_TRUE(rich->setAttributedContent(platform::store::RichText{"<p>Hello <b>there</b></p>"}).ok());
  auto* untitled = storedNote(store, std::nullopt);

  // The whole object is compared, which also proves that a note without rich text gets no
  // "attributedString" key.
  EXPECT_EQ(encode(*DnDImportNote::fromStored(*plain)), (json{{"name", "Plain"},
                                                              {"type", ""},
                                                              {"content", "Plain words"},
                                                              {"color", 3},
                                                              {"icon", -7},
                                                              {"order", 0}}));
  const auto richRecord = DnDImportNote::fromStored(*rich);
  ASSERT_TRUE(richRecord && richRecord->attributedString);
  const std::string html(richRecord->attributedString->begin(), richRecord->attributedString->end());
  // Read back to plain text, so the test does not depend on how the export writes its tags.
  const auto read = platform::foundation::readHtml(html);
  ASSERT_TRUE(read.text);
  EXPECT_EQ(read.text->string(), "Hello there");

  EXPECT_FALSE(DnDImportNote::fromStored(*untitled).has_value());
  // A list of untitled notes alone gives none, while the mixed list below keeps two of its three.
  EXPECT_FALSE(DnDImportNote::notes({untitled}).has_value());
  EXPECT_EQ(DnDImportNote::notes({untitled, plain, rich})->size(), 2u);
}

TEST(DnDImportNote, ImportsNotesWithDefaultsAndSafeRichText) {
  testing::ScopedStore store;
  platform::foundation::LogCapture console;
  std::string deep;
  // Runs once more than the limit: with a limit of 3 it would open four tags, one level too deep.
  for (std::size_t i = 0; i <= platform::foundation::kHtmlMaximumDepth; ++i)
    deep += "<b>";
  deep += "deep";
  // The three records cover absent optional values, rich text with parts to be removed, and rich
  // text that cannot be read. The first also sets a type and an order, which the import ignores.
  const std::vector<DnDImportNote> records = {
      {.name = "Bare", .type = "kind", .content = "text", .order = 7},
      {.name = "Rich",
       .content = "",
       .color = 4,
       .icon = 2,
       .attributedString = bytesOf(
           R"(<p>Hi <img src="http://example.org/track.png"><script>alert(1)</script><i>you</i></p>)")},
      {.name = "Too deep", .content = "kept", .attributedString = bytesOf(deep)},
  };
  const auto notes = createNotes(records);
  ASSERT_TRUE(notes.ok()) << notes.error().message;
  ASSERT_EQ(notes->size(), 3u);

  const VLCDNote* bare = (*notes)[0];
  EXPECT_EQ(bare->title(), "Bare");
  EXPECT_EQ(bare->content(), "text");
  EXPECT_EQ(bare->color(), 0);
  EXPECT_EQ(bare->icon(), 0);
  EXPECT_FALSE(bare->attributedContent().has_value());

  const VLCDNote* rich = (*notes)[1];
  EXPECT_EQ(rich->color(), 4);
  EXPECT_EQ(rich->icon(), 2);
  ASSERT_TRUE(rich->attributedContent().has_value());
  const std::string stored = rich->attributedContent()->html;
  EXPECT_EQ(stored.find("script"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("example.org"), std::string::npos) << stored;
  // The script's own text is gone too, not just its tag; otherwise "alert(1)" would stand between
  // the two words.
  EXPECT_EQ(platform::foundation::readHtml(stored).text->string(), "Hi you");

  const VLCDNote* tooDeep = (*notes)[2];
  EXPECT_EQ(tooDeep->content(), "kept");
  // Unreadable rich text costs the note only that field; its plain content is kept.
  EXPECT_FALSE(tooDeep->attributedContent().has_value());
  // A single line in all, so the bare note and the readable one log nothing.
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_EQ(console.lines()[0].rfind("error: ", 0), 0u) << console.lines()[0];
}

TEST(DnDImportNote, RefusesColoursAndIconsThatDoNotFitAndStoresNothing) {
  testing::ScopedStore store;
  struct Case {
    DnDImportNote note;
    std::string field;
  };
  // 32768 is one above the largest signed 16-bit number and -32769 one below the smallest.
  const std::vector<Case> cases = {
      {{.name = "a", .color = 32768}, "\"color\""},
      {{.name = "b", .icon = -32769}, "\"icon\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The first note sits exactly on both limits, so it must pass and the error must come from the
    // second. Its place ahead of the bad one shows that a valid note is not inserted before the
    // rest are checked.
    const auto notes = createNotes({DnDImportNote{.name = "fine", .color = 32767, .icon = -32768}, c.note});
    ASSERT_FALSE(notes.ok());
    EXPECT_NE(notes.error().message.find(c.field), std::string::npos) << notes.error().message;
    EXPECT_EQ(storedNoteCount(store), 0u);
  }
}

TEST(DnDImportNote, RoundTripsAndRefusesMissingOrMalformedKeys) {
  expectRoundTrip(DnDImportNote{.name = "n", .type = "t", .content = "c"});
  expectRoundTrip(DnDImportNote{.name = "n",
                                .content = "c",
                                .color = 1,
                                .icon = 2,
                                .attributedString = bytesOf("<p>x</p>"),
                                .order = 9});

  // "type" is required in the file even though the import makes no use of its value.
  expectRefused<DnDImportNote>(R"({"name": "n", "content": "c"})", "type");
  // For a required text, null is refused as a missing key would be; for an optional field it would
  // mean absent.
  expectRefused<DnDImportNote>(R"({"name": "n", "type": "", "content": null})", "content");
  expectRefused<DnDImportNote>(R"({"name": "n", "type": "", "content": "", "attributedString": "PHA"})",
                               "attributedString");
  // An optional number may be left out, but when present it must be whole.
  expectRefused<DnDImportNote>(R"({"name": "n", "type": "", "content": "", "color": 1.5})", "color");
}

} // namespace
} // namespace velmora
