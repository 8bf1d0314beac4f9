// Tab and Shift+Tab in the main window and in the dialogs of its folder, pressed as a
// person presses them: each key runs the form's tab order round, a container's controls
// where the container stands, a page's controls only while that page is in front.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AboutBox.h"
#include "app/Coloryfuente.h"
#include "code/Puntero.h"
#include "support/DatosDePrueba.h"
#include "support/TabulacionDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

// The tabs, then a page's own controls, then what stands below the pages.
std::vector<Parada> Ciclo(TFZorvane& v, std::vector<Parada> pagina) {
    std::vector<Parada> ciclo{{"PageControl1", v.PageControl1.get()}};
    ciclo.insert(ciclo.end(), pagina.begin(), pagina.end());
    ciclo.insert(ciclo.end(), {{"BtnVistaPrevia", v.BtnVistaPrevia.get()},
                               {"BtnCopiar", v.BtnCopiar.get()},
                               {"CheckBox2", v.CheckBox2.get()},
                               {"EditCodigoNumerico", v.EditCodigoNumerico.get()},
                               {"BitBtn1", v.BitBtn1.get()}});
    return ciclo;
}

std::vector<Parada> CicloDatos(TFZorvane& v) {
    return Ciclo(v, {{"Edit1", v.Edit1.get()},
                     {"ComboBox1", v.ComboBox1.get()},
                     {"EPtoVenta", v.EPtoVenta.get()},
                     {"FEditCAI", v.FEditCAI.get()},
                     {"Edit4", v.Edit4.get()}});
}

std::vector<Parada> CicloOpciones(TFZorvane& v) {
    return Ciclo(v, {{"Edit5", v.Edit5.get()},
                     {"Edit6", v.Edit6.get()},
                     {"Edit7", v.Edit7.get()},
                     {"Edit8", v.Edit8.get()},
                     {"Memo1", v.Memo1.get()},
                     {"CheckBoxCodNumerico", v.CheckBoxCodNumerico.get()},
                     {"BtnFuente", v.BtnFuente.get()},
                     {"BtnColorDeBarras", v.BtnColorDeBarras.get()},
                     {"BGuardarConf", v.BGuardarConf.get()}});
}

}  // namespace

// Each form of this folder, and the message window that the main window's checks open.
TEST_F(VentanaPrincipal, TabAndShiftTabRunEachFormsTabOrderRound) {
    TFZorvane& v = *ventana;
    RecorrerCada({
        {"main window, Datos in front",
         [&] {
             v.PageControl1->SelectTabByUser(0);
             RecorrerCiclo(v, CicloDatos(v));
         }},
        {"main window, Opciones in front",
         [&] {
             v.PageControl1->SelectTabByUser(1);
             RecorrerCiclo(v, CicloOpciones(v));
         }},
        // Each generation makes the CAI field anew; the new one keeps the old one's place.
        {"main window after a generation",
         [&] {
             v.PageControl1->SelectTabByUser(0);
             SetClockForTests(UnMartes);
             datos_prueba::EscribirDatosValidos(v);
             const TEdit* anterior = v.FEditCAI.get();
             ClickWithMouse(*v.BtnVistaPrevia);
             ASSERT_EQ(v.EditCodigoNumerico->Text(), datos_prueba::kDigitos);
             ASSERT_NE(v.FEditCAI.get(), anterior);
             RecorrerCiclo(v, CicloDatos(v));
         }},
        {"bar-colour dialog",
         [&] {
             TFColorFuente dialogo(&v);
             AbrirYRecorrer(respondedor, dialogo, {{"Aceptar", dialogo.Button1.get()}, {"Cancelar", dialogo.Button2.get()}});
         }},
        {"About box",
         [&] {
             TAboutBox caja(&v);
             AbrirYRecorrer(respondedor, caja, {{"OK", caja.OKButton.get()}});
         }},
        {"message window",
         [&] {
             TFPuntero mensaje(nullptr);
             AbrirYRecorrer(respondedor, mensaje, {{"Aceptar", mensaje.Button1.get()}});
         }},
    });
}
