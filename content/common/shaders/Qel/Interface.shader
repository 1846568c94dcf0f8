{
  "queue": 3000,
  "state": { "blend": "Alpha", "cull": "Off" },
  "values": { "_MainTex": null, "_Glyphs": 0 }
}
---
#include "Interface"
