{
  "queue": 3000,
  "state": { "blend": "Alpha", "cull": "Off" },
  "values": { "_Color": "#ffffff", "_MainTex": null }
}
---
#include "Unlit"
