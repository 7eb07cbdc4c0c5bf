/*
 * Builds the whole text of a mail message in memory. `emlText` writes the address, subject and
 * date fields, then either a single text part or a multipart body with the text first and one part
 * for each attachment. Text goes out as quoted-printable and attachments as base64, both in lines
 * of limited length ending in CRLF. Date and boundary come from the caller, so the result depends
 * on the arguments alone.
 */
#include "platform/services/mail_message.h"

#include <algorithm>
#include <iterator>

#include <QByteArray>
#include <QLocale>
#include <QRegularExpression>

#include "platform/foundation/file_paths.h"

namespace platform::services {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kLineLength = 76; // RFC 2045 limit for encoded lines

// Values from outside pass through here before they enter a header: a line break left in a subject
// or address would end the field and let the rest be read as a new one.
std::string withoutLineBreaks(std::string_view text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
               [](char c) { return c != '\r' && c != '\n'; });
  return kept;
}

// Control characters, tabs and bytes from 0x7f up fail; empty text passes.
bool isPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

// Splits `text` into chunks of at most `maximum` bytes without cutting a UTF-8 sequence.
std::vector<std::string_view> utf8Chunks(std::string_view text, std::size_t maximum) {
  std::vector<std::string_view> chunks;
  while (!text.empty()) {
    // `maximum` must be at least 1, or nothing would ever be taken off `text`.
    std::size_t end = std::min(maximum, text.size());
    // `text[end]` would open the next chunk, so `end` moves back while that byte continues a
    // character: with a maximum of 39 and "é" on bytes 38 and 39, the chunk ends at 38. Stopping
    // at 1 keeps the loop going forward even when the bytes are not valid UTF-8.
    while (end < text.size() && end > 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      --end;
    chunks.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return chunks;
}

std::string base64(std::string_view bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

// "Subject: …": plain when short printable ASCII, else encoded words folded onto new lines.
std::string subjectField(std::string_view subject) {
  const std::string clean = withoutLineBreaks(subject);
  constexpr std::string_view kName = "Subject: ";
  // The name takes 9 of the 78 characters, so a plain subject may have up to 69.
  if (isPlainAscii(clean) && kName.size() + clean.size() <= 78) return std::string(kName) + clean;
  std::string field(kName);
  bool first = true;
  // 39 bytes give 52 base64 characters, so even the first line, after "Subject: ", stays within
  // the 76 characters that lines with encoded words may have.
  for (std::string_view chunk : utf8Chunks(clean, 39)) {
    // A line break followed by a space continues the field, and readers drop that gap between two
    // encoded words. Each word is decoded by itself, which is why chunks hold whole characters.
    // The longest first line has 9 + 10 + 52 + 2 = 73 characters.
    if (!first) field += std::string(kCrLf) + " ";
    field += "=?UTF-8?B?" + base64(chunk) + "?=";
    first = false;
  }
  return field;
}

std::string recipientsField(const std::vector<std::string>& recipients) {
  std::string field = "To: ";
  for (std::size_t index = 0; index < recipients.size(); ++index) {
    // Each further recipient goes on a continuation line of its own, so a long list does not make
    // a long line.
    if (index > 0) field += "," + std::string(kCrLf) + " ";
    field += withoutLineBreaks(recipients[index]);
  }
  return field;
}

std::string dateField(const QDateTime& date) {
  const QDateTime utc = date.toUTC();
  // The C locale gives English day and month names whatever the user's language; the fixed "+0000"
  // is right only because the time was turned into UTC first.
  return "Date: " + QLocale::c().toString(utc, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toStdString() +
         " +0000";
}

std::string hexByte(unsigned char byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  // High half first: "=" is 0x3D and becomes "=3D".
  return {'=', kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

// One line of text, without its line break, as quoted-printable lines joined by soft breaks.
std::string quotedPrintableLine(std::string_view line) {
  std::string encoded;
  std::size_t column = 0;
  for (std::size_t index = 0; index < line.size(); ++index) {
    const auto byte = static_cast<unsigned char>(line[index]);
    const bool atLineEnd = index + 1 == line.size();
    // "=" is encoded since it starts each escape. A blank at the end of a line is encoded too,
    // because mail programs may strip it there.
    const bool literal =
        (byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !atLineEnd);
    const std::string chunk = literal ? std::string(1, static_cast<char>(byte)) : hexByte(byte);
    // Leave room for the "=" of a soft break unless this chunk ends the line.
    const std::size_t room = atLineEnd ? kLineLength : kLineLength - 1;
    // A chunk has one or three characters and is never split. At column 73 an escape that ends the
    // line reaches 76 and fits; in mid-line it would pass 75, so it goes after a soft break.
    if (column + chunk.size() > room) {
      encoded += "=" + std::string(kCrLf);
      column = 0;
    }
    encoded += chunk;
    column += chunk.size();
  }
  return encoded;
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  // Going one step past the last byte treats the end of the text as a line end: "a\nb" gives "a"
  // and "b", "a\n" gives "a" and "", and empty text gives one empty line.
  for (std::size_t index = 0; index <= text.size(); ++index) {
    if (index < text.size() && text[index] != '\r' && text[index] != '\n') continue;
    result.push_back(text.substr(start, index - start));
    // CRLF counts as one break; without this skip it would add an empty line. A lone CR or LF is a
    // break as well.
    if (index + 1 < text.size() && text[index] == '\r' && text[index + 1] == '\n') ++index;
    start = index + 1;
  }
  return result;
}

std::string quotedPrintable(std::string_view text) {
  std::string encoded;
  // The last line gets its CRLF even if the text had none, so a delimiter appended after it starts
  // on a new line.
  for (std::string_view line : lines(text))
    encoded += quotedPrintableLine(line) + std::string(kCrLf);
  return encoded;
}

std::string wrappedBase64(std::string_view bytes) {
  const std::string encoded = base64(bytes);
  std::string wrapped;
  // 100 bytes become 136 characters, in lines of 76 and 60. Empty data gives no line at all.
  for (std::size_t start = 0; start < encoded.size(); start += kLineLength) {
    wrapped += encoded.substr(start, kLineLength) + std::string(kCrLf);
  }
  return wrapped;
}

std::string textPartHeaders() {
  return "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n";
}

std::string mimeTypeOf(const MailAttachment& attachment) {
  // Allows one slash with a name on either side and nothing more: an empty type, or one with
  // parameters such as "text/html; charset=utf-8", falls back to the general type.
  static const QRegularExpression kMimeType(QStringLiteral("^[A-Za-z0-9!#$&^_.+-]+/[A-Za-z0-9!#$&^_.+-]+$"));
  const std::string type = withoutLineBreaks(attachment.mimeType);
  return kMimeType.match(QString::fromStdString(type)).hasMatch() ? type : "application/octet-stream";
}

// The name as one path component; the ASCII form for old readers keeps only what needs no quoting,
// the RFC 2231 form carries the whole name.
std::string dispositionOf(const MailAttachment& attachment) {
  const std::string name =
      foundation::safeFileName(withoutLineBreaks(attachment.fileName)).value_or("attachment");
  std::string ascii;
  // Works byte by byte, so "é" turns into two underscores. Quotes and backslashes are replaced as
  // they would break the quoted value.
  for (unsigned char c : name)
    ascii += (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') ? static_cast<char>(c) : '_';
  // "é.txt" becomes "%C3%A9.txt".
  const std::string encoded =
      QByteArray::fromStdString(name).toPercentEncoding().toStdString(); // unreserved characters stay
  return "attachment; filename=\"" + ascii + "\"; filename*=UTF-8''" + encoded;
}

std::string attachmentPart(const MailAttachment& attachment) {
  // The empty line made by the double CRLF separates the part's headers from its data.
  return "Content-Type: " + mimeTypeOf(attachment) + "\r\nContent-Disposition: " + dispositionOf(attachment) +
         "\r\nContent-Transfer-Encoding: base64\r\n\r\n" + wrappedBase64(attachment.data);
}

} // namespace

std::string emlText(const MailMessage& message, const QDateTime& date, std::string_view boundary) {
  std::string text = recipientsField(message.recipients) + std::string(kCrLf);
  text += subjectField(message.subject) + std::string(kCrLf);
  text += dateField(date) + std::string(kCrLf);
  text += "MIME-Version: 1.0\r\n";
  text += "X-Unsent: 1\r\n"; // opened as a draft to send, not as a received message
  // Without attachments the text's own headers join the message's, the empty line follows, and
  // `boundary` is not used.
  if (message.attachments.empty())
    return text + textPartHeaders() + std::string(kCrLf) + quotedPrintable(message.body);

  // The header names the boundary bare; in the body it is led by "--", and the last one also ends
  // in "--" to close the message. It must not begin a line in any part, or readers would split the
  // part there.
  const std::string delimiter = "--" + std::string(boundary);
  text += "Content-Type: multipart/mixed; boundary=\"" + std::string(boundary) + "\"\r\n\r\n";
  text +=
      delimiter + std::string(kCrLf) + textPartHeaders() + std::string(kCrLf) + quotedPrintable(message.body);
  for (const MailAttachment& attachment : message.attachments) {
    text += delimiter + std::string(kCrLf) + attachmentPart(attachment);
  }
  return text + delimiter + "--" + std::string(kCrLf);
}

} // namespace platform::services
