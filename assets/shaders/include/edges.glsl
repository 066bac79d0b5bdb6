// The outline styles draw a mesh's creases as wide lines that fade towards their sides, which keeps them
// smooth without multisampling and covers the steps of the silhouettes beneath.
#pragma edges
#pragma keywords OUTLINED
uniform vec4 _OutlineColor;
uniform vec4 _OutlineBackground;

// How much of the picture the style's background replaces: its lines then keep to one colour.
float Wash() { return _OutlineBackground.a; }

#ifdef EDGE_PASS
uniform float uLineWidth;
VARYING vec4 vLineCentre;  // Clip x, y and w; then the half width in pixels.
VARYING vec4 vLineColor;

#ifdef VERTEX
vec3 OtherFaceNormal() { return aColor.xyz * 2.0 - 1.0; }

// `thickness` is 0 to 1.
void PlaceLine(vec3 world, vec3 normal, vec3 otherNormal, vec4 color, float thickness) {
    vec3 toEye = uCameraPosition - world;
    vec2 facing = vec2(dot(normal, toEye), dot(otherNormal, toEye)) * inversesqrt(dot(toEye, toEye));
    // Drawn nearer by as much as its own faces rise across its width.
    float slant = max(min(abs(facing.x), abs(facing.y)), 0.12);
    gl_Position = ToClip(world + toEye * (uPixelAngle * uLineWidth * 0.45 / slant));
    vLineCentre = vec4(gl_Position.xyw, uLineWidth * mix(0.25, 0.38, thickness));
    vLineColor = vec4(color.rgb, max(facing.x, facing.y) > -0.004 ? color.a : 0.0);
    DropIf(vLineColor.a < 0.02);
}
#else
void main() {
    vec2 centre = (vLineCentre.xy / vLineCentre.z * 0.5 + 0.5) * uViewSize.xy;
    float cover = Saturate(vLineCentre.w - distance(centre, gl_FragCoord.xy)) * vLineColor.a;
    outColor = vec4(vLineColor.rgb, 1.0) * cover;
}
#endif
#endif
