/*
 * Builds messages with emlText and checks the text it returns, once as an exact whole and
 * otherwise by reading it back. Small decoders undo the line folding, quoted-printable and base64,
 * so the tests compare what a mail program would recover rather than one particular way of
 * wrapping lines. The tests share only a fixed date and boundary, so they can run in any order.
 */
#include "platform/services/mail_message.h"

#include <string>
#include <vector>

#include <QByteArray>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace platform::services {
namespace {

// Fixed and in UTC, so the Date header can be compared exactly; the one-digit day, hour and second
// show the zero padding (07, 09:05:02).
const QDateTime kDate(QDate(2026, 3, 7), QTime(9, 5, 2), QTimeZone::utc());
// The tests below spell this value out again in their expected text, and one relies on its length,
// so change them together.
constexpr const char* kBoundary = "=_velmora_test";

// Splits at CR LF only: a lone CR or LF stays inside its line and counts towards its length. A
// final CR LF adds no empty entry, so "a\r\n\r\n" gives "a" and "".
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      result.push_back(text.substr(start));
      break;
    }
    result.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return result;
}

std::vector<std::string> headerLines(const std::string& eml) {
  return splitLines(eml.substr(0, eml.find("\r\n\r\n")));
}

// Soft line breaks go first, which leaves only "=XX" escapes. These have the form of
// percent-encoding with "=" as the escape character, so "=C3=89" becomes the two bytes of "É".
std::string decodedQuotedPrintable(std::string encoded) {
  for (std::size_t at; (at = encoded.find("=\r\n")) != std::string::npos;)
    encoded.erase(at, 3);
  return QByteArray::fromPercentEncoding(QByteArray::fromStdString(encoded), '=').toStdString();
}

