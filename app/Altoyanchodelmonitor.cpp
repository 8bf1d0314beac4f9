// Screen measurement (being written).
#include "app/Altoyanchodelmonitor.h"

bool DimensionesDelMonitor(int&, int&, int&, int&) { return false; }
bool LeerDimensionesEDID(int&, int&) { return false; }
