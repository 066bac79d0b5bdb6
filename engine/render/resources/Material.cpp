/*
 * Reads materials from JSON, keeps one shared instance for each name and registers every material
 * made through Create, clones included. Load goes through the shared map to Read, which starts
 * from an empty material and applies the file's entries in a fixed order, so that later ones can
 * override earlier ones.
 */
#include "engine/render/resources/Material.h"

#include "engine/assets/Data.h"
#include "engine/render/gl/Shared.h"
#include "engine/render/resources/Shader.h"

namespace vantoro {
namespace {

void ReadValue(Material& material, const std::string& name, const Data& value) {
    if (value.IsNumber()) return material.SetFloat(name, value.As<float>());
    if (value.IsText()) return material.SetColor(name, value.As<Color>());
    // A list of four numbers is taken as it is. A shorter one is filled up with zeros and a last
    // 1: [2, 5] becomes (2, 5, 0, 1).
    auto numbers = value.As<std::vector<float>>();
    if (numbers.size() > 4) value.Fail("has more than four numbers");
    numbers.resize(3);
    material.SetVector(
        name, value.Items().size() == 4 ? value.As<Vec4>() : Vec4{numbers[0], numbers[1], numbers[2], 1});
}

void ReadBlend(Material& material, const Data& blend) {
    using enum BlendFactor;
    struct Way {
        std::string_view name;
        BlendFactor source, destination;
    };
    // Each way sets the factors, the depth writing, the queue and the render type together. With
    // "add", the source is weighted by its alpha and what lies behind is kept in full.
    for (const Way& way : {Way{"alpha", SourceAlpha, OneMinusSourceAlpha}, Way{"add", SourceAlpha, One},
                           Way{"premultiplied", One, OneMinusSourceAlpha}}) {
        if (way.name != blend.As<std::string>()) continue;
        material.SetInt("_BlendSrc", static_cast<int>(way.source));
        material.SetInt("_BlendDst", static_cast<int>(way.destination));
        material.SetInt("_ZWrite", 0);
        material.renderQueue = Material::kTransparentQueue;
        material.renderType = "Transparent";
        return;
    }
    blend.Fail("is not alpha, add or premultiplied");
}

// Keeps the ids of the properties that hold the values, not the values themselves, so these can
// change later.
Scatter ReadScatter(const Data& data) {
    const auto id = [&](std::string_view key) { return PropertyId(data[key].As<std::string>()); };
    return {id("point"), id("near"), id("far"), id("reach")};
}

std::shared_ptr<Material> Read(const std::string& name) {
    const Data data = Data::Load("materials/" + name + ".json");
    auto material = Material::Create(Shader::Load(data["shader"].As<std::string>()));
    material->name = name;
    if (data.Has("fallback")) {
        // Fallbacks must not form a ring: a material enters the shared map only after Read
        // returns, so a ring would be followed without end.
        const auto fallback = Material::Load(data["fallback"].As<std::string>());
        material->fallback = fallback;
        material->scatter = fallback->scatter;
    }
    // Replaces the scatter taken over from the fallback.
    if (data.Has("scatter")) material->scatter = ReadScatter(data["scatter"]);
    if (data.Has("blend")) ReadBlend(*material, data["blend"]);
    if (data.Or("twoSided", false)) material->SetInt("_Culling", static_cast<int>(Culling::Off));
    data.Read("rehearsed", material->rehearsed);
    // Comes after the blend, so that a file can choose another queue than the transparent one.
    data.Read("queue", material->renderQueue);
    for (const auto& keyword : data.Or("keywords", std::vector<std::string>{}))
        material->SetKeyword(keyword, true);
    if (data.Has("values"))
        for (const auto& [property, value] : data["values"].Members()) ReadValue(*material, property, value);
    return material;
}

}  // namespace

std::shared_ptr<Material> Material::Load(const std::string& name) {
    // If Read throws, nothing is stored, and the next Load tries again.
    return Shared::Once(Shared::Get().materials, name, [&] { return Read(name); });
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) {
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    auto& all = Shared::Get().everyMaterial;
    // The list holds weak pointers and does not keep materials alive. Dropping the dead ones here
    // stops it from growing with every short-lived clone.
    std::erase_if(all, [](const auto& known) { return known.expired(); });
    all.push_back(material);
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    // Create registers the copy; the assignment then brings over the rest, name and render state
    // included. The shader itself stays shared.
    auto copy = Create(shader);
    *copy = *this;
    return copy;
}

}  // namespace vantoro
