// Pass 0 keeps what is bright, 1 blurs down, 2 blurs up, and 3 gives the glow that is laid over the picture.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform vec2 _ThresholdParams;
uniform float _Spread, _BloomIntensity;
uniform vec4 _OutlineBackground;

vec3 At(vec2 texels) { return texture(uSource, vUv + texels * uSourceTexel).rgb; }

void main() {
#if PASS == 0
    // A style's bright background is paper, and must not shine.
    vec3 paper = _OutlineBackground.rgb * _OutlineBackground.a;
    vec3 color = max(At(vec2(0.0)) - paper, 0.0);
    float brightness = dot(color, vec3(0.45, 0.45, 0.2));
    color *= max(brightness * _ThresholdParams.x + _ThresholdParams.y, 0.0) / (brightness + 0.001);
#elif PASS == 1
    vec2 one = vec2(_Spread), other = vec2(_Spread, -_Spread);
    vec3 color = (At(one) + At(-one) + At(other) + At(-other)) * 0.25;
#elif PASS == 2
    vec3 color = (At(vec2(_Spread * 0.3)) + At(vec2(-_Spread * 0.3))) * 0.5;
#else
    vec3 color = At(vec2(0.0)) * _BloomIntensity;
#endif
    outColor = vec4(color, 0.0);
}
#endif
