{
  "queue": 4500,
  "state": { "blend": "Alpha", "cull": "Off", "depthTest": "Always" },
  "values": { "_Color": "#000000", "_Size": 0, "_Feather": 0.1 }
}
---
// Covers the view beyond an angle from straight ahead. Going by angle makes both eyes agree, as if it were far away.

#define OWN_VERTEX_STAGE
#include "Mesh"

#ifdef VERTEX
void main()
{
    PassVertex(aPosition);
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform vec4 _Color;
uniform float _Size;
uniform float _Feather;

void main()
{
    vec2 slope = (vUv * 2.0 - 1.0 - uProjection[2].xy) / vec2(uProjection[0][0], uProjection[1][1]);
    float angle = degrees(atan(length(slope)));
    float edge = 65.0 - 48.0 * _Size;
    oColour = vec4(_Color.rgb, _Color.a * smoothstep(edge - 48.0 * _Feather, edge + 48.0 * _Feather + 0.01, angle));
}
#endif
