/*
 * Converts progress records to and from JSON text. Reading parses the whole text, checks the root
 * object and its "Items" array, then hands each element to ReadItem, which fills a fresh record or
 * returns a reason. The first reason ends the read as a kDamaged error, so a caller gets all the
 * records or none. Both directions pass the region ids through FirstOfEach.
 */
#include "game/storage/ProgressJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_set>
#include <vector>

namespace nb {

namespace {

// ordered_json keeps members in insertion order, so the file lists them as the record does.
using Json = nlohmann::ordered_json;

// Nothing is rounded or converted: 3.0, "3" and true all give nullopt, as does a whole number
// outside the int32 range.
std::optional<std::int32_t> ToInt32(const Json& value) {
    // The parser keeps a number without a minus sign as unsigned, and is_number_integer is true
    // for those as well, so this test has to come first: 18446744073709551615 taken as int64 would
    // become -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    return std::nullopt;
}

// ids without their repeats, the first of each kept in its place: a region is filled once,
// so a repeat is a fault of whatever wrote it and would count the region twice.
std::vector<std::int32_t> FirstOfEach(const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> kept;
    kept.reserve(ids.size());
    std::unordered_set<std::int32_t> seen;
    // insert reports true only for an id not met before, so 12, 7, 12 becomes 12, 7.
    for (const std::int32_t id : ids)
        if (seen.insert(id).second) kept.push_back(id);
    return kept;
}

// Reads one item into out; the reason it cannot, or empty.
std::string ReadItem(const Json& item, ProgressRecord& out) {
    // Each reason starts with a verb because FromJson puts the item's index in front: "item 2 is
    // not an object".
    if (!item.is_object()) return "is not an object";
    for (const char* name : {"CategoryID", "ImageID"}) {
        const auto it = item.find(name);
        if (it == item.end()) return std::string("has no \"") + name + "\"";
        const auto value = ToInt32(*it);
        if (!value) return std::string("has a \"") + name + "\" that is not an int32";
        (std::string_view(name) == "CategoryID" ? out.categoryID : out.imageID) = *value;
    }
    const auto shapes = item.find("ShapesID");
    if (shapes == item.end()) return "has no \"ShapesID\"";
    if (!shapes->is_array()) return "has a \"ShapesID\" that is not an array";
    out.shapesID.reserve(shapes->size());
    for (const Json& id : *shapes) {
        const auto value = ToInt32(id);
        if (!value) return "has a \"ShapesID\" entry that is not an int32";
        out.shapesID.push_back(*value);
    }
    out.shapesID = FirstOfEach(out.shapesID);
    return {};
}

// Progress text that cannot be used as progress.
eng::Error Damaged(std::string why) {
    return eng::Error(eng::ErrorKind::kDamaged, std::move(why));
}

}  // namespace

JsonRead ProgressJson::FromJson(std::string_view json) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::parse_error& e) {
        return Damaged(std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object()) return Damaged("not a JSON object");
    const auto items = root.find("Items");
    if (items == root.end()) return Damaged("no \"Items\" member");
    if (!items->is_array()) return Damaged("\"Items\" is not an array");

    Wrapper<ProgressRecord> wrapper;
    wrapper.Items.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        ProgressRecord record;
        const std::string why = ReadItem((*items)[i], record);
        if (!why.empty()) return Damaged("item " + std::to_string(i) + " " + why);
        wrapper.Items.push_back(std::move(record));
    }
    // A member of a local is not moved implicitly on return; without std::move the whole array
    // would be copied.
    return std::move(wrapper.Items);
}

std::string ProgressJson::ToJson(const std::vector<ProgressRecord>& array, bool prettyPrint) {
    // Starting from an explicit array makes an empty input come out as "Items":[] and not as null,
    // which FromJson would refuse.
    Json items = Json::array();
    for (const ProgressRecord& record : array) {
        Json item = Json::object();
        item["CategoryID"] = record.categoryID;
        item["ImageID"] = record.imageID;
        item["ShapesID"] = FirstOfEach(record.shapesID);
        items.push_back(std::move(item));
    }
    Json root = Json::object();
    root["Items"] = std::move(items);
    return prettyPrint ? root.dump(4) : root.dump();
}

}  // namespace nb
