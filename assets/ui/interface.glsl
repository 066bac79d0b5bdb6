// The interface's quads. One of PLAIN, BOX and MASK is defined. Lengths are pixels; colours are premultiplied.
precision highp float;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 vFill;
#ifndef PLAIN
VARYING vec2 vLocal;
#endif
#ifdef BOX
flat VARYING vec4 vOutline;  // Half width, half height, radius, chamfer.
flat VARYING vec2 vWidths;   // Border, glow.
flat VARYING vec4 vBorder;
flat VARYING vec4 vGlow;
#endif

#ifdef VERTEX

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aOutline;
layout(location = 3) in vec2 aWidths;
layout(location = 4) in vec4 aFill;
layout(location = 5) in vec4 aBorder;
layout(location = 6) in vec4 aGlow;

void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vFill = aFill;
#ifndef PLAIN
    vLocal = aLocal;
#endif
#ifdef BOX
    vOutline = aOutline;
    vWidths = aWidths;
    vBorder = aBorder;
    vGlow = aGlow;
#endif
}

#else

uniform sampler2D uPicture;  // The atlas of masks, or a bitmap.
out vec4 oColor;

void main() {
#if defined(PLAIN)
    oColor = vFill;
#elif defined(MASK)
    oColor = vFill * texture(uPicture, vLocal);
#else
    // The distance outside a rounded box, and outside the two cuts.
    vec2 corner = abs(vLocal) - vOutline.xy + vOutline.z;
    float box = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vOutline.z;
    float cut = (abs(vLocal.y - vLocal.x) - vOutline.x - vOutline.y + vOutline.w) * 0.70711;
    float outside = max(box, cut);

    float covered = clamp(0.5 - outside, 0.0, 1.0);
    float within = clamp(0.5 - outside - vWidths.x, 0.0, 1.0);
    float glow = clamp(1.0 - outside / max(vWidths.y, 0.001), 0.0, 1.0);
    vec4 edge = vBorder + vFill * (1.0 - vBorder.a);
    oColor = vFill * within + edge * (covered - within) + vGlow * (glow * glow * glow * (1.0 - covered));
#endif
}

#endif
