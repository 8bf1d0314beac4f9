// The generate command (being written).
#include "app/Unit1.h"

bool TFZorvane::BtnVistaPreviaClick(TObject*) { return false; }
void TFZorvane::Generarimagen1Click(TObject* Sender) { BtnVistaPreviaClick(Sender); }
