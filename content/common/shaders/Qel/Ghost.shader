{
  "queue": 3000,
  "state": { "blend": "Alpha" },
  "values": { "_Color": "#ffffff80" }
}
---
// Thin where it faces the eye and dense at its rim, so that its shape reads without any light.

#include "Mesh"

#ifdef FRAGMENT
uniform vec4 _Color;

void main()
{
    float rim = 1.0 - abs(dot(normalize(vNormal), normalize(uEyePosition - vPosition)));
    oColour = vec4(_Color.rgb, min(_Color.a * mix(0.5, 2.0, rim * rim), 1.0));
}
#endif