// Continuation lines are joined with their leading space, which a folded plain subject needs.
// Between encoded words that space is dropped, since only the words' contents are collected. They
// are joined as bytes, so invalid UTF-8 comes back unchanged.
std::string decodedSubject(const std::string& eml) {
  std::string subject;
  for (const std::string& line : headerLines(eml)) {
    if (line.rfind("Subject: ", 0) == 0)
      subject = line.substr(9);
    else if (!subject.empty() && line.rfind(" ", 0) == 0)
      subject += line;
  }
  static const QRegularExpression kWord(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
  if (subject.rfind("=?", 0) != 0) return subject;
  std::string decoded;
  for (auto match = kWord.globalMatch(QString::fromStdString(subject)); match.hasNext();) {
    decoded += QByteArray::fromBase64(match.next().captured(1).toLatin1()).toStdString();
  }
  return decoded;
}

// The body part of a message without attachments.
std::string bodyOf(const std::string& eml) {
  return decodedQuotedPrintable(eml.substr(eml.find("\r\n\r\n") + 4));
}

TEST(MailMessageTest, PlainMessageIsADraftWithOneTextPart) {
  const MailMessage message{
      {"support@example.com"}, "VelmoraDM - Contact Us", "iPad\r\n\r\nHow can we help?", {}};
  EXPECT_EQ(emlText(message, kDate, kBoundary), "To: support@example.com\r\n"
                                                "Subject: VelmoraDM - Contact Us\r\n"
                                                "Date: Sat, 07 Mar 2026 09:05:02 +0000\r\n"
                                                "MIME-Version: 1.0\r\n"
                                                "X-Unsent: 1\r\n"
                                                "Content-Type: text/plain; charset=utf-8\r\n"
                                                "Content-Transfer-Encoding: quoted-printable\r\n"
                                                "\r\n"
                                                "iPad\r\n"
                                                "\r\n"
                                                "How can we help?\r\n");
}

TEST(MailMessageTest, LineBreaksInHeaderFieldsStartNoNewHeader) {
  MailMessage message{{"a@example.com\r\nBcc: victim@example.com", "b@example.com\nCc: x@example.com"},
                      "Hello\r\nBcc: victim@example.com\r\n\r\nInjected body",
                      "body",
                      {{"data", "text/plain\r\nX-Injected: 1", "file\r\nX-Injected: 2.txt"}}};
  const std::string eml = emlText(message, kDate, kBoundary);
  const QRegularExpression kAllowed(
      QStringLiteral("^(To|Subject|Date|MIME-Version|X-Unsent|Content-Type|Content-Transfer-Encoding|"
                     "Content-Disposition): |^ |^--=_velmora_test|^$"));
  for (const std::string& line : splitLines(eml)) {
    // Skips lines that cannot be read as a header: those without a colon, and folded
    // continuations.
    if (line.find(':') == std::string::npos || line.rfind(" ", 0) == 0) continue;
    EXPECT_TRUE(kAllowed.match(QString::fromStdString(line)).hasMatch()) << line;
  }
  EXPECT_EQ(eml.find("\r\nBcc:"), std::string::npos);
  EXPECT_EQ(eml.find("\r\nX-Injected"), std::string::npos);
  EXPECT_EQ(eml.find("\r\nCc:"), std::string::npos);
  // The line breaks are removed, not replaced by spaces, so the words on either side run together
  // and the rest stays harmless text within the subject.
  EXPECT_EQ(decodedSubject(eml), "HelloBcc: victim@example.comInjected body");
  EXPECT_NE(eml.find("Content-Type: application/octet-stream\r\n"), std::string::npos);
}

TEST(MailMessageTest, BodiesSurviveQuotedPrintableWithShortLines) {
  struct Case {
    std::string body;
    std::string expected; ///< line breaks become CR LF
  };
  // In the fourth case 70 letters come before "É", whose escape "=C3=89" takes 6 characters: 76 in
  // all, with no room for the "=" of a soft break. The literal "=3D" must have its own "="
  // escaped, or it would decode to "=".
  const std::vector<Case> cases{
      {std::string(200, 'x'), std::string(200, 'x') + "\r\n"},
      {"a = b\tc  ", "a = b\tc  \r\n"}, // trailing blanks must be protected
      {"one\ntwo\rthree\r\nfour", "one\r\ntwo\r\nthree\r\nfour\r\n"},
      {std::string(70, 'e') + "Élan ドラゴン 🎲 =3D", std::string(70, 'e') + "Élan ドラゴン 🎲 =3D\r\n"},
      {"", "\r\n"},
  };
  for (const Case& c : cases) {
    const std::string eml = emlText({{"a@example.com"}, "s", c.body, {}}, kDate, kBoundary);
    EXPECT_EQ(bodyOf(eml), c.expected);
    for (const std::string& line : splitLines(eml))
      EXPECT_LE(line.size(), 76u) << line;
  }
}

TEST(MailMessageTest, SubjectsAreEncodedWhenNeeded) {
  // The 120 letters are plain ASCII but offer no space to fold at, so they too must be split to
  // keep within 76 characters a line.
  const std::vector<std::string> subjects{
      "QuorinDM - Import File Issue", "Zauber für Drachen 🐉 und Élan", std::string(120, 'S'),
      std::string(40, 'e') + std::string(30, '\xC3') + "", // invalid UTF-8 is carried as bytes
  };
  for (const std::string& subject : subjects) {
    const std::string eml = emlText({{"a@example.com"}, subject, "b", {}}, kDate, kBoundary);
    EXPECT_EQ(decodedSubject(eml), subject);
    for (const std::string& line : headerLines(eml))
      EXPECT_LE(line.size(), 76u) << line;
  }
}

TEST(MailMessageTest, AttachmentsAreBase64PartsOfAMultipartMessage) {
  // 300 bytes cover every byte value, zero included, and make 400 base64 characters, which need
  // several lines.
  std::string bytes;
  for (int value = 0; value < 300; ++value)
    bytes += static_cast<char>(value % 256);
  const MailMessage message{
      {"a@example.com", "b@example.com"},
      "Files",
      "See attached",
      {{bytes, "application/json", "Drachen Ärger.quorin"}, {"x", "text/plain", "../../a\"b.txt"}}};
  const std::string eml = emlText(message, kDate, kBoundary);
  EXPECT_NE(eml.find("To: a@example.com,\r\n b@example.com\r\n"), std::string::npos);
  EXPECT_NE(eml.find("Content-Type: multipart/mixed; boundary=\"=_velmora_test\"\r\n"), std::string::npos);
  // The closing delimiter is 20 characters long with its CR LF. The test stops here without it, as
  // the loop below ends the last part there.
  ASSERT_EQ(eml.substr(eml.size() - 20), "--=_velmora_test--\r\n");

  std::vector<std::string> parts;
  const std::string delimiter = "--=_velmora_test\r\n";
  for (std::size_t at = eml.find(delimiter); at != std::string::npos;) {
    // Searched without the CR LF so that the closing delimiter matches too; the search for the
    // next part includes it, so the closing delimiter ends the loop.
    const std::size_t next = eml.find("--=_velmora_test", at + delimiter.size());
    parts.push_back(eml.substr(at + delimiter.size(), next - at - delimiter.size()));
    at = eml.find(delimiter, next);
  }
  // Stops the test on a wrong count, because the parts are indexed below: the body first, then the
  // attachments in order.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(decodedQuotedPrintable(parts[0].substr(parts[0].find("\r\n\r\n") + 4)), "See attached\r\n");
  EXPECT_NE(parts[1].find("Content-Type: application/json\r\n"), std::string::npos);
  // The plain form has one underscore for each byte outside ASCII, so "Ä" becomes two; the
  // extended form keeps the real name as percent-encoded UTF-8.
  EXPECT_NE(parts[1].find("filename=\"Drachen __rger.quorin\"; "
                          "filename*=UTF-8''Drachen%20%C3%84rger.quorin"),
            std::string::npos);
  const std::string encoded = parts[1].substr(parts[1].find("\r\n\r\n") + 4);
  // The decoder skips characters outside the base64 alphabet, so the line breaks need not be
  // removed first.
  EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(encoded)).toStdString(), bytes);
  for (const std::string& line : splitLines(encoded))
    EXPECT_LE(line.size(), 76u);
  // A name is one path component; quotes cannot close the quoted form early.
  EXPECT_NE(parts[2].find("filename=\"....a_b.txt\""), std::string::npos) << parts[2];
}

} // namespace
} // namespace platform::services
