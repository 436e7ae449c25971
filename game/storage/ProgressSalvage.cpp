#include "game/storage/ProgressSalvage.h"

#include <string>

#include "game/storage/ProgressJson.h"

namespace nb {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::size_t SkipSpace(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    return pos;
}

// The position just past the string that starts at pos (a '"'), or text.size() when the
// text ends inside it.
std::size_t SkipString(std::string_view text, std::size_t pos) {
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] == '\\')
            ++pos;
        else if (text[pos] == '"')
            return pos + 1;
    }
    return text.size();
}

// The position just past the '[' that opens the "Items" array, or npos.
std::size_t FindItems(std::string_view text) {
    constexpr std::string_view kKey = "\"Items\"";
    for (std::size_t at = text.find(kKey); at != std::string_view::npos;
         at = text.find(kKey, at + 1)) {
        std::size_t pos = SkipSpace(text, at + kKey.size());
        if (pos >= text.size() || text[pos] != ':') continue;
        pos = SkipSpace(text, pos + 1);
        if (pos < text.size() && text[pos] == '[') return pos + 1;
    }
    return std::string_view::npos;
}

// The next '{', ']' or '}' at or after pos outside strings, or text.size().
std::size_t NextStructural(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '"')
            pos = SkipString(text, pos);
        else if (c == '{' || c == '}' || c == ']')
            return pos;
        else
            ++pos;
    }
    return text.size();
}

}  // namespace

SalvagedProgress SalvageProgress(std::string_view text) {
    SalvagedProgress out;
    std::size_t pos = FindItems(text);
    if (pos == std::string_view::npos) return out;
    while (true) {
        // Between records: separators, or stray text that is no record.
        const std::size_t start = NextStructural(text, pos);
        for (std::size_t i = pos; i < start; ++i) {
            if (!IsSpace(text[i]) && text[i] != ',') {
                ++out.dropped;
                break;
            }
        }
        if (start >= text.size() || text[start] == ']') break;  // the end of the list
        if (text[start] == '}') {                               // a stray closing brace
            pos = start + 1;
            continue;
        }
        // A record: up to the next brace outside strings. A ']' on the way closes its
        // ShapesID; a '{' is the next record, so this one was cut off.
        std::size_t end = NextStructural(text, start + 1);
        while (end < text.size() && text[end] == ']') end = NextStructural(text, end + 1);
        if (end >= text.size()) {
            ++out.dropped;  // cut off by the end of the text
            break;
        }
        if (text[end] == '{') {
            ++out.dropped;
            pos = end;
            continue;
        }
        const std::string wrapped =
            "{\"Items\":[" + std::string(text.substr(start, end + 1 - start)) + "]}";
        JsonRead one = ProgressJson::FromJson(wrapped);
        if (one.ok() && one->size() == 1)
            out.records.push_back(std::move(one->front()));
        else
            ++out.dropped;
        pos = end + 1;
    }
    return out;
}

}  // namespace nb
