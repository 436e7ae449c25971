/*
 * Builds mail links by copying unreserved bytes and writing the others as a percent sign and two
 * hex digits.
 */
#include "game/settings/MailLink.h"

namespace nb {

std::string EscapeForLink(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Plain char may be signed; without this, a byte above 127 could give a negative index
        // into kHex. The UTF-8 bytes C3 A9 become "%C3%A9".
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
                                (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' ||
                                b == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    // The address goes in unescaped, so it must already suit a link.
    return "mailto:" + std::string(address) + "?subject=" + EscapeForLink(subject) +
           "&body=" + EscapeForLink(body);
}

}  // namespace nb
