#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro {

/// A place in a JSON document (comments allowed). Whatever is missing, of the wrong type or not finite
/// throws FatalError naming the file and the field.
///
/// As<T> reads bool, int, float, std::string, std::vector of any of these, and:
///   Vec2, Vec3, Vec4   [x, y, ...]
///   Color              "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a]
///   Curve              a number; [[time, value], ...] joined smoothly; {"linear": [[time, value], ...]};
///                      or [[time, value, inTangent, outTangent], ...]
///   Gradient           [[time, colour], ...]
class Data {
public:
    /// From an asset.
    static Data Load(const std::string& name);
    /// `source` names the text in errors.
    static Data Parse(std::string_view text, std::string source);

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    /// A list's elements.
    std::vector<Data> Items() const;
    /// An object's members, in the file's order.
    std::vector<std::pair<std::string, Data>> Members() const;

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    template <class T>
    T As() const {
        T value{};
        Into(value);
        return value;
    }
    /// A field that may be left out.
    template <class T>
    T Or(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].template As<T>() : fallback;
    }
    /// Overwrites `value` when the field is there: how data overrides a default.
    template <class T>
    void Read(std::string_view key, T& value) const {
        if (Has(key)) (*this)[key].Into(value);
    }

    /// Refuses the document because of this field.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    Data(std::shared_ptr<const Document> document, const void* node, std::string path);

    void Into(bool& value) const;
    void Into(int& value) const;
    void Into(float& value) const;
    void Into(std::string& value) const;
    void Into(struct Vec2& value) const;
    void Into(struct Vec3& value) const;
    void Into(struct Vec4& value) const;
    void Into(struct Color& value) const;
    void Into(struct Curve& value) const;
    void Into(struct Gradient& value) const;
    template <class T>
    void Into(std::vector<T>& values) const {
        values.clear();
        for (const Data& item : Items()) values.push_back(item.As<T>());
    }

    std::shared_ptr<const Document> document;
    const void* node;  // The JSON library's value, kept out of this header for the sake of build times.
    std::string path;
};

}  // namespace vantoro
