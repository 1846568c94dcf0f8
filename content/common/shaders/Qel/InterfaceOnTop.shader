{
  "queue": 4000,
  "state": { "blend": "Alpha", "cull": "Off", "depthTest": "Always" },
  "values": { "_MainTex": null, "_Glyphs": 0 }
}
---
#include "Interface"
