#pragma once

#include <memory>

namespace vantoro {

class Material;
class Mesh;

/// The unit sphere on which a sky material is drawn, and the stars on it.
class SkyDome {
public:
    SkyDome();

    void Draw(const Material& sky);
    /// As points, each with four random numbers from 0 to 1 in its uv0.
    void DrawStars(const Material& sky);

private:
    std::shared_ptr<Mesh> dome, stars;
};

}  // namespace vantoro
