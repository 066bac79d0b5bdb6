// The track's tiles. In the outline styles alpha says how much of a pixel the style's background spares.
#pragma keywords WHOLE REFLECTIVE
#include "include/mesh.glsl"
#include "include/edges.glsl"

uniform vec4 _Color, _FogColor, _EmissionInnerShardColor, _EmissionColor, _ReflectionColor;
uniform vec4 _BoostColor, _GateColor;
uniform float _Reflectivity;
uniform float _Danger;  // Above 0 on materials whose solids are obstacles: how strongly their bodies glow.

#ifndef EDGE_PASS
#include "include/lighting.glsl"
VARYING vec4 vFill;
VARYING vec3 vRoad;  // Across, along, and how strongly the markings show.
#pragma overrides OUTLINED REFLECTIVE
#ifdef REFLECTIVE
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
float Fog(Shard shard) { return shard.apart * shard.apart * shard.apart * 0.8; }

// The colour of whatever on this surface shines.
vec3 Accent() {
    if (Is(kBoost)) return _BoostColor.rgb * (0.8 + 0.2 * sin(aPosition.z * 14.0 - uTime * 12.0));
    if (Is(kGate))
        return mix(MarkingColor() * 0.4, _GateColor.rgb * (0.88 + 0.12 * sin(uTime * 7.0)),
                   _InstanceHighlight);
    if (aUv0.z > kGate) return mix(MarkingColor(), vec3(1.0), 0.3);
    if (IsSolid() && _Danger > 0.0) return _EmissionColor.rgb;
    if (IsSolid() && _Scenery > 0.5) return mix(_EmissionInnerShardColor.rgb, MarkingColor(), Wash());
    return MarkingColor();
}

#ifdef EDGE_PASS
// The core of a neon tube is whiter than its glow. On a style's own background all lines are one ink.
vec4 LineColor() {
    vec3 tube = mix(Accent(), vec3(1.0), _Scenery > 0.5 && IsSolid() ? 0.22 : IsSolid() ? 0.5 : 0.3);
    if (Is(kGate)) tube = mix(Accent(), tube, _InstanceHighlight);
    bool besideRail = abs(aUv0.w - kRail) < 0.5;
    float strength = Is(kUnderside) && !besideRail ? 0.28 : IsSolid() && _Scenery > 0.5 ? 0.9 : 1.0;
    return vec4(mix(tube, MarkingColor(), Wash()), strength);
}

void main() {
    Shard shard = PlaceShard();
    float nearness = Saturate(1.2 - distance(shard.position, uCameraPosition) / 110.0);
    vec4 color = LineColor();
    color.a *= (1.0 - Fog(shard)) * Saturate((1.0 - shard.apart) * 8.0) * _Color.a;
    color.a *= Saturate(8.0 - 8.0 * _InstanceScaleInv);
    PlaceLine(shard.position, Turned(shard.turn, NormalToWorld(aNormal)),
              Turned(shard.turn, NormalToWorld(OtherFaceNormal())), color, nearness);
}
#else
vec4 Fill(vec3 normal, float glancing) {
    vec3 light = Diffuse(normal);
    float brightness = Saturate(dot(light, vec3(0.33)));
    if (Is(kBody) && _Danger > 0.0)
        return vec4(_EmissionColor.rgb * (0.42 + 0.5 * brightness) * _Danger, 1.0);
    bool shines = !(Is(kRoad) || Is(kUnderside) || Is(kBody));
#ifdef OUTLINED
    if (Is(kTrim) && _Scenery > 0.5) return vec4(Accent() * (0.16 + 0.34 * brightness), 0.45);

    if (shines) return vec4(Accent(), 1.0);
    vec3 dark = _Color.rgb * light * (Is(kRoad) ? 0.11 : 0.2) +
                _FogColor.rgb * (0.08 + (Is(kRoad) ? 3.0 : 1.5) * glancing * _Reflectivity);
    // Faintly shaded on paper, and a silhouette against a darker background.
    float silhouette = Saturate(1.3 - 1.7 * dot(_OutlineBackground.rgb, vec3(0.33)));
    return vec4(dark * (1.0 - 0.6 * Wash()),
                mix(Is(kRoad) ? 0.12 : 0.32 - 0.26 * brightness, 0.8, silhouette));
#else
    if (shines) return vec4(Accent() * (0.7 + 0.25 * brightness), 1.0);
    return vec4(_Color.rgb * light * (Is(kRoad) ? 0.52 : 0.85) + _FogColor.rgb * glancing * _Reflectivity,
                1.0);
#endif
}

