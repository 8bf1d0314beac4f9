/*
 * Builds the About box, then replaces the version label's caption with the running executable's
 * file version, written as four dotted decimals. Clicking the link label opens the maker's home
 * page.
 */
#include "app/AboutBox.h"

#include "app/Ajustes.h"
#include "platform/windows/Application.h"
#include "platform/system/FileVersion.h"
#include "platform/system/Shell.h"

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner) {
    CrearDiseno();
    // This runs after CrearDiseno, so it replaces the clBtnFace colour that the layout set.
    SetColor(0xF7F6F8);
    VersionArchivo version;
    LeerVersionArchivo(version);
    LVersion->SetCaption(L"Versión " + TextoVersion(version));
}

void TAboutBox::Label1Click(TObject*) { ShellOpen(kSitioDelFabricante); }

void LeerVersionArchivo(VersionArchivo& version) {
    // The record is reset first, so one reused from an earlier call keeps no old name or numbers.
    version = VersionArchivo{};
    version.NombreArchivo = Application.ExeName();
    const auto numeros = ReadFileVersion(version.NombreArchivo);
    if (!numeros) return;
    version.Mayor = numeros->Major;
    version.Menor = numeros->Minor;
    version.Revision = numeros->Release;
    version.Compilacion = numeros->Build;
}

std::wstring TextoVersion(const VersionArchivo& version) {
    return std::to_wstring(version.Mayor) + L"." + std::to_wstring(version.Menor) + L"." +
           std::to_wstring(version.Revision) + L"." + std::to_wstring(version.Compilacion);
}
