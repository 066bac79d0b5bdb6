/*
 * Writes the object's forward vector into the material on each update, with w 0 as for a
 * direction.
 */
#include "presentation/utility/ProjectorDirectionScript.h"

#include "engine/render/resources/Material.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void ProjectorDirectionScript::OnUpdate(float) {
    static const Property kDirection = "_ProjectorDir";
    material->SetVector(kDirection, WithW(GetTransform().Forward(), 0));
}

}  // namespace vantoro
