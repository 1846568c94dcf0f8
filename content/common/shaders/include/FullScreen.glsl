// The vertex stage of a pass over the whole view, at the far plane.

#include "View"

#ifdef VERTEX

out vec2 vUv;

void main()
{
    vUv = vec2(gl_VertexID & 2, gl_VertexID << 1 & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}

#else

in vec2 vUv;
out vec4 oColour;  // Linear.

layout(binding = 14) uniform sampler2D uSource;

// The picture so far, for a post effect.
vec4 Source()
{
    return texture(uSource, vUv);
}

// In the world.
vec3 ViewDirection()
{
    vec2 slope = (vUv * 2.0 - 1.0 - uProjection[2].xy) / vec2(uProjection[0][0], uProjection[1][1]);
    return normalize(vec3(slope, 1.0) * mat3(uWorldToEye));
}

#endif
