// A round soft puff on a quad whose uv runs 0 to 1. SFTPART fades it where it meets a solid.
#pragma keywords SFTPART
#include "include/mesh.glsl"

uniform vec4 _Color;
uniform float AlphaMultiplier;
VARYING vec4 vColor;
VARYING vec3 vPuff;  // From its centre, and the distance along the view.

#ifdef VERTEX
void main() {
    gl_Position = ToClip(ToWorld(aPosition));
    vColor = aColor * _Color;
    vPuff = vec3(aUv0.xy * 2.0 - 1.0, gl_Position.w);
}
#else
#include "include/depth.glsl"

void main() {
    float density = Saturate(1.0 - dot(vPuff.xy, vPuff.xy));
#ifdef SFTPART
    density *= Saturate((SceneDistance(gl_FragCoord.xy * uViewSize.zw) - vPuff.z) * 1.5);
#endif
    outColor = vec4(vColor.rgb, Saturate(vColor.a * density * density * AlphaMultiplier));
}
#endif
