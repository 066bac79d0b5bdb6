#pragma keywords SHADOWS
// One light a column. The first is the one that casts shadows.
uniform mat4 uLightDirections, uLightColors;
uniform vec3 _AmbientColor;

vec3 Diffuse(vec3 normal) {
    vec4 facing = max(vec4(normal, 0.0) * uLightDirections, 0.0);
    return _AmbientColor + (uLightColors * facing).rgb;
}

#ifdef SHADOWS
uniform mat4 uWorldToShadow;
uniform vec3 uShadow;  // Bias, normal bias, and the size of a texel.
VARYING vec3 vShadowPlace;
#endif

#ifdef VERTEX
void ReceiveShadows(vec3 world, vec3 normal) {
#ifdef SHADOWS
    vec3 lifted = world + normal * uShadow.y + uLightDirections[0].xyz * uShadow.x;
    vShadowPlace = (uWorldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
}
#elif defined(SHADOWS)
uniform sampler2DShadow uShadowMap;

// The share of its light that a surface keeps.
float Unshadowed() {
    vec3 spread = vec3(0.6, 0.6, 0.0) * uShadow.z;
    float lit = texture(uShadowMap, vShadowPlace + spread) + texture(uShadowMap, vShadowPlace - spread);
    vec3 fromCentre = abs(vShadowPlace - 0.5);
    float inMap = Saturate((0.5 - max(fromCentre.x, max(fromCentre.y, fromCentre.z))) * 10.0);
    return 1.0 - 0.62 * inMap * (1.0 - lit * 0.5);
}
#else
float Unshadowed() { return 1.0; }
#endif
