// Light or debris on a quad whose uv runs 0 to 1. Without a keyword it is flat.
#pragma keywords GLOW RING STAR FLAME
#include "include/mesh.glsl"

uniform vec4 _Color;
uniform float _Brightness;
uniform float _Cover;        // How much it hides of what lies behind: 0 only adds light.
uniform vec4 _OutlineBackground;  // A style's background would replace whatever does not cover it.
VARYING vec4 vColor;
VARYING vec2 vPlace;  // From its centre.

#ifdef VERTEX
void main() {
    vec3 position = aPosition;
#ifdef FLAME
    // An exhaust's faded tip flickers.
    position.z -= (1.0 - aColor.a) * (0.15 + 0.07 * sin(uTime * 47.0 + aPosition.x * 9.0) + 0.05 * sin(uTime * 29.0));
#endif
    gl_Position = ToClip(ToWorld(position));
    vColor = vec4(aColor.rgb * _Color.rgb * _Brightness, aColor.a);
    vPlace = aUv0.xy * 2.0 - 1.0;
}
#else
float Density() {
    float inside = Saturate(1.0 - dot(vPlace, vPlace));
#if defined(GLOW)
    return inside * inside;
#elif defined(RING)
    float wake = Saturate(1.0 - inside * 2.6);
    return Saturate(inside * 30.0) * wake * wake * wake;
#elif defined(STAR)
    float core = inside * inside;
    core *= core;
    return Saturate(core * core * core * 1.3 + inside * inside * 0.003 / (0.003 + abs(vPlace.x * vPlace.y)) - 0.03);
#else
    return 1.0;
#endif
}

void main() { outColor = vec4(vColor.rgb, max(_Cover, _OutlineBackground.a)) * (vColor.a * Density()); }
#endif
