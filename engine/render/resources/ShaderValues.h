#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

namespace vantoro {

class Texture;

/// The number that stands for a shader property's name, the same for as long as the program runs. Never 0.
int PropertyId(std::string_view name);

/// A property, given by its id or, where speed does not matter, by its name.
struct Property {
    Property(int id) : id(id) {}
    Property(const char* name) : id(PropertyId(name)) {}
    Property(const std::string& name) : id(PropertyId(name)) {}
    int id;
};

/// Values for a shader's uniforms, and keywords for its #ifdefs. What was never set reads as zero.
/// Only the first setting of a property or keyword allocates.
class ShaderValues {
public:
    void SetFloat(Property property, float value) { SetVector(property, {value}); }
    void SetInt(Property property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetColor(Property property, Color value) { SetVector(property, value.ToVec4()); }
    void SetVector(Property property, Vec4 value);
    void SetMatrix(Property property, const Mat4& value);
    void SetTexture(Property property, std::shared_ptr<Texture> value);

    bool Has(Property property) const;
    float GetFloat(Property property) const { return GetVector(property).x; }
    Color GetColor(Property property) const;
    Vec4 GetVector(Property property) const;
    /// These are null when the property was never set.
    const Vec4* FindVector(Property property) const;
    const Mat4* FindMatrix(Property property) const;
    Texture* FindTexture(Property property) const;

    void SetKeyword(std::string_view keyword, bool on);
    bool HasKeyword(std::string_view keyword) const;
    bool HasKeyword(int keywordId) const;

    /// Is asked for whatever this one was never given.
    std::shared_ptr<const ShaderValues> fallback;

    /// Takes every value and keyword of `other`. Those that only this one has stay.
    void CopyPropertiesFrom(const ShaderValues& other);

private:
    template <class T>
    using Table = std::vector<std::pair<int, T>>;

    Table<Vec4> vectors;
    Table<Mat4> matrices;
    Table<std::shared_ptr<Texture>> textures;
    Table<bool> keywords;
};

/// What every shader gets where its material has no value of its own.
ShaderValues& GlobalValues();

}  // namespace vantoro
