#include "include/screen.glsl"

#ifdef FRAGMENT
void main() { outColor = vec4(texture(uSource, vUv).rgb, 1.0); }
#endif
