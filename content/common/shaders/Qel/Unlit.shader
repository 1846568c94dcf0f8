{ "values": { "_Color": "#ffffff", "_MainTex": null, "_Cutoff": 0.5 } }
---
#include "Unlit"
