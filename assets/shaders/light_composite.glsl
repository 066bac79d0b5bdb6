// Adds whatever in the light layer's picture differs from the grey that it was cleared to.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _LightsTex;

void main() { outColor = vec4(texture(uSource, vUv).rgb + texture(_LightsTex, vUv).rgb - 0.25, 1.0); }
#endif
