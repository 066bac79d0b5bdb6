// The track's tiles. In the outline styles alpha says how much of a pixel the style's background spares.
#pragma keywords WHOLE REFLECTIVE
#include "include/mesh.glsl"
#include "include/edges.glsl"

uniform vec4 _Color, _FogColor, _EmissionInnerShardColor, _EmissionColor, _ReflectionColor;
uniform vec4 _BoostColor, _GateColor;
uniform float _Reflectivity;
uniform float _Danger;  // 1 on materials whose solids are obstacles.

#ifndef EDGE_PASS
#include "include/lighting.glsl"
VARYING vec4 vFill;
VARYING vec3 vRoad;  // Across, along, and how strongly the markings show.
#if defined(REFLECTIVE) && !defined(OUTLINED)
#define MIRROR
uniform samplerCube uReflection;
VARYING vec4 vMirror;  // The reflected ray, and its share.
#endif
#endif

vec3 MarkingColor() {
#ifdef OUTLINED
    return _OutlineColor.rgb;
#else
    return mix(_EmissionInnerShardColor.rgb, vec3(1.0), 0.55);
#endif
}

#ifdef VERTEX
#include "include/shards.glsl"
layout(location = 10) in float _InstanceHighlight;

const float kRoad = 0.0, kRail = 1.0, kUnderside = 2.0, kBody = 3.0, kTrim = 4.0, kBoost = 5.0, kGate = 6.0;
bool Is(float surface) { return abs(aUv0.z - surface) < 0.5; }
bool IsSolid() { return Is(kBody) || Is(kTrim); }
float Fog(Shard shard) { return shard.apart * shard.apart * 0.8; }

// The colour of whatever on this surface shines.
vec3 Accent() {
    if (Is(kBoost)) return _BoostColor.rgb * (0.8 + 0.2 * sin(aPosition.z * 14.0 - uTime * 12.0));
    if (Is(kGate)) return mix(MarkingColor() * 0.4, _GateColor.rgb * (0.88 + 0.12 * sin(uTime * 7.0)), _InstanceHighlight);
    if (aUv0.z > kGate) return mix(MarkingColor(), _GateColor.rgb, 0.7);
    if (IsSolid() && _Danger > 0.5) return _EmissionColor.rgb;
    if (IsSolid() && _Scenery > 0.5) return mix(_EmissionInnerShardColor.rgb, MarkingColor(), _OutlineWash);
    return MarkingColor();
}

#ifdef EDGE_PASS
void main() {
    Shard shard = PlaceShard();
    float nearness = Saturate(1.15 - distance(shard.position, uCameraPosition) / 130.0);
    vec4 color = vec4(Accent(), 1.0);
    if (IsSolid() && _Danger > 0.5) color.rgb = mix(mix(color.rgb, vec3(1.0, 0.9, 0.8), 0.55), MarkingColor(), _OutlineWash);
    else if (Is(kUnderside) || Is(kRoad)) color.a = 0.45;
    else if (_Scenery > 0.5) color.a = 0.7;
    color.a *= (1.0 - Fog(shard)) * Saturate((1.0 - shard.apart) * 8.0) * _Color.a * Saturate(8.0 - 8.0 * _InstanceScaleInv);
    PlaceLine(shard.position, Turned(shard.turn, NormalToWorld(aNormal)),
              Turned(shard.turn, NormalToWorld(OtherFaceNormal())), color, nearness);
}
#else
vec4 Fill(vec3 normal, float glancing) {
    vec3 light = Diffuse(normal);
    float brightness = dot(light, vec3(0.33));
    if (Is(kBody) && _Danger > 0.5) return vec4(_EmissionColor.rgb * (0.2 + 0.5 * brightness), 1.0);
    bool shines = !(Is(kRoad) || Is(kUnderside) || Is(kBody));
#ifdef OUTLINED
    if (shines) return vec4(Accent() * (Is(kRail) ? 0.42 : 0.9), Is(kRail) ? 0.6 : 1.0);
    vec3 dark = _Color.rgb * light * (Is(kRoad) ? 0.17 : 0.2) + _FogColor.rgb * (0.1 + glancing * _Reflectivity);
    return vec4(dark, Is(kRoad) ? 0.14 : 0.42 - 0.26 * Saturate(brightness));
#else
    if (shines) return vec4(Accent() * (0.75 + 0.25 * brightness), 1.0);
    return vec4(_Color.rgb * light * (Is(kRoad) ? 0.62 : 0.8) + _FogColor.rgb * glancing * _Reflectivity, 1.0);
#endif
}

