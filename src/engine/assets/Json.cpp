/*
 * Parses JSON text into one shared tree and hands out light nodes that point into it.
 * `JsonDocument` parses and keeps the tree, `Root` gives the first node, and indexing a node gives
 * a child that carries its own path for messages. The typed readers check the kind of value and,
 * on a mismatch, go through `Fail` to `DataErrors`, then return the fallback, so reading goes on
 * and several mistakes can be reported in one run. The error count is global to the program and
 * takes no lock.
 */
#include "engine/assets/Json.hpp"

#include <set>

#include <nlohmann/json.hpp>
#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"

namespace Engine {

namespace Detail {
// Owned jointly by the document and its nodes. `value` must not change after parsing, since nodes
// hold raw pointers into it.
struct JsonShared {
    std::string name;
    nlohmann::json value;
};
}  // namespace Detail

namespace {

using json = nlohmann::json;

int errorCount = 0;

// Nodes store a `const void*` so that the header need not include the JSON library; this is the
// one place that casts it back.
const json* Value(const void* value) { return static_cast<const json*>(value); }

// The standard sRGB curve: linear near black, a power above it. An input of 0.5 gives about 0.214.
float SrgbToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

std::optional<Color> ParseHex(std::string_view text) {
    // Seven characters are "#rrggbb", nine add alpha.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    Color color(1.0f);
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        // Two hex digits make one channel: "80" gives 8 * 16 + 0 = 128, then 128 / 255, about
        // 0.502. Alpha is coverage, not light, so the fourth channel skips the sRGB curve; without
        // one it stays 1.
        unsigned value = 0;
        for (char c : text.substr(1 + i * 2, 2)) {
            value *= 16;
            if (c >= '0' && c <= '9')
                value += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value += static_cast<unsigned>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        const float channel = static_cast<float>(value) / 255.0f;
        color[static_cast<int>(i)] = i < 3 ? SrgbToLinear(channel) : channel;
    }
    return color;
}

}  // namespace

bool JsonNode::Exists() const { return value_ != nullptr; }
bool JsonNode::IsNull() const { return value_ && Value(value_)->is_null(); }
bool JsonNode::IsObject() const { return value_ && Value(value_)->is_object(); }
bool JsonNode::IsArray() const { return value_ && Value(value_)->is_array(); }
bool JsonNode::IsNumber() const { return value_ && Value(value_)->is_number(); }
bool JsonNode::IsString() const { return value_ && Value(value_)->is_string(); }

// Never fails: a missing key, or a node that is no object, gives a child without a value but with
// its full path. Lookups can thus be chained, and the error appears only when a value is read,
// naming for example "players[2].name".
JsonNode JsonNode::operator[](std::string_view key) const {
    JsonNode child;
    child.shared_ = shared_;
    child.path_ = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    if (IsObject()) {
        auto found = Value(value_)->find(key);
        if (found != Value(value_)->end()) child.value_ = &*found;
    }
    return child;
}

JsonNode JsonNode::operator[](size_t index) const {
    JsonNode child;
    child.shared_ = shared_;
    child.path_ = path_ + "[" + std::to_string(index) + "]";
    if (IsArray() && index < Value(value_)->size()) child.value_ = &(*Value(value_))[index];
    return child;
}

// A key whose value is null counts as present, because only the pointer is tested.
bool JsonNode::Has(std::string_view key) const { return (*this)[key].Exists(); }

// An absent node is reported as well, so test `Has` first when the list is optional.
std::vector<JsonNode> JsonNode::Items() const {
    std::vector<JsonNode> items;
    if (!IsArray()) {
        Fail("expected a list");
        return items;
    }
    for (size_t i = 0; i < Value(value_)->size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    // Unlike `Items`, a value that is no object gives an empty list without an error.
    if (!IsObject()) return keys;
    for (const auto& item : Value(value_)->items()) keys.push_back(item.key());
    return keys;
}

size_t JsonNode::Size() const { return value_ && (IsArray() || IsObject()) ? Value(value_)->size() : 0; }

double JsonNode::Double(double fallback) const {
    if (!IsNumber()) {
        Fail(Exists() ? "expected a number" : "missing (a number)");
        return fallback;
    }
    return Value(value_)->get<double>();
}

float JsonNode::Float(float fallback) const { return static_cast<float>(Double(fallback)); }

// The number must be written as an integer: 3 is accepted, 3.0 is refused.
int JsonNode::Int(int fallback) const {
    if (!value_ || !Value(value_)->is_number_integer()) {
        Fail(Exists() ? "expected a whole number" : "missing (a whole number)");
        return fallback;
    }
    return Value(value_)->get<int>();
}

bool JsonNode::Bool(bool fallback) const {
    if (!value_ || !Value(value_)->is_boolean()) {
        Fail(Exists() ? "expected true or false" : "missing (true or false)");
        return fallback;
    }
    return Value(value_)->get<bool>();
}

std::string JsonNode::String(std::string fallback) const {
    if (!IsString()) {
        Fail(Exists() ? "expected a text" : "missing (a text)");
        return fallback;
    }
    return Value(value_)->get<std::string>();
}

Vector2 JsonNode::Vec2(Vector2 fallback) const {
    // The length must match exactly. After that each item reports for itself: a text in second
    // place fails at "[1]" and reads as 0, not as the caller's fallback.
    if (!IsArray() || Size() != 2) {
        Fail("expected [x, y]");
        return fallback;
    }
    return {(*this)[0].Float(), (*this)[1].Float()};
}

Vector3 JsonNode::Vec3(Vector3 fallback) const {
    if (!IsArray() || Size() != 3) {
        Fail("expected [x, y, z]");
        return fallback;
    }
    return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

Color JsonNode::Colour(Color fallback) const {
    if (IsString()) {
        // Malformed hex text falls through to the error at the end.
        if (auto color = ParseHex(Value(value_)->get<std::string>())) return *color;
    } else if (IsArray() && (Size() == 3 || Size() == 4)) {
        Color color(1.0f);
        // Numbers are taken as they are, already linear; with three of them alpha keeps its 1.
        for (size_t i = 0; i < Size(); ++i) color[static_cast<int>(i)] = (*this)[i].Float();
        return color;
    }
    Fail("expected a colour: [r, g, b, a] or \"#rrggbb\"");
    return fallback;
}

// Only absence is silent. A key that is present with the wrong type, null included, still reports
// an error through the plain reader.
float JsonNode::Float(std::string_view key, float fallback) const {
    JsonNode child = (*this)[key];
    return child.Exists() ? child.Float(fallback) : fallback;
}

int JsonNode::Int(std::string_view key, int fallback) const {
    JsonNode child = (*this)[key];
    return child.Exists() ? child.Int(fallback) : fallback;
}

bool JsonNode::Bool(std::string_view key, bool fallback) const {
    JsonNode child = (*this)[key];
    return child.Exists() ? child.Bool(fallback) : fallback;
}

std::string JsonNode::String(std::string_view key, std::string fallback) const {
    JsonNode child = (*this)[key];
    return child.Exists() ? child.String(std::move(fallback)) : fallback;
}

std::string JsonNode::Where() const {
    // A node that came from no document has no file name and shows "?".
    const std::string file = shared_ ? shared_->name : std::string("?");
    return path_.empty() ? file : file + ": " + path_;
}

void JsonNode::Fail(std::string_view message) const { DataErrors::Add(Where(), message); }

std::optional<JsonDocument> JsonDocument::Load(std::string_view resourcePath) {
    // Does not go through the asset cache: each call reads and parses the file again.
    auto file = Assets::ReadFile(std::string(resourcePath) + ".json");
    if (!file) {
        DataErrors::Add(std::string(resourcePath) + ".json", "file not found");
        return std::nullopt;
    }
    return Parse(*file);
}

std::optional<JsonDocument> JsonDocument::Parse(const AssetFile& file) {
    return Parse(file.Text(), file.resourcePath + ".json");
}

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string name) {
    auto shared = std::make_shared<Detail::JsonShared>();
    shared->name = std::move(name);
    try {
        // Filled in before the pointer becomes one to const, the last moment the tree may be
        // written.
        shared->value = json::parse(text);
    } catch (const json::parse_error& error) {
        DataErrors::Add(shared->name, fmt::format("not valid JSON (byte {})", error.byte));
        return std::nullopt;
    }
    JsonDocument document;
    document.shared_ = std::move(shared);
    return document;
}

JsonNode JsonDocument::Root() const {
    JsonNode root;
    root.shared_ = shared_;
    // The node shares ownership of the tree, so it stays valid after the document is gone.
    root.value_ = &shared_->value;
    return root;
}

const std::string& JsonDocument::Name() const { return shared_->name; }

int DataErrors::Count() { return errorCount; }

void DataErrors::Add(std::string_view where, std::string_view message) {
    // Each call counts, even when its line was logged before: the same error twice adds 2 and
    // writes one line. `Reset` clears the count but not the set of reported lines.
    ++errorCount;
    // Several holders asking for the same broken file give one line, not one each.
    static std::set<std::string, std::less<>> reported;
    std::string line = fmt::format("{}: {}", where, message);
    if (reported.insert(line).second) Log::Error("{}", line);
}

void DataErrors::Count(int errors) { errorCount += errors; }

void DataErrors::Reset() { errorCount = 0; }

}  // namespace Engine
