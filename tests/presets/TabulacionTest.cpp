// Tab and Shift+Tab in the preset dialogs, pressed as a person presses them: each key runs
// the dialog's tab order round and passes over a button while it is disabled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "code/Utiles.h"
#include "platform/system/Text.h"
#include "presets/Loadpreset.h"
#include "presets/Ueliminaropcion.h"
#include "presets/Unombreconfig.h"
#include "presets/Upresets.h"
#include "support/TabulacionDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

// The preset dialog reads the main window and a presets file with a second preset to pick.
class TabulacionDePresets : public VentanaPrincipal {
protected:
    void SetUp() override {
        std::filesystem::create_directories(ToUtf8(CarpetaZorvane()));
        std::ofstream(ToUtf8(RutaPresets()), std::ios::binary)
            << "[Preset]\r\nName=Default\r\n[Default]\r\nBarra_delgada=1\r\n[Otra]\r\nBarra_delgada=2\r\n";
        VentanaPrincipal::SetUp();
    }
    void TearDown() override {
        VentanaPrincipal::TearDown();
        std::filesystem::remove_all(ToUtf8(CarpetaDatosComunes() + L"/Velmora"));
    }
};

}  // namespace

TEST_F(TabulacionDePresets, TabAndShiftTabRunEachDialogsTabOrderRound) {
    TFZorvane& v = *ventana;
    // "Aplicar" is enabled only once another preset is picked.
    const auto dialogoDePresets = [&](bool elegirOtra) {
        TFPresets dialogo(&v, false);
        if (elegirOtra) ChooseItem(*dialogo.ComboBox1, dialogo.ComboBox1->IndexOf(L"Otra"));
        ASSERT_EQ(dialogo.BAplicar->Enabled(), elegirOtra);
        std::vector<Parada> ciclo{{"ComboBox1", dialogo.ComboBox1.get()}};
        if (elegirOtra) ciclo.push_back({"Aplicar", dialogo.BAplicar.get()});
        ciclo.insert(ciclo.end(), {{"Aceptar", dialogo.BAceptar.get()}, {"Cancelar", dialogo.BCancelar.get()}});
        AbrirYRecorrer(respondedor, dialogo, ciclo);
    };
    RecorrerCada({
        {"preset dialog, Aplicar disabled", [&] { dialogoDePresets(false); }},
        {"preset dialog, Aplicar enabled by a pick", [&] { dialogoDePresets(true); }},
        {"new-name dialog",
         [&] {
             TFNombreConfig dialogo(&v);
             AbrirYRecorrer(respondedor, dialogo,
                            {{"Edit1", dialogo.Edit1.get()},
                             {"Aceptar", dialogo.Button1.get()},
                             {"Cancelar", dialogo.Button2.get()}});
         }},
        {"delete confirmation",
         [&] {
             TFEliminar dialogo(&v, L"Otra");
             AbrirYRecorrer(respondedor, dialogo, {{"Si", dialogo.Button1.get()}, {"No", dialogo.Button2.get()}});
         }},
    });
}
