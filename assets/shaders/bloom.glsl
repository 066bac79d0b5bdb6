// Pass 0 thresholds and shrinks, 1 blurs down, 2 blurs up and 3 combines. The combining pass also does the
// outline effect's work when that comes before it, which saves a pass over the whole screen.
#include "include/screen.glsl"

#ifdef FRAGMENT
#include "include/contour.glsl"
uniform sampler2D _BloomTex;
uniform vec2 _ThresholdParams;
uniform float _Spread, _BloomIntensity;

vec4 FourAround(float texels) {
    vec2 one = uSourceTexel * texels, other = vec2(one.x, -one.y);
    return 0.25 * (texture(uSource, vUv + one) + texture(uSource, vUv - one) + texture(uSource, vUv + other) +
                   texture(uSource, vUv - other));
}

void main() {
#if PASS == 0
    // These four smooth samples weigh all sixteen pixels alike, so thin lines do not flicker.
    vec4 scene = FourAround(1.0);
    vec3 color = scene.rgb * (1.0 - WashOver(scene));
    float peak = max(color.r, max(color.g, color.b));
    outColor = vec4(color * max(peak * _ThresholdParams.x + _ThresholdParams.y, 0.0) / (peak + 0.001), 1.0);
#elif PASS == 1
    outColor = FourAround(_Spread);
#elif PASS == 2
    outColor = FourAround(_Spread * 0.6);
#else
    vec3 color = Contoured(), glow = texture(_BloomTex, vUv).rgb * _BloomIntensity;
    outColor = vec4(color + glow * (1.0 - color * 0.6), 1.0);
#endif
}
#endif
