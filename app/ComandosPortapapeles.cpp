// Clipboard, help and view commands (being written).
#include "app/Unit1.h"

void TFZorvane::Salir1Click(TObject*) {}
void TFZorvane::CheckBox2Click(TObject*) {}
void TFZorvane::PageControl1Change(TObject*) {}
void TFZorvane::BitBtn1Click(TObject*) {}
void TFZorvane::SitioWeb1Click(TObject*) {}
void TFZorvane::BtnCopiarClick(TObject*) {}
void TFZorvane::Bitmap1Click(TObject*) {}
void TFZorvane::CopiarMetafile1Click(TObject*) {}
void TFZorvane::Sinfondo2Click(TObject*) {}
void TFZorvane::ContenidodelaAyuda1Click(TObject*) {}
void TFZorvane::AcercadeCdigodeBarrasInterleaved2of51Click(TObject*) {}