// A shard's inner faces glow while it is in flight, and its outer ones catch some of that.
vec4 WithGlow(vec4 fill, Shard shard) {
    vec3 core = _Danger > 0.0 && IsSolid() ? _EmissionColor.rgb : _EmissionInnerShardColor.rgb;
    if (_Scenery < 0.5 && !IsSolid()) core = mix(core, MarkingColor(), shard.luck);
    float glow = InnerGlow(shard.apart) * (1.0 - 0.4 * _Scenery);
    if (aUv2.w < 0.5)
        return mix(fill, vec4(mix(core, MarkingColor(), Wash()), 0.6),
                   glow * (0.2 + 0.65 * shard.luck * shard.luck) * (1.0 - 0.5 * _Scenery));
    vec3 hot = mix(core * 1.25 + 0.12 * (1.0 - _Scenery), MarkingColor(), Wash());
    return mix(fill, vec4(hot, 1.0), Saturate(glow * 1.3) * (1.0 - 0.3 * _Scenery));
}

void main() {
    Shard shard = PlaceShard();
    vec3 normal = Turned(shard.turn, NormalToWorld(aNormal));
    vec3 view = normalize(shard.position - uCameraPosition);
    float glancing = pow(1.0 - abs(dot(view, normal)) * 0.999, 5.0);
    vFill = WithGlow(Fill(normal, glancing), shard);
    vFill.rgb = mix(vFill.rgb, _FogColor.rgb, Fog(shard));
    vRoad = vec3(aUv0.xy, (Is(kRoad) || Is(kRail)) && aUv2.w < 0.5 ? 1.0 - Fog(shard) : 0.0);
#ifdef REFLECTIVE
    vMirror = vec4(reflect(view, normal), _Reflectivity * (0.35 + 0.5 * glancing));
#endif
    ReceiveShadows(shard.position, normal);
    gl_Position = ToClip(shard.position);
    bool insideWholeRoad = aUv2.w > 0.5 && shard.apart == 0.0 && _Scenery < 0.5;
    DropIf(insideWholeRoad || shard.apart > 0.96);
}
#endif

#elif !defined(EDGE_PASS)
// How much of a pixel a line covers, all in pixels. A line thinner than one dims instead of breaking up.
float Line(float away, float halfWidth) {
    return Saturate(max(halfWidth, 0.6) - away + 0.5) * min(halfWidth / 0.6, 1.0);
}

const float kRailBegins = 0.94, kRailMiddle = 0.97;

// A fine grid and lane dashes for a sense of speed, and the light that the rails spill.
float Markings() {
    const float kCell = 0.16, kLane = 2.0 * kCell;
    vec2 pixel = fwidth(vRoad.xy) + 1e-5, pixels = 1.0 / pixel;
    float across = abs(vRoad.x), along = abs(fract(vRoad.y * 3.0) - 0.5) / 3.0;
    float sharp = Saturate(1.0 - pixel.y * 10.0);
    float dash = 0.45 + (Saturate((0.083 - along) * pixels.y + 0.5) - 0.45) * sharp;
    float lane = abs(across - kLane) < 0.5 * kCell ? dash : 0.0;
    float stripes =
        Line(abs(fract(across / kCell + 0.5) - 0.5) * kCell * pixels.x, (0.002 + 0.004 * lane) * pixels.x);
    float rungs = Line(abs(along - 0.083) * pixels.y, 0.0014 * pixels.y) * sharp;
    float spill = across * across * across * across;
    float road =
        stripes * (0.24 + 0.76 * lane) + rungs * (0.34 + spill) + spill * (0.1 + spill * spill * 0.75);
    return across > kRailBegins ? 0.7 + 0.3 * dash : min(road, 1.0);
}

void main() {
    vec4 color = vFill;
#ifdef REFLECTIVE
    color.rgb += texture(uReflection, vMirror.xyz).rgb * _ReflectionColor.rgb * vMirror.w;
#endif
    color.rgb *= Unshadowed();
    outColor = mix(color, vec4(MarkingColor(), 1.0), Markings() * vRoad.z);
#ifdef OUTLINED
    float hotCore = Saturate(1.25 - abs(abs(vRoad.x) - kRailMiddle) * 48.0) * vRoad.z;
    outColor.rgb += hotCore * (0.8 - 0.8 * Wash());
#endif
#ifdef SEE_THROUGH
    outColor.a = _Color.a;
#ifdef MULTIPLY_TRANSPARENCY
    outColor.a *= _Color.a + (1.0 - _Color.a) * Markings() * vRoad.z;
#endif
#endif
}
#endif
