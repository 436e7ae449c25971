#pragma once
// A mailto: link with a subject and a body, each percent-escaped so that spaces, "&", "?",
// "#", "%" and non-ASCII bytes reach the mail program as typed.

#include <string>
#include <string_view>

namespace nb {

// Percent-escapes every byte outside the unreserved set (letters, digits, "-._~").
std::string EscapeForLink(std::string_view text);

// "mailto:<address>?subject=<subject>&body=<body>", subject and body escaped.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace nb
