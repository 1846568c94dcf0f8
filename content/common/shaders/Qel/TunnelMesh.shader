{
  "queue": 4500,
  "state": { "blend": "Alpha", "cull": "Off", "depthTest": "Always", "depthWrite": false },
  "values": { "_Color": "#000000", "_AngularVelocity": 0, "_FeatherSize": 0.1, "_ModelWorldSize": 0.3 }
}
---
// The comfort vignette on a quad just ahead of the eyes: clear in the middle, closing in as the size grows.
// The quad is a unit one, drawn _ModelWorldSize metres across.

#define OWN_VERTEX_STAGE
#include "Mesh"

#ifdef VERTEX
uniform float _ModelWorldSize;

void main()
{
    PassVertex(aPosition * _ModelWorldSize);
}
#else
uniform vec4 _Color;
uniform float _AngularVelocity;  // How much of the view it covers, from 0 to about 1.15.
uniform float _FeatherSize;     // The soft edge's width, as a fraction of the quad's half width.

void main()
{
    float radius = length(vUv * 2.0 - 1.0);
    float edge = 1.45 - 1.1 * _AngularVelocity;
    oColour = vec4(_Color.rgb, _Color.a * smoothstep(edge - _FeatherSize, edge + _FeatherSize + 0.001, radius));
}
#endif
