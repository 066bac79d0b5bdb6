// A three-colour gradient with a glowing horizon, two aurora curtains and stars. It fills most of the
// screen, so all its waves are worked out on the dome's vertices and the pixels only shape them.
#pragma screen
#pragma stars
#pragma keywords _STARS_ON OUTLINED
#include "include/mesh.glsl"

uniform vec4 _Color1, _Color2, _Color3;           // Top, horizon and bottom.
uniform vec4 _TopColor1, _TopColor2, _TopColor3;  // The aurora's hem, its crown, and the second curtain.
uniform float _Intensity, _TopSinFrequency, _BottomSinFrequency;
uniform vec2 _ExponentTopLim, _ExponentBottomLim;  // The least and most steeply that the glow falls off.

#ifdef VERTEX
vec4 AtInfinity(vec3 direction) {
    return (uViewProjection * vec4(direction, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0);
}
#endif

#ifdef STAR_PASS
VARYING vec3 vStar;
#ifdef VERTEX
uniform float uLineWidth;
uniform vec4 _OutlineBackground;
void main() {
    float size = aUv0.x * aUv0.x * aUv0.x;
    float twinkle = 0.8 + 0.2 * sin(uTime * (1.0 + 2.0 * aUv0.y) + aUv0.z * 40.0);
    float clear = smoothstep(0.02, 0.2, abs(aPosition.y)) * (aPosition.y > 0.0 ? 1.0 : 0.6);
    vStar = mix(vec3(0.7, 0.82, 1.0), vec3(1.0, 0.9, 0.8), aUv0.w) * (0.32 + 0.8 * size) * twinkle * clear;
    vStar *= 1.0 - _OutlineBackground.a;  // On a style's own background they would look like dirt.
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
    outColor = vec4(vStar * glow * 1.5, 0.0);
}
#endif

#else
// Pass 0 is the sky above the horizon, and pass 1 the plainer depth below it.
VARYING float vFromHorizon;
#if PASS == 0
VARYING vec2 vHeights;   // Within each curtain, 0 to 1.
VARYING vec3 vCurtains;  // The brightness of each, and the phase of their rays.
#else
VARYING vec3 vDepths;
#endif

#ifdef VERTEX
float Wave(vec2 heading, float frequency, float speed) {
    vec2 around = aPosition.xz / max(length(aPosition.xz), 0.001);
    return sin(dot(around, heading) * frequency + uTime * speed);
}

#if PASS == 0
void HangCurtains(float swell) {
    float y = aPosition.y;
    float hem = 0.08 + 0.04 * Wave(vec2(1.0, 0.3), 4.3, 0.13) + 0.018 * Wave(vec2(0.5, -0.9), 9.0, -0.23);
    float highHem = 0.24 + 0.1 * Wave(vec2(-0.7, 0.7), 3.4, -0.09) + 0.025 * Wave(vec2(0.9, 0.4), 8.0, 0.17);
    vHeights = vec2((y - hem) / 0.27, (y - highHem) / 0.4);

    vec2 patches = 0.52 + 0.48 * vec2(Wave(vec2(0.9, -0.4), 3.7, 0.1) * 0.7 + swell * 0.3,
                                      Wave(vec2(0.6, 0.8), 2.9, -0.08));
    float phase = Wave(vec2(1.0, 0.0), 1.0, 0.011) * 13.0 + Wave(vec2(0.0, 1.0), 1.0, -0.013) * 11.0 +
                  Wave(vec2(-0.6, 0.8), 5.0, 0.19) * 1.5 + y * 2.5;
    vCurtains = vec3(patches * _Intensity * 3.6 / (_ExponentTopLim.x + 3.2), phase);
}
#endif

void main() {
#if PASS == 0
    float swell = Wave(vec2(0.8, 0.6), _TopSinFrequency, 0.21);
    vec2 limits = _ExponentTopLim;
    HangCurtains(swell);
#else
    float swell = Wave(vec2(0.8, 0.6), _BottomSinFrequency, 0.21);
    vec2 limits = _ExponentBottomLim;
    // Faint clouds, so that a view from above still has something to move against.
    vec2 clouds =
        0.5 + 0.5 * sin(vec2(dot(aPosition, vec3(5.1, 6.3, 2.2)), dot(aPosition, vec3(-2.7, 4.1, 5.4))) +
                        uTime * 0.05);
    clouds *= clouds * Saturate(-aPosition.y * 3.0);
    vDepths = mix(_Color1.rgb, _Color3.rgb, Saturate(-aPosition.y * 4.0)) +
              (_TopColor2.rgb * clouds.x + _TopColor3.rgb * clouds.y) * 0.085;
#endif
    vFromHorizon = abs(aPosition.y) * (1.0 + 0.55 * mix(limits.x, limits.y, swell * 0.5 + 0.5));
    gl_Position = AtInfinity(aPosition);
}
#else
#if PASS == 0
// Curtains are sharp at the hem, and fade upwards.
vec3 Backdrop() {
    vec2 rise = clamp(vHeights * 9.0, 0.0, 1.0), fall = clamp(1.0 - vHeights, 0.0, 1.0);
    vec2 rays = abs(fract(vCurtains.z * vec2(1.0, 2.63)) - 0.5);
    vec2 curtains = rise * rise * (3.0 - 2.0 * rise) * fall * fall * fall * vCurtains.xy *
                    (0.72 + dot(rays, vec2(0.7, 0.45)));
    return _Color1.rgb + mix(_TopColor2.rgb, _TopColor1.rgb, fall.x * fall.x * fall.x) * curtains.x +
           _TopColor3.rgb * curtains.y;
}
#else
vec3 Backdrop() { return vDepths; }
#endif

void main() {
    float halo = _Intensity / (1.0 + vFromHorizon * (17.0 + vFromHorizon * 40.0));
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.754877, 0.569840))) / 255.0;
    outColor = vec4(Backdrop() + _Color2.rgb * halo + dither, 1.0);
#ifdef OUTLINED
    outColor.a = 0.0;
#endif
}
#endif
#endif
