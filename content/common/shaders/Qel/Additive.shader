{
  "queue": 3000,
  "state": { "blend": "Additive", "cull": "Off" },
  "values": { "_Color": "#ffffff", "_MainTex": null }
}
---
#include "Unlit"
