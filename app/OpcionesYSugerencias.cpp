// Options tab (being written).
#include "app/Unit1.h"

void TFZorvane::Edit5Change(TObject*) {}
void TFZorvane::Edit6Change(TObject*) {}
void TFZorvane::Edit7Change(TObject*) {}
void TFZorvane::Edit8Change(TObject*) {}
void TFZorvane::Edit5Enter(TObject*) {}
void TFZorvane::Edit6Enter(TObject*) {}
void TFZorvane::Edit7Enter(TObject*) {}
void TFZorvane::Edit8Enter(TObject*) {}
void TFZorvane::BtnColorDeBarrasClick(TObject*) {}
void TFZorvane::Fuente1Click(TObject*) {}
void TFZorvane::BtnFuenteClick(TObject*) {}
void TFZorvane::Tipodefuentedelcdigonumrico1Click(TObject*) {}
void TFZorvane::CheckBoxCodNumericoClick(TObject*) {}
