#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantoro {

class Material;
class Mesh;
class RenderTexture;
class Shader;

/// What the renderer shares out by name or from a pool. It is emptied when the engine ends.
struct Shared {
    template <class T>
    using ByName = std::map<std::string, std::shared_ptr<T>>;

    static Shared& Get() {
        static Shared shared;
        return shared;
    }

    /// The entry of that name, which `make` supplies the first time.
    template <class T, class Make>
    static std::shared_ptr<T> Once(ByName<T>& loaded, const std::string& name, Make make) {
        if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
        std::shared_ptr<T> made = make();
        return loaded[name] = made;
    }

    struct Pooled {
        std::shared_ptr<RenderTexture> texture;
        int idleFrames = 0;
    };

    ByName<Shader> shaders;
    ByName<Material> materials;
    ByName<Mesh> meshes;
    std::vector<std::weak_ptr<Material>> everyMaterial;
    std::vector<std::weak_ptr<Mesh>> meshesToSend;
    std::vector<Pooled> temporaries;
};

}  // namespace vantoro
