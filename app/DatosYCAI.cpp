/*
 * Event handlers and helpers for the data tab. Every edit sets FDatosModificados. The CAI field is
 * rebuilt after each rendering from the old field's text. After a rendering, a date rule decides
 * whether the copy button takes focus. Copying puts the digits on the clipboard as text.
 */
#include "app/DatosYCAI.h"

#include <utility>

#include "app/VentanaPrincipal.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Clock.h"

// Any edit marks the data as changed; DibujarSimbolo clears the mark.
void TFZorvane::Edit1Change(TObject*) { FDatosModificados = true; }

// Draws each item 5 pixels from the left. The item drawn as selected also becomes the combo's hint
// and the status bar text.
void TFZorvane::ComboBox1DrawItem(TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    const std::wstring texto = ComboBox1->Item(Index);
    TCanvas& lienzo = ComboBox1->Canvas();
    lienzo.FillRect(Rect);
    lienzo.TextOut(Rect.Left + 5, Rect.Top, texto);
    if (State & odSelected) {
        ComboBox1->SetHint(texto);
        StatusBar1->SetSimpleText(texto);
    }
}

void CrearEditCAI(TFZorvane* ventana) {
    // On the first call no field exists yet, so the text is empty.
    const std::wstring texto = ventana->FEditCAI ? ventana->FEditCAI->Text() : std::wstring();
    // The new field takes the old one's place on screen as it is made: no new widget has to
    // appear where the pointer may rest.
    auto campo = ventana->FEditCAI ? std::make_unique<TEdit>(ventana, *ventana->FEditCAI) : std::make_unique<TEdit>(ventana);
    campo->SetFont(ventana->EPtoVenta->Font());
    campo->SetAlignment(TAlignment::taRightJustify);
    campo->SetHint(L"Código de Autorización de Impresión: 14 dígitos numéricos");
    campo->SetMaxLength(14);
    campo->SetNumbersOnly(true);
    campo->SetShowHint(false);
    // The position is fixed, and the height follows EPtoVenta so both fields line up.
    campo->SetBounds(184, 150, 106, ventana->EPtoVenta->Height());
    // Carried over before the change handler is attached, so a rendering leaves the
    // inputs marked as unchanged.
    if (!texto.empty()) campo->SetText(texto);
    campo->OnChange = [ventana](TObject* sender) { ventana->Edit1Change(sender); };
    campo->SetParent(ventana->GroupBox1.get());
    campo->SetTabOrder(3);
    // The old field stays alive in anterior until the function returns, so it is destroyed only
    // after the new one is in the group box.
    auto anterior = std::exchange(ventana->FEditCAI, std::move(campo));
}

void EnfocarCopiarSegunFecha(TFZorvane* ventana) {
    const std::tm ahora = LocalTimeNow();
    // tm_wday counts from Sunday as 0, so 1, 3 and 4 are Monday, Wednesday and Thursday. For
    // example, Wednesday the 21st moves the focus, and Tuesday the 28th does not.
    const bool lunesMiercolesOJueves = ahora.tm_wday == 1 || ahora.tm_wday == 3 || ahora.tm_wday == 4;
    if (ahora.tm_mday >= 21 && lunesMiercolesOJueves) ventana->BitBtn1->SetFocus();
}

void CopiarCodigoNumerico(TFZorvane* ventana) {
    TClipboard& portapapeles = Clipboard();
    portapapeles.Open();
    // The destructor closes the clipboard even when reading the text or writing it throws.
    struct Cierre {
        TClipboard& portapapeles;
        ~Cierre() { portapapeles.Close(); }
    } cierre{portapapeles};
    const std::wstring texto = ventana->EditCodigoNumerico->Text();
    // Clearing first makes the text the clipboard's only contents.
    portapapeles.Clear();
    portapapeles.SetTextBuf(texto);
}
