// The vertex stage of a sky. It serves as an environment's sky, and on any mesh that surrounds the eye.

#define OWN_VERTEX_STAGE
#include "Mesh"

#ifdef VERTEX
void main()
{
    PassVertex(aPosition);
    gl_Position.z = gl_Position.w;
}
#else
vec3 SkyDirection()
{
    return normalize(vPosition - uEyePosition);
}
#endif
