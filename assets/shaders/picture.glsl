// A texture as it is, unlit: for looking at what the texture tools make.
#include "include/mesh.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0.xy;
    gl_Position = ToClip(ToWorld(aPosition));
}
#else
uniform sampler2D _MainTex;

void main() { outColor = vec4(texture(_MainTex, vUv).rgb, 1.0); }
#endif
