{ "queue": 1880, "state": { "cull": "Off", "depthTest": "Always", "depthWrite": false, "colourWrite": false } }
---
// Draws nothing that can be seen: its material's stencil state says what it marks. With FULL_VIEW a quad of one metre
// covers the whole of every eye, wherever it is.
//
// The doorway uses bit 1: where it is set, the interior behind the doorway is not drawn, as its materials test for it.
// Outside, a box round the interior sets it ("PortalMask") and the window inverts it ("PortalWindow"), so that the
// interior is seen through the window alone. Inside, the camera's overlay clears it ("PortalOverlay") and the window
// inverts it again, so that the outside is seen there instead.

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
