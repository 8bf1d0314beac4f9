#include "presets/Upresets.h"

#include <unordered_set>

#include "app/VentanaPrincipal.h"
#include "code/Puntero.h"
#include "presets/Loadpreset.h"
#include "presets/Ueliminaropcion.h"
#include "presets/Unombreconfig.h"

namespace {

// The sections that the file reaches by their names. A later section whose name the file
// takes for an earlier one's (letter case and blanks around it aside) is never read, written
// or erased by that name: listed, applying or deleting it would act on the earlier one. It
// stays in the file as it is. The file's keys of the names find the twins in one pass, as a
// file of many presets needs.
std::vector<std::wstring> SeccionesAlcanzadas(const std::vector<std::wstring>& secciones) {
    std::unordered_set<std::wstring> vistas;
    std::vector<std::wstring> alcanzadas;
    for (const std::wstring& seccion : secciones) {
        if (vistas.insert(TIniFile::NameKey(seccion)).second) alcanzadas.push_back(seccion);
    }
    return alcanzadas;
}

}  // namespace

TFPresets::TFPresets(TComponent* owner, bool modoGuardar) : TForm(owner), FModoGuardar(modoGuardar) {
    CrearDiseno();
    FIniPresets = std::make_unique<TIniFile>(RutaPresets());
    const std::wstring nombreInicial = LeerNombrePreset(*FIniPresets);
    FIniPresets->ReadSections(FListaPresets);
    FListaPresets = SeccionesAlcanzadas(FListaPresets);
    // The start-up name's section is left out by its name: in a file emptied by hand the
    // first section written is a preset, and "Preset" then follows it.
    std::erase_if(FListaPresets, EsSeccionInicial);
    ComboBox1->SetItems(FListaPresets);
    // The start-up name is found as the file finds its section, blanks around it and letter
    // case ignored: a name kept with a blank at either end still names its preset. The
    // dialog then knows it by the listed name, which "Aceptar" writes back.
    int mostrado = -1;
    for (int i = 0; i < ComboBox1->ItemCount() && mostrado < 0; ++i) {
        if (TIniFile::SameName(ComboBox1->Item(i), nombreInicial)) mostrado = i;
    }
    ComboBox1->SetItemIndex(mostrado);
    FNombreInicial = mostrado >= 0 ? ComboBox1->Item(mostrado) : nombreInicial;
}

void TFPresets::FormShow(TObject* sender) {
    if (FModoGuardar) BAgnadirClick(sender);
}

void TFPresets::BAgnadirClick(TObject*) {
    FNombrePendiente.clear();
    FNuevoPendiente = false;
    const auto nombrar = std::make_unique<TFNombreConfig>(this);
    nombrar->FNombres = &FListaPresets;
    nombrar->FCantidadNombres = ComboBox1->ItemCount();
    if (nombrar->ShowModal() != mrOk) return;
    FNombrePendiente = nombrar->FNombreElegido;
    if (FNombrePendiente.empty() || FIniPresets->SectionExists(FNombrePendiente)) return;
    ComboBox1->AddItem(FNombrePendiente);
    FSeleccionPendiente = false;
    FNuevoPendiente = true;
    AplicarCambios();
}

void TFPresets::ComboBox1Select(TObject*) {
    FSeleccionPendiente = ComboBox1->Text() != FNombreInicial;
    BAplicar->SetEnabled(FSeleccionPendiente);
    FNombrePendiente = FSeleccionPendiente ? ComboBox1->Text() : std::wstring();
}

void TFPresets::AplicarCambios() {
    if (FSeleccionPendiente) {
        CargarPreset(ComboBox1->Text());
        FZorvane->LabelConf->SetCaption(ComboBox1->Text());
        FSeleccionPendiente = false;
    } else if (FNuevoPendiente) {
        GuardarPreset(FNombrePendiente);
        FNuevoPendiente = false;
    }
}

void TFPresets::BAplicarClick(TObject*) {
    AplicarCambios();
    GuardarNombrePreset(ComboBox1->Text());
    BAplicar->SetEnabled(false);
}

void TFPresets::BAceptarClick(TObject*) {
    AplicarCambios();
    GuardarNombrePreset(ComboBox1->Text());
    SetModalResult(mrOk);
}

void TFPresets::BEliminarClick(TObject*) {
    const std::wstring mostrado = ComboBox1->Text();
    if (mostrado == kPresetPorDefecto) {
        MostrarMensaje(L"No se puede eliminar la configuración por defecto.", L"Eliminar", nullptr);
        return;
    }
    const auto confirmar = std::make_unique<TFEliminar>(this, mostrado);
    if (confirmar->ShowModal() != mrYes) return;

    if (FNombrePendiente.empty() || FNombreInicial == mostrado) {
        // The start-up preset goes: "Default" takes its place at once, in the file too,
        // since its section is already gone and "Cancelar" could not bring it back.
        if (FIniPresets->SectionExists(mostrado)) FIniPresets->EraseSection(mostrado);
        ComboBox1->DeleteItem(ComboBox1->ItemIndex());
        ComboBox1->SetItemIndex(ComboBox1->IndexOf(kPresetPorDefecto));
        GuardarNombrePreset(kPresetPorDefecto);
        CargarPreset(kPresetPorDefecto);
        FZorvane->LabelConf->SetCaption(kPresetPorDefecto);
    } else {
        ComboBox1->SetItemIndex(ComboBox1->IndexOf(FNombreInicial));
        if (FIniPresets->SectionExists(mostrado)) FIniPresets->EraseSection(mostrado);
        ComboBox1->DeleteItem(ComboBox1->IndexOf(mostrado));
        FZorvane->LabelConf->SetCaption(FNombreInicial);
    }
    FSeleccionPendiente = false;
    FNuevoPendiente = false;
    BAplicar->SetEnabled(false);
}

void TFPresets::CargarPreset(const std::wstring& nombre) { LeerPreset(*FIniPresets, nombre, *FZorvane); }

void TFPresets::GuardarPreset(const std::wstring& nombre) { EscribirPreset(*FIniPresets, nombre, *FZorvane); }

void TFPresets::GuardarNombrePreset(const std::wstring& nombre) {
    FIniPresets->WriteString(kSeccionInicial, L"Name", nombre);
    FNombreInicial = nombre;
}
