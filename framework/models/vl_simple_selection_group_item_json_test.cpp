/*
 * Checks the JSON form of a selection-group item in both directions: the exact text written,
 * values that survive a round trip, and the messages for input that does not fit. Reading goes
 * through decodedOrError, so a decoding failure arrives as a result with a message and can be
 * compared.
 */
#include "framework/models/vl_simple_selection_group_item_json.h"

#include "framework/models/decoding_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin {
namespace {

using Item = VLSimpleSelectionGroupItem;

/// The item read from a JSON text, or the import boundary's message.
platform::foundation::Expected<Item> itemFrom(const std::string& text) {
  // Parsing happens outside the guarded call, so text that is not valid JSON throws from here and
  // does not become an error result; the test texts must be well-formed.
  const nlohmann::json json = nlohmann::json::parse(text);
  return decodedOrError([&] { return json.get<Item>(); });
}

TEST(VLSimpleSelectionGroupItemJsonTest, WritesNameThenContent) {
  // An item made from a name alone still writes its "content" key, with an empty text.
  EXPECT_EQ(nlohmann::ordered_json(Item{"Gray"}).dump(), R"({"name":"Gray","content":""})");
  EXPECT_EQ(nlohmann::ordered_json(Item{"Red - Fire", "Breath: fire"}).dump(),
            R"({"name":"Red - Fire","content":"Breath: fire"})");
  // An unordered value holds the same two keys.
  const nlohmann::json unordered = Item{"Tan", "x"};
  // Compared as values, not as dumped text, because this type does not keep the order of
  // insertion.
  EXPECT_EQ(unordered, (nlohmann::json{{"name", "Tan"}, {"content", "x"}}));
}

TEST(VLSimpleSelectionGroupItemJsonTest, RoundTrips) {
  // Chosen for what JSON must escape or carry unchanged: quotes, a backslash, a line break,
  // letters outside ASCII, and an empty name.
  const std::vector<Item> items{
      Item("Gray"),
      Item(""),
      Item("Quote \" and \\ back", "Line\r\nbreak"),
      Item("Drachen – Grün ✓", "ümlaut"),
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    const auto read = itemFrom(nlohmann::ordered_json(item).dump());
    // The message is streamed only on failure, when the result does hold an error.
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, item);
  }
  // A list of items, as a selection group holds them.
  const std::string list = nlohmann::ordered_json(items).dump();
  // The library converts the list element by element through the same functions, so no list code
  // is needed here.
  EXPECT_EQ(nlohmann::json::parse(list).get<std::vector<Item>>(), items);
}

TEST(VLSimpleSelectionGroupItemJsonTest, IgnoresOtherKeys) {
  // "content" comes before "name" on purpose: keys are looked up by name, and their order in the
  // input does not matter.
  const auto read = itemFrom(R"({"content":"c","extra":[1,2],"name":"n"})");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(*read, (Item{"n", "c"}));
}

TEST(VLSimpleSelectionGroupItemJsonTest, MalformedItemsFailWithTheKeyNamed) {
  struct Malformed {
    const char* json;
    const char* message;
  };
  // The rows cover a missing key, a value that is not a text, and input that is no object at all.
  // For {} the message names "name", because that key is read first. A null counts as a wrong kind
  // of value, not as a missing key.
  const Malformed cases[] = {
      {R"({"name":"Gray"})", "missing key \"content\""},
      {R"({"content":""})", "missing key \"name\""},
      {R"({})", "missing key \"name\""},
      {R"({"name":3,"content":""})", "wrong kind of value for \"name\""},
      {R"({"name":"Gray","content":null})", "wrong kind of value for \"content\""},
      {R"({"name":"Gray","content":{"text":"x"}})", "wrong kind of value for \"content\""},
      {R"({"name":["Gray"],"content":""})", "wrong kind of value for \"name\""},
      {R"(["Gray",""])", "not a keyed record"},
      {R"("Gray")", "not a keyed record"},
      {R"(null)", "not a keyed record"},
      {R"(7)", "not a keyed record"},
  };
  for (const Malformed& example : cases) {
    SCOPED_TRACE(example.json);
    const auto read = itemFrom(example.json);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, example.message);
  }
}

TEST(VLSimpleSelectionGroupItemJsonTest, OneBadItemFailsTheList) {
  // The first item is complete and the second lacks "content". No partial list comes back, and the
  // message names the key but not the position in the list.
  const nlohmann::json list = nlohmann::json::parse(R"([{"name":"Gray","content":""},{"name":"Rust"}])");
  const auto read = decodedOrError([&] { return list.get<std::vector<Item>>(); });
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().message, "missing key \"content\"");
}

} // namespace
} // namespace quorin
