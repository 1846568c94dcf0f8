{}
---
#include "Mesh"

#ifdef FRAGMENT
void main() {}
#endif
