// Image saving (being written).
#include "app/Unit1.h"

void TFZorvane::Guardarimagen1Click(TObject*) {}
void TFZorvane::Guardarcomo1Click(TObject*) {}
