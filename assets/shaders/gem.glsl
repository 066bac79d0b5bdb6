// Facets that flash as they turn: the diamonds. It shrinks away with the road beneath it.
#include "include/mesh.glsl"
#include "include/edges.glsl"

uniform vec4 _Color, _DeepColor;
uniform vec3 _AvoidPoint;
uniform float _AvoidRadiusNear, _AvoidRadiusFar;
#ifndef EDGE_PASS
VARYING vec3 vColor;
#endif

#ifdef VERTEX
void main() {
    float beyond = distance(ToWorld(vec3(0.0)), _AvoidPoint) - _AvoidRadiusNear;
    float size = 1.0 - smoothstep(0.25, 0.6, beyond / (_AvoidRadiusFar - _AvoidRadiusNear));
    vec3 world = ToWorld(aPosition * size), normal = NormalToWorld(aNormal);
#ifdef EDGE_PASS
    float nearness = Saturate(1.1 - distance(world, uCameraPosition) / 70.0);
    vec3 color = mix(mix(_Color.rgb, vec3(1.0), 0.75), _DeepColor.rgb * 0.5, Wash());
    PlaceLine(world, normal, NormalToWorld(OtherFaceNormal()), vec4(color, size * (0.3 + 0.7 * nearness)),
              nearness * 0.6);
#else
    vec3 mirrored = reflect(normalize(world - uCameraPosition), normal);
    float flash = 0.5 + 0.5 * sin(dot(mirrored, vec3(3.1, 4.3, 2.3)) + uTime * 2.5);
    vColor = mix(_DeepColor.rgb, _Color.rgb, flash) * (0.62 + 0.3 * flash) + 0.35 * pow(flash, 12.0);
    gl_Position = ToClip(world);
#endif
}
#elif !defined(EDGE_PASS)
void main() { outColor = vec4(vColor, _Color.a); }
#endif
