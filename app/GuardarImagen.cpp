// "Guardar imagen como..." and "Guardar imagen": the last rendering to a PNG or EMF file.
#include "app/GuardarImagen.h"

#include "app/SinFondoDurante.h"
#include "app/VentanaPrincipal.h"
#include "code/Puntero.h"
#include "platform/system/Exceptions.h"
#include "platform/system/LastError.h"
#include "platform/system/Text.h"

namespace {
constexpr int kTipoEmfSinFondo = 3;

std::wstring ExtensionEnMinusculas(const std::wstring& nombre) { return AnsiLowerCase(ExtractFileExt(nombre)); }

[[noreturn]] void ExtensionInvalida() { throw Exception(L"Extensión de archivo inválida."); }

// The system's text of the failing call when there is one, else the failure's own message.
std::wstring TextoDelFallo(const Exception& fallo) {
    const std::wstring texto = TextoUltimoError();
    return texto.empty() ? fallo.Message() : texto;
}

// Draws the symbol again, without background for the third file type; true when it drew.
bool DibujarParaTipo(TFZorvane& ventana, TObject* sender, int tipoDeArchivo) {
    if (tipoDeArchivo != kTipoEmfSinFondo) return ventana.BtnVistaPreviaClick(sender);
    const SinFondoDurante sinFondo(ventana.FSinFondo);
    return ventana.BtnVistaPreviaClick(sender);
}

// Writes the product that the name's extension selects, when there is one. The metafile
// is drawn again first, with or without background as the file type chosen with the name
// asks, and written only when that drawing happened: one stopped by a check leaves the
// metafile of older data. An ".emf" name under the PNG file type gets it with its background.
void EscribirSegunExtension(TFZorvane& ventana, TObject* sender) {
    const std::wstring extension = ExtensionEnMinusculas(ventana.FNombreImagen);
    if (extension == L".png") {
        if (ventana.FPngSimbolo) ventana.FPngSimbolo->SaveToFile(ventana.FNombreImagen);
    } else if (extension == L".emf") {
        // The dialog's file type changes only when a name is accepted with it.
        if (ventana.FMetafileSimbolo && DibujarParaTipo(ventana, sender, ventana.SavePictureDialog1.FilterIndex)) {
            ventana.FMetafileSimbolo->SaveToFile(ventana.FNombreImagen);
        }
    } else {
        ExtensionInvalida();
    }
}
}  // namespace

std::wstring TextoUltimoError() {
    const int codigo = GetLastError();
    if (codigo == 0) return {};
    const std::wstring texto = SystemErrorText(codigo);
    return texto.empty() ? L"Error" : texto;
}

void TFZorvane::Guardarcomo1Click(TObject* Sender) {
    if (!FPngSimbolo && !FMetafileSimbolo) return;
    if (!SavePictureDialog1.Execute(this)) return;
    FNombreImagen = SavePictureDialog1.FileName;

    const auto fallar = [this](const std::wstring& texto) {
        MessageBox(this, texto, L"Guardar imagen como...", MB_ICONERROR);
        FNombreImagen.clear();
    };
    // Only a failure of this save may give the message its text, never one left by an earlier call.
    SetLastError(0);
    try {
        EscribirSegunExtension(*this, Sender);
    } catch (const Exception& fallo) {
        fallar(TextoDelFallo(fallo));
    } catch (...) {
        fallar(TextoUltimoError());
    }
}

void TFZorvane::Guardarimagen1Click(TObject* Sender) {
    if (FNombreImagen.empty() || ExtractFileName(FNombreImagen) == L"Sin título") {
        Guardarcomo1Click(Sender);
        return;
    }
    SetLastError(0);
    try {
        // The file gets what was chosen with its name, not whatever the last rendering or
        // clipboard copy left in the metafile.
        EscribirSegunExtension(*this, Sender);
    } catch (const Exception& fallo) {
        MostrarMensaje(TextoDelFallo(fallo), L"Error al guardar la imagen", nullptr);
    }
}
