{ "queue": 1880, "state": { "cull": "Off", "depthTest": "Always", "depthWrite": false, "colourWrite": false } }
---
// Draws nothing that can be seen: its material's stencil state says what it marks. With FULL_VIEW a quad of one metre
// covers the whole of every eye, wherever it is.

#define OWN_VERTEX_STAGE
#include "Mesh"

#ifdef VERTEX
void main()
{
#ifdef FULL_VIEW
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
#else
    PassVertex(aPosition);
#endif
}
#endif

#ifdef FRAGMENT
void main()
{
    oColour = vec4(0.0);
}
#endif
