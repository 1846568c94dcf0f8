{
  "queue": 3000,
  "state": { "blend": "Additive", "cull": "Off" }
}
---
// For a line renderer: a hot core in a halo of the line's colour.
#include "Mesh"

#ifdef FRAGMENT
void main()
{
    float inside = max(1.0 - abs(vUv.y * 2.0 - 1.0), 0.0);
    float core = smoothstep(0.7, 1.0, inside);
    oColour = vec4(vColour.rgb * (inside * inside * 1.5 + core * 2.0) + core * 0.2, vColour.a);
}
#endif
