#pragma once

// A prepared mail message and its RFC 5322 form (an ".eml" file a mail program opens as a draft).
// Header fields lose their carriage returns and line feeds before they are written, so no text in
// a recipient, subject or attachment name can start a header of its own.

#include <string>
#include <string_view>
#include <vector>

#include <QDateTime>

namespace platform::services {

struct MailAttachment {
  std::string data;     ///< the bytes
  std::string mimeType; ///< "type/subtype"; anything else is sent as "application/octet-stream"
  std::string fileName;
};

struct MailMessage {
  std::vector<std::string> recipients;
  std::string subject;
  std::string body; ///< plain text; line breaks of any kind are written as CR LF
  std::vector<MailAttachment> attachments;
};

/// The message as RFC 5322 text with CR LF line ends, marked as an unsent draft and dated `date`.
/// Without attachments it is one text/plain part; with them a multipart/mixed message whose parts
/// are separated by `boundary` (which must not occur in the encoded parts: quoted-printable and
/// base64 never produce "=_", so a boundary that starts with it is safe). The body is
/// quoted-printable UTF-8, attachments base64, non-ASCII subjects RFC 2047 encoded words.
std::string emlText(const MailMessage& message, const QDateTime& date, std::string_view boundary);

} // namespace platform::services
