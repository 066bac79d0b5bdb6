#pragma once

#include <memory>

namespace vantoro {

class Material;
class Mesh;

/// The unit sphere on which a sky material is drawn, and the stars on it.
class SkyDome {
public:
    SkyDome();

    /// Pass 0 above the horizon, and pass 1 below it.
    void Draw(const Material& sky);
    /// As points, each with four random numbers from 0 to 1 in its uv0.
    void DrawStars(const Material& sky);

private:
    std::shared_ptr<Mesh> above, below, stars;
};

}  // namespace vantoro
