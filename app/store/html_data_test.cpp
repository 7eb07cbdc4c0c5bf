/*
 * Checks the HTML form of rich text in both directions: documents written by htmlData must read
 * back unchanged, and imported markup must give its text without loading anything. Loading is
 * detected from outside the reader, by a local listening socket for network addresses and by a
 * file with known content for file addresses.
 */
#include "app/store/html_data.h"

#include "platform/foundation/attributed_string_html.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;

TEST(HtmlData, IsAWholeDocumentThatReadsBackToTheSameTextAndStyling) {
  TextAttributes bold;
  bold.bold = true;
  TextAttributes link;
  // The address and the text below contain "&", "<" and ">", so the round trip holds only if both
  // attribute values and text are escaped.
  link.link = "https://example.com/?a=1&b=<2>";
  AttributedString notes("Session one\n", bold);
  notes.append("The party met <Mira> & fled.\n\n");
  notes.append("map", link);

  // The empty text is included because it too must give a whole document, and must read back as
  // empty.
  for (const AttributedString& text : {notes, AttributedString()}) {
    const auto data = velmora::htmlData(text);
    ASSERT_TRUE(data.has_value());
    const std::string document(data->begin(), data->end());
    EXPECT_TRUE(document.starts_with("<!DOCTYPE html><html>")) << document;
    EXPECT_TRUE(document.ends_with("</body></html>")) << document;
    const auto back = platform::foundation::readHtml(document);
    ASSERT_TRUE(back.text.has_value()) << back.error;
    EXPECT_EQ(back.text->string(), text.string()) << document;
    // The runs carry the styling, which a comparison of the strings alone would not notice.
    EXPECT_EQ(back.text->runs(), text.runs()) << document;
  }
}

using platform::foundation::Data;

Data htmlBytes(const std::string& text) {
  return Data(text.begin(), text.end());
}

// A local server that only listens: any fetch of its address shows up as a waiting connection.
class ListeningSocket {
public:
  ListeningSocket() {
    // Non-blocking, so that accept in wasContacted returns at once when nobody has connected.
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname
    // then reports which port was given.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    sockaddr* generic = static_cast<sockaddr*>(static_cast<void*>(&address));
    // If one of these calls fails port_ stays 0, and the test checks for that before it relies on
    // the server.
    if (::bind(socket_, generic, length) == 0 && ::listen(socket_, 4) == 0 &&
        ::getsockname(socket_, generic, &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~ListeningSocket() { ::close(socket_); }
  // A copy would close the same descriptor a second time.
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

  int port() const { return port_; }
  // The system completes connections up to the backlog by itself, so one made earlier is still
  // waiting here. Each call takes one off the queue. Errors other than "nothing waiting" count as
  // contact, so a broken socket fails the test instead of passing unnoticed.
  bool wasContacted() const {
    const int connection = ::accept(socket_, nullptr, nullptr);
    if (connection < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
    ::close(connection);
    return true;
  }

private:
  int socket_ = -1;
  int port_ = 0;
};

TEST(HtmlData, ImportedNotesReadBackWithTheirLettersUnchanged) {
  const auto text =
      velmora::attributedStringFromHTML(htmlBytes("<p>Caf\u00e9 na\u00efve <b>r\u00f4le</b></p>"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->string(), "Caf\u00e9 na\u00efve r\u00f4le");
}

// Imported notes are outside input: nothing they name is loaded, nothing runs, and input too deep
// or too large is refused with a line rather than read.
TEST(HtmlData, HostileImportedNotesLoadNothingAndKeepOnlyText) {
  ListeningSocket server;
  ASSERT_NE(server.port(), 0);
  const std::string remote = "http://127.0.0.1:" + std::to_string(server.port());
  const std::filesystem::path canary = std::filesystem::temp_directory_path() / "velmora-html-canary.txt";
  std::ofstream(canary) << "secret";

  const struct {
    std::string html;
    // No value means that the input has to be refused.
    std::optional<std::string> text;
  } cases[] = {
      {"a<img src=\"" + remote + "/pixel.png\">b", "ab"},
      {"<p style=\"background:url(" + remote + "/bg.png)\">styled</p>", "styled"},
      {"<link rel=\"stylesheet\" href=\"" + remote + "/s.css\">x", "x"},
      {"<iframe src=\"file://" + canary.string() + "\">inside</iframe>y", "y"},
      {"<img src=\"file://" + canary.string() + "\" onerror=\"alert(1)\">z", "z"},
      {"<script src=\"" + remote + "/x.js\"></script><script>fetch('" + remote + "')</script>w", "w"},
      {"<blink><marquee>old</marquee></blink>", "old"},
      {[] {
         // Ten thousand open tags with none closed put "deep" at a nesting level the reader must
         // refuse.
         std::string nested;
         for (int level = 0; level < 10000; ++level)
           nested += "<span>";
         return nested + "deep";
       }(),
       std::nullopt},
  };
  for (const auto& c : cases) {
    // Cut to 80 characters because the nested case is 60,004 characters long.
    SCOPED_TRACE(c.html.substr(0, 80));
    platform::foundation::LogCapture log;
    const auto text = velmora::attributedStringFromHTML(htmlBytes(c.html));
    // Work the reader might have put on the main queue runs now, before the server is asked about
    // connections.
    platform::services::MainQueue::main().runUntilIdle();
    EXPECT_EQ(text ? std::optional(text->string()) : std::nullopt, c.text);
    // A refusal needs exactly one line starting with "error: ", and text that was read must not
    // come with such a lone line.
    EXPECT_EQ(!text, log.lines().size() == 1 && log.lines()[0].starts_with("error: "));
    EXPECT_FALSE(server.wasContacted());
    if (text) {
      // The word is the content of the canary file, so finding it would mean that the file had
      // been read into the text.
      EXPECT_EQ(text->string().find("secret"), std::string::npos);
    }
  }
  std::filesystem::remove(canary);
}

} // namespace
