// A soft patch under the vehicle, which spreads and fades as it rises. On the dark roads of the outline
// styles a shadow would not show, so there it takes the lines' colour and becomes a glow.
#pragma keywords OUTLINED
#include "include/mesh.glsl"

uniform mat4 uWorldToProjector;
uniform vec4 _TintColor, _OutlineColor;
uniform vec3 _ProjectorDir;
VARYING vec4 vPlace;  // In the projector's box, and how squarely the surface faces it.

#ifdef VERTEX
void main() {
    vec3 world = ToWorld(aPosition), normal = NormalToWorld(aNormal);
    vPlace = vec4((uWorldToProjector * vec4(world, 1.0)).xyz, -dot(normal, _ProjectorDir));
    gl_Position = ToClip(world + normal * 0.03);
}
#else
void main() {
    float height = vPlace.z * 0.5 + 0.5;
    vec2 squared = vPlace.xy * vPlace.xy;
    float inside = 1.0 - smoothstep(0.25 - height * 0.6, 1.0, sqrt(length(squared)));
    float fade = Saturate(height * 200.0) * Saturate(1.0 - height) * Saturate(vPlace.w * 3.0);
    outColor = vec4(_TintColor.rgb, _TintColor.a * inside * fade);
#ifdef OUTLINED
    outColor *= vec4(_OutlineColor.rgb, inside);
#endif
}
#endif
