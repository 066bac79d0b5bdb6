// What the renderer gives every shader that draws meshes.
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uViewSize;  // Pixels, and their inverses.
uniform float uPixelAngle;
uniform float uTime;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv0;
layout(location = 4) in vec4 aUv2;
layout(location = 5) in vec4 aRowX;
layout(location = 6) in vec4 aRowY;
layout(location = 7) in vec4 aRowZ;

vec3 ToWorld(vec3 point) {
    vec4 p = vec4(point, 1.0);
    return vec3(dot(aRowX, p), dot(aRowY, p), dot(aRowZ, p));
}

vec3 VectorToWorld(vec3 v) { return vec3(dot(aRowX.xyz, v), dot(aRowY.xyz, v), dot(aRowZ.xyz, v)); }

vec3 NormalToWorld(vec3 normal) {
    vec3 squaredScale = aRowX.xyz * aRowX.xyz + aRowY.xyz * aRowY.xyz + aRowZ.xyz * aRowZ.xyz;
    return normalize(VectorToWorld(normal / squaredScale));
}

vec4 ToClip(vec3 world) { return uViewProjection * vec4(world, 1.0); }

// Moves the vertex beyond the far plane, so that what cannot be seen costs no pixels.
void DropIf(bool unseen) { gl_Position.z = unseen ? 2.0 * abs(gl_Position.w) : gl_Position.z; }
#else
out vec4 outColor;
#endif

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