void main() {
    Shard shard = PlaceShard();
    vec3 normal = Turned(shard.turn, NormalToWorld(aNormal));
    vec3 view = normalize(shard.position - uCameraPosition);
    float glancing = pow(1.0 - abs(dot(view, normal)) * 0.999, 5.0);
    vFill = Fill(normal, glancing);
#ifndef OUTLINED
    if (!Is(kRoad)) vFill.rgb *= 0.94 + 0.12 * shard.luck;
#endif
    if (aUv2.w > 0.5) {
        float glow = InnerGlow(shard.apart) * (0.55 + 0.45 * shard.luck) * (1.0 - 0.45 * _Scenery);
        vec3 core = _Danger > 0.5 && IsSolid() ? _EmissionColor.rgb : _EmissionInnerShardColor.rgb;
        vFill = mix(vec4(_FogColor.rgb * 0.3, vFill.a), vec4(mix(core, MarkingColor(), _OutlineWash), 1.0), glow);
    }
    vFill.rgb = mix(vFill.rgb, _FogColor.rgb, Fog(shard));
    vRoad = vec3(aUv0.xy, Is(kRoad) && aUv2.w < 0.5 ? 1.0 - Fog(shard) : 0.0);
#ifdef MIRROR
    vMirror = vec4(reflect(view, normal), _Reflectivity * (0.35 + 0.5 * glancing));
#endif
    ReceiveShadows(shard.position, normal);
    gl_Position = ToClip(shard.position);
}
#endif

#elif !defined(EDGE_PASS)
// How much of a pixel a line covers. A line thinner than a pixel dims instead of breaking up.
float Line(float away, float halfWidth, float pixel) {
    float drawn = max(halfWidth, pixel * 0.6);
    return Saturate((drawn - away) / pixel + 0.5) * halfWidth / drawn;
}

// Lane dashes and cross lines for a sense of speed, and the light that the rails spill.
float Markings() {
    vec2 pixel = fwidth(vRoad.xy) + 1e-5;
    float across = abs(vRoad.x), along = abs(fract(vRoad.y * 2.0) - 0.5) * 0.5;
    float blur = Saturate(pixel.y * 5.0);
    float dash = mix(Saturate((0.09 - along) / pixel.y + 0.5), 0.36, blur);
    float lanes = Line(abs(across - 0.32), 0.007, pixel.x) * dash;
    float rungs = Line(0.25 - along, 0.004, pixel.y) * (1.0 - blur);
    float spill = across * across;
    spill *= spill;
    return lanes * 0.85 + rungs * 0.5 + spill * spill * 0.26 + spill * 0.05;
}

void main() {
    vec4 color = vFill;
#ifdef MIRROR
    color.rgb += texture(uReflection, vMirror.xyz).rgb * _ReflectionColor.rgb * vMirror.w;
#endif
    color.rgb *= Unshadowed();
    outColor = mix(color, vec4(MarkingColor(), 1.0), Markings() * vRoad.z);
#ifdef SEE_THROUGH
    outColor.a = _Color.a;
#ifdef MULTIPLY_TRANSPARENCY
    outColor.a *= _Color.a + (1.0 - _Color.a) * Markings() * vRoad.z;
#endif
#endif
}
#endif
