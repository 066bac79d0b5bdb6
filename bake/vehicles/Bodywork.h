#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/MeshData.h"

namespace vantoro {

/// A closed run of corners.
using Outline = std::vector<Vec3>;

/// One face, flat or nearly so.
struct Panel {
    Outline corners;
    /// A letter of the table in Bodywork.cpp. A capital sets that finish into a painted frame.
    char finish = 'p';
};

/// A closed surface whose panels all run the same way round, whichever that is.
struct Shell {
    std::vector<Panel> panels;

    /// Joins two outlines of equal length, with one finish for each side or one for all.
    void Join(const Outline& from, const Outline& to, const std::string& finishes);
    /// Closes the outline that the first Join started from, and the one that the last ended on.
    void CapEnds(Outline first, const Outline& last, const std::string& finishes);
};

/// Gathers shells into flat-shaded meshes, one for each material.
class Bodywork {
public:
    /// Throws for an unknown finish.
    void Add(Shell shell);
    /// Adds its mirror image as well, unless it sits on the centre line.
    void AddOnBothSides(Shell shell);

    const std::map<std::string, MeshData>& MeshesByMaterial() const { return meshes; }

private:
    void AddFramed(const Panel& panel, Vec3 normal);
    void AddPlain(const Panel& panel, Vec3 normal);

    std::map<std::string, MeshData> meshes;
};

}  // namespace vantoro
