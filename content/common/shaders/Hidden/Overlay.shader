{
  "queue": 4000,
  "state": { "blend": "Alpha", "cull": "Off", "depthTest": "Always" },
  "values": { "_Color": "#ffffff" },
  "samplers": { "_MainTex": { "clamps": true } }
}
---
#define NO_FOG
#include "Unlit"
