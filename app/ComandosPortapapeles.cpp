// Clipboard, help and view commands of the main window.
#include "app/Ajustes.h"
#include "app/DatosYCAI.h"
#include "app/SinFondoDurante.h"
#include "app/VentanaPrincipal.h"
#include "code/Puntero.h"
#include "platform/windows/Application.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Shell.h"
#include "platform/system/Text.h"

namespace {
// A copy of the metafile on the clipboard, only when the rendering before it drew: a
// rendering stopped by a check leaves the metafile of older data behind.
void CopiarMetafileSiDibujo(TFZorvane& ventana, bool dibujo) {
    if (dibujo && ventana.FMetafileSimbolo) Clipboard().SetEnhancedMetafile(ventana.FMetafileSimbolo->Bytes());
}
}  // namespace

void TFZorvane::Salir1Click(TObject*) { Close(); }

void TFZorvane::CheckBox2Click(TObject*) { Image1->SetProportional(CheckBox2->Checked()); }

void TFZorvane::PageControl1Change(TObject*) { StatusBar1->SetAutoHint(PageControl1->ActivePageIndex() != 1); }

void TFZorvane::BitBtn1Click(TObject*) {
    try {
        CopiarCodigoNumerico(this);
    } catch (const Exception&) {
        MostrarMensaje(L"Ha ocurrido un error inesperado al intentar copiar el código numérico al Portapapeles.",
                       L"Copiar código numérico", nullptr);
    }
}

void TFZorvane::SitioWeb1Click(TObject*) { ShellOpen(kPaginaDelProducto); }

void TFZorvane::BtnCopiarClick(TObject*) {
    // The button's own lower-left corner, one pixel in; mapped from the button itself so
    // that the menu still opens under it while the scroll box is scrolled.
    int x = 1;
    int y = BtnCopiar->Height();
    BtnCopiar->ClientToScreen(x, y);
    PopupMenu1->Popup(x, y);
}

void TFZorvane::Bitmap1Click(TObject*) {
    // An empty preview still takes the clipboard's earlier contents away.
    const TBitmap vacia;
    const TBitmap* imagen = Image1->Picture();
    Clipboard().Assign(imagen != nullptr ? *imagen : vacia);
}

void TFZorvane::CopiarMetafile1Click(TObject* Sender) {
    if (!FMetafileSimbolo) return;
    CopiarMetafileSiDibujo(*this, BtnVistaPreviaClick(Sender));
}

void TFZorvane::Sinfondo2Click(TObject* Sender) {
    if (!FMetafileSimbolo) return;
    const SinFondoDurante sinFondo(FSinFondo);
    CopiarMetafileSiDibujo(*this, BtnVistaPreviaClick(Sender));
}

void TFZorvane::ContenidodelaAyuda1Click(TObject*) {
    ShellOpen(ExtractFilePath(Application.ExeName()) + L"Ayuda_Zorvane.pdf");
}
