// The vertex stage of a mesh, and what it hands on, all in the world.
// A shader that defines OWN_VERTEX_STAGE writes that main itself, and may call PassVertex from it.

#include "View"

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vTangent;
VARYING vec2 vUv;
centroid VARYING vec4 vColour;
flat VARYING uvec2 vLighting;  // The lights that reach the instance, one for each bit, and whether it takes shadows.

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColour;
layout(location = 5) in mat4 aObjectToWorld;
layout(location = 9) in uvec2 aLighting;

invariant gl_Position;

void PassVertex(vec3 position)
{
    mat3 m = mat3(aObjectToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float mirror = dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0;

    vPosition = (aObjectToWorld * vec4(position, 1.0)).xyz;
    vNormal = normalize(cofactors * aNormal) * mirror;
    vTangent = vec4(normalize(m * aTangent.xyz), aTangent.w * mirror);
    vUv = aUv;
    vColour = aColour;
    vLighting = aLighting;
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}

#ifndef OWN_VERTEX_STAGE
void main()
{
    PassVertex(aPosition);
}
#endif

#else

out vec4 oColour;  // Linear.

#endif
