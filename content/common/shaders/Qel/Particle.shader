{
  "queue": 3000,
  "state": { "blend": "Alpha", "cull": "Off" },
  "values": { "_Color": "#ffffff" }
}
---
// A soft round spot that needs no texture.

#include "Mesh"

#ifdef FRAGMENT
uniform vec4 _Color;

void main()
{
    oColour = _Color * vColour;
    oColour.a *= 1.0 - smoothstep(0.0, 1.0, length(vUv * 2.0 - 1.0));
    oColour = Fogged(oColour, vPosition);
}
#endif
