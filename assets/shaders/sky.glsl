// A three-colour gradient with a glowing horizon, two aurora curtains and stars. It fills most of the
// screen, so all its waves are worked out on the dome's vertices and the pixels only shape them.
#pragma screen
#pragma stars
#pragma keywords _STARS_ON OUTLINED
#include "include/mesh.glsl"

uniform vec4 _Color1, _Color2, _Color3;            // Top, horizon and bottom.
uniform vec4 _TopColor1, _TopColor2, _TopColor3;   // The aurora's hem, its crown, and the second curtain.
uniform float _Intensity, _TopSinFrequency, _BottomSinFrequency;
uniform vec2 _ExponentTopLim, _ExponentBottomLim;  // The least and most steeply that the glow falls off.

#ifdef VERTEX
vec4 AtInfinity(vec3 direction) { return (uViewProjection * vec4(direction, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0); }
#endif

#ifdef STAR_PASS
VARYING vec3 vStar;
#ifdef VERTEX
uniform float uLineWidth;
void main() {
    float size = aUv0.x * aUv0.x * aUv0.x;
    float twinkle = 0.8 + 0.2 * sin(uTime * (1.0 + 2.0 * aUv0.y) + aUv0.z * 40.0);
    float clear = smoothstep(0.02, 0.2, abs(aPosition.y)) * (aPosition.y > 0.0 ? 1.0 : 0.6);
    vStar = mix(vec3(0.7, 0.82, 1.0), vec3(1.0, 0.9, 0.8), aUv0.w) * (0.32 + 0.8 * size) * twinkle * clear;
    gl_PointSize = uLineWidth * (0.7 + 0.45 * size);
#ifdef _STARS_ON
    gl_Position = AtInfinity(aPosition);
#else
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
#endif
}
#else
void main() {
    float glow = Saturate(1.0 - 2.0 * length(gl_PointCoord - 0.5));
    outColor = vec4(vStar * glow * 1.3, 0.0);
}
#endif

#else
VARYING vec4 vHeights;   // The elevation; the same scaled for the glow; and within each curtain, 0 to 1.
VARYING vec3 vCurtains;  // The brightness of each, and the phase of their rays.

#ifdef VERTEX
float Wave(vec2 around, vec2 heading, float frequency, float speed) {
    return sin(dot(around, heading) * frequency + uTime * speed);
}

void main() {
    float y = aPosition.y;
    vec2 around = aPosition.xz / max(length(aPosition.xz), 0.001);
    bool above = y >= 0.0;
    float swell = Wave(around, vec2(0.8, 0.6), above ? _TopSinFrequency : _BottomSinFrequency, 0.21);
    vec2 limits = above ? _ExponentTopLim : _ExponentBottomLim;
    float steepness = mix(limits.x, limits.y, swell * 0.5 + 0.5);

    float hem = 0.075 + 0.04 * Wave(around, vec2(1.0, 0.3), 4.3, 0.13) + 0.018 * Wave(around, vec2(0.5, -0.9), 9.0, -0.23);
    float highHem = 0.22 + 0.1 * Wave(around, vec2(-0.7, 0.7), 3.4, -0.09) + 0.025 * Wave(around, vec2(0.9, 0.4), 8.0, 0.17);
    vHeights = vec4(y, y * steepness, (abs(y) - hem) / 0.27, (abs(y) - highHem) / 0.4);

    vec2 patches = 0.55 + 0.45 * vec2(Wave(around, vec2(0.9, -0.4), 3.7, 0.1) * 0.7 + swell * 0.3,
                                      Wave(around, vec2(0.6, 0.8), 2.9, -0.08));
    float phase = (around.x + around.y * 0.7) * 9.0 + Wave(around, vec2(-0.6, 0.8), 5.0, 0.19) * 1.7 +
                  (around.y - around.x) * abs(around.x - around.y) * 2.0 + abs(y) * 2.5;
    vCurtains = vec3(patches * (above ? 1.0 : 0.2) * _Intensity * 2.2 / (limits.x + 1.6), phase);
    gl_Position = AtInfinity(aPosition);
}
#else
// Sharp at the hem, and fading upwards.
vec2 Curtains(vec2 height) {
    vec2 rise = clamp(height * 9.0, 0.0, 1.0), fall = clamp(1.0 - height, 0.0, 1.0);
    return rise * rise * (3.0 - 2.0 * rise) * fall * fall * fall;
}

void main() {
    float away = abs(vHeights.y);
    float halo = 1.0 / (1.0 + away * (5.0 + away * 26.0));
    float core = Saturate(1.0 - away * 14.0);
    vec3 base = mix(_Color3.rgb, _Color1.rgb, Saturate(vHeights.x * 6.0 + 0.5));
    vec3 color = base + _Color2.rgb * _Intensity * (halo * 0.62 + core * core * core * 0.4);

    vec2 rays = abs(fract(vCurtains.z * vec2(1.0, 2.63)) - 0.5);
    vec2 curtains = Curtains(vHeights.zw) * vCurtains.xy * (0.72 + rays.x * 0.7 + rays.y * 0.45);
    color += mix(_TopColor1.rgb, _TopColor2.rgb, Saturate(vHeights.z * 2.0)) * curtains.x + _TopColor3.rgb * curtains.y;

    float dither = fract(dot(gl_FragCoord.xy, vec2(0.754877, 0.569840))) / 255.0;
#ifdef OUTLINED
    outColor = vec4(color + dither, 0.0);
#else
    outColor = vec4(color + dither, 1.0);
#endif
}
#endif
#endif
