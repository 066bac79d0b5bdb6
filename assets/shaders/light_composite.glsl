// Adds whatever in the light layer's picture differs from the grey that it was cleared to.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _LightsTex;

void main() { outColor = texture(uSource, vUv) + vec4(texture(_LightsTex, vUv).rgb - 0.25, 0.0); }
#endif
