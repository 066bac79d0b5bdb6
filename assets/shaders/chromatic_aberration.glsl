#include "include/screen.glsl"

#ifdef FRAGMENT
uniform float _ChromaticAberration, _Center;

void main() {
    vec2 outwards = vUv - _Center;
    vec2 shift = outwards * length(outwards) * _ChromaticAberration * 2.0;
    outColor =
        vec4(texture(uSource, vUv - shift).r, texture(uSource, vUv).g, texture(uSource, vUv + shift).b, 1.0);
}
#endif
