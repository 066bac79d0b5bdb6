/*
 * Parses a JSON text into one shared document and hands out handles on it, each a node and the
 * path that led there. Indexing, Items and Members make child handles that share ownership of the
 * document, so a child outlives the handle it came from. As and Read end in the Into overloads,
 * which check a value's type before they convert it. A mismatch goes to Fail, which puts the
 * source and the path before the problem.
 */
#include "engine/assets/Data.h"

#include <fmt/core.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepest = 64;

// The cast holds because Parse, operator[] and Items set a node only to a Json inside the
// document's tree.
const Json& ValueOf(const void* node) { return *static_cast<const Json*>(node); }

// Checks the length first; each element is then checked on its own, so a wrong one is reported
// under its index.
std::vector<float> Numbers(const Data& data, std::size_t count) {
    if (!data.IsList() || data.Items().size() != count) data.Fail(fmt::format("expected {} numbers", count));
    return data.As<std::vector<float>>();
}

// Equal times are refused as well: 0, 1, 1 fails at the third key.
template <class Key>
void RequireRisingTimes(const Data& data, const std::vector<Key>& keys) {
    if (keys.empty()) data.Fail("expected at least one key");
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time <= keys[i - 1].time) data.Fail("the keys' times must rise");
}

}  // namespace

struct Data::Document {
    std::string source;
    Json root;
};

Data::Data(std::shared_ptr<const Document> document, const void* node, std::string path)
    : document(std::move(document)), node(node), path(std::move(path)) {}

Data Data::Load(const std::string& name) { return Parse(Assets::Read(name), name); }

Data Data::Parse(std::string_view text, std::string source) {
    // The parser would stop there, and quietly drop the rest of a damaged file.
    if (text.find('\0') != text.npos) throw FatalError(source + ": holds a zero byte");

    // The latest key names the place of a mistake that the parser finds, such as a number too large.
    std::string lastKey;
    const auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // FatalError is not one of the library's exceptions, so it passes the catch below with its
        // message unchanged.
        if (depth > kDeepest) throw FatalError(source + ": nested too deeply");
        if (event == Json::parse_event_t::key) lastKey = parsed.get<std::string>();
        // True tells the parser to keep the value.
        return true;
    };
    try {
        const auto document =
            std::make_shared<Document>(Document{source, Json::parse(text, watch, true, true)});
        // The root lives on the heap inside the shared document, so this pointer stays good
        // however often handles are copied.
        return {document, &document->root, ""};
    } catch (const Json::exception& error) {
        // The library's messages open with a bracketed tag, such as
        // "[json.exception.parse_error.101] ", which is cut off below.
        const std::string_view message = error.what();
        const std::string place = lastKey.empty() ? "" : fmt::format("at or after {}: ", lastKey);
        throw FatalError(fmt::format("{}: {}{}", source, place, message.substr(message.find("] ") + 2)));
    }
}

void Data::Fail(std::string_view problem) const {
    throw FatalError(fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", problem));
}

bool Data::IsNumber() const { return ValueOf(node).is_number(); }
bool Data::IsText() const { return ValueOf(node).is_string(); }
bool Data::IsList() const { return ValueOf(node).is_array(); }
bool Data::IsObject() const { return ValueOf(node).is_object(); }

// A field set to null counts as present, so Or and Read then fail on its type instead of keeping
// the default.
bool Data::Has(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    return ValueOf(node).contains(std::string(key));
}

Data Data::operator[](std::string_view key) const {
    const bool found = Has(key);
    // For a missing key the parent's node stands in, just so that the new handle can carry the
    // full path: under "boss", a missing "speed" is reported as "boss.speed: missing".
    Data member(document, found ? &ValueOf(node).at(std::string(key)) : node,
                fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
    if (!found) member.Fail("missing");
    return member;
}

std::vector<Data> Data::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<Data> items;
    for (const Json& item : ValueOf(node))
        items.push_back({document, &item, fmt::format("{}[{}]", path, items.size())});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Data>> members;
    // Goes through operator[] so that each member gets its path. That searches by key again, and
    // an ordered object is searched one member after another, so the cost grows with the square of
    // the count.
    for (const auto& member : ValueOf(node).items())
        members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

void Data::Into(bool& value) const {
    if (!ValueOf(node).is_boolean()) Fail("expected true or false");
    value = ValueOf(node).get<bool>();
}

void Data::Into(int& value) const {
    // Compares as a double, before a large value could wrap in an int: 3000000000 is refused. So
    // are -2147483648, whose magnitude is one past INT_MAX, and 2.0, which JSON holds as a float.
    if (!ValueOf(node).is_number_integer() || std::abs(ValueOf(node).get<double>()) > INT_MAX)
        Fail("expected a whole number");
    value = ValueOf(node).get<int>();
}

void Data::Into(float& value) const {
    // Tests the value after narrowing: 1e39 is finite as a double but not as a float.
    if (!IsNumber() || !std::isfinite(ValueOf(node).get<float>())) Fail("expected a finite number");
    value = ValueOf(node).get<float>();
}

void Data::Into(std::string& value) const {
    if (!IsText()) Fail("expected a text");
    value = ValueOf(node).get<std::string>();
}

void Data::Into(Vec2& value) const {
    const auto numbers = Numbers(*this, 2);
    value = {numbers[0], numbers[1]};
}

void Data::Into(Vec3& value) const {
    const auto numbers = Numbers(*this, 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void Data::Into(Vec4& value) const {
    const auto numbers = Numbers(*this, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Data::Into(Color& value) const {
    if (IsText()) {
        const auto parsed = Color::Parse(As<std::string>());
        if (!parsed) Fail("expected a colour such as #RRGGBB");
        value = *parsed;
        return;
    }
    // Three channels get 1 as their fourth; any other length goes to Vec4, which refuses all but
    // four.
    const Vec4 channels = Items().size() == 3 ? WithW(As<Vec3>(), 1) : As<Vec4>();
    value = {channels.x, channels.y, channels.z, channels.w};
}

void Data::Into(Curve& value) const {
    if (IsNumber()) {
        value = Curve::Constant(As<float>());
    } else if (IsObject()) {
        // An object must have "linear", or the lookup fails with "missing".
        value = Curve::Linear((*this)["linear"].As<std::vector<Vec2>>());
    } else if (const auto keys = Items(); keys.empty() || keys[0].Items().size() == 2) {
        // The first key alone picks the form, so [[0, 1], [1, 2, 0, 0]] is read as pairs and fails
        // at its second key. An empty list also comes here, since it has no first key to look at.
        value = Curve::Smooth(As<std::vector<Vec2>>());
    } else {
        value.keys.clear();
        for (const Vec4& key : As<std::vector<Vec4>>()) value.keys.push_back({key.x, key.y, key.z, key.w});
    }
    RequireRisingTimes(*this, value.keys);
}

void Data::Into(Gradient& value) const {
    value.keys.clear();
    for (const Data& key : Items()) {
        const auto pair = key.Items();
        // Fails on the key, not on the gradient, so that the error names the entry's index.
        if (pair.size() != 2) key.Fail("expected a time and a colour");
        value.keys.push_back({pair[0].As<float>(), pair[1].As<Color>()});
    }
    RequireRisingTimes(*this, value.keys);
}

}  // namespace vantoro
