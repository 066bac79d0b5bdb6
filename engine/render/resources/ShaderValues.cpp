/*
 * Stores shader values and keywords in small tables of id and value, searched from the front.
 * Names become ids through PropertyId, which properties and keywords share. A lookup tries the
 * object's own table first and then its chain of fallbacks, so the nearest setting wins. That
 * chain must not lead back to itself, or a lookup would never end.
 */
#include "engine/render/resources/ShaderValues.h"

#include <map>

namespace vantoro {
namespace {

// The result points into the table and is const when the table is. Adding a new id to that table
// may move its entries and leave the pointer dangling.
template <class Table>
auto Find(Table& table, int id) -> decltype(&table[0].second) {
    for (auto& [key, value] : table)
        if (key == id) return &value;
    return nullptr;
}

// A known id is overwritten in place, so each id occurs once in a table and pointers to its value
// stay good.
template <class T>
void Put(std::vector<std::pair<int, T>>& table, int id, T value) {
    if (T* found = Find(table, id))
        *found = std::move(value);
    else
        table.emplace_back(id, std::move(value));
}

template <class Table>
void PutAll(Table& table, const Table& others) {
    for (const auto& [id, value] : others) Put(table, id, value);
}

}  // namespace

int PropertyId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    if (const auto found = ids.find(name); found != ids.end()) return found->second;
    // The size is taken before the insertion: the first name gets 0 + 1 = 1, the second 2.
    return ids.emplace(name, static_cast<int>(ids.size()) + 1).first->second;
}

void ShaderValues::SetVector(Property property, Vec4 value) { Put(vectors, property.id, value); }
void ShaderValues::SetMatrix(Property property, const Mat4& value) { Put(matrices, property.id, value); }
void ShaderValues::SetTexture(Property property, std::shared_ptr<Texture> value) {
    Put(textures, property.id, std::move(value));
}
void ShaderValues::SetKeyword(std::string_view keyword, bool on) { Put(keywords, PropertyId(keyword), on); }

const Vec4* ShaderValues::FindVector(Property property) const {
    const Vec4* own = Find(vectors, property.id);
    return own || !fallback ? own : fallback->FindVector(property);
}

const Mat4* ShaderValues::FindMatrix(Property property) const {
    const Mat4* own = Find(matrices, property.id);
    return own || !fallback ? own : fallback->FindMatrix(property);
}

// A null texture that was set here still ends the search, and so hides the fallback's.
Texture* ShaderValues::FindTexture(Property property) const {
    if (const auto* own = Find(textures, property.id)) return own->get();
    return fallback ? fallback->FindTexture(property) : nullptr;
}

// A keyword set to off here beats one that is on in the fallback.
bool ShaderValues::HasKeyword(int keywordId) const {
    if (const bool* own = Find(keywords, keywordId)) return *own;
    return fallback && fallback->HasKeyword(keywordId);
}

bool ShaderValues::HasKeyword(std::string_view keyword) const { return HasKeyword(PropertyId(keyword)); }

// Keywords do not count, and a texture set to null counts as absent.
bool ShaderValues::Has(Property property) const {
    return FindVector(property) || FindMatrix(property) || FindTexture(property);
}

Vec4 ShaderValues::GetVector(Property property) const {
    const Vec4* found = FindVector(property);
    return found ? *found : Vec4{};
}

Color ShaderValues::GetColor(Property property) const {
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

// The deepest fallback is copied first, so nearer values overwrite it: with 1 in the fallback and
// 2 in other, 2 remains. The fallback pointer itself is not taken over.
void ShaderValues::CopyPropertiesFrom(const ShaderValues& other) {
    if (other.fallback) CopyPropertiesFrom(*other.fallback);
    PutAll(vectors, other.vectors);
    PutAll(matrices, other.matrices);
    PutAll(textures, other.textures);
    PutAll(keywords, other.keywords);
}

ShaderValues& GlobalValues() {
    static ShaderValues values;
    return values;
}

}  // namespace vantoro
