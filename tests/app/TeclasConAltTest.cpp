// Alt with a letter or digit that no window of the program takes as an access letter types
// nothing into the field that has the focus: in the main window, the field made at run time
// and every dialog with a field.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

#include <string>

#include "presets/Unombreconfig.h"
#include "store/GuardaDatosSQLite.h"
#include "support/BaseDePrueba.h"
#include "support/DialogoFuenteDePrueba.h"
#include "support/TabulacionDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

// Q, Z and 2 are no access letter of any of the program's windows.
constexpr wchar_t kSinDueno[] = {L'q', L'z', L'2'};

// The field focused, a digit typed, then Alt with each key: the digit stays alone.
template <class Campo>
void AltNoEscribe(TForm& ventana, Campo& campo) {
    campo.SetFocus();
    TypeText(campo, L"1");
    for (const wchar_t letra : kSinDueno) PressWith(ventana, Held::Alt, letra);
    EXPECT_EQ(campo.Text(), L"1");
}

// The same in the modal dialog, while it is up.
template <class Dialogo, class Campo>
void AltNoEscribeEnDialogo(Respondedor& respondedor, Dialogo& dialogo, Campo& campo) {
    respondedor.Luego([&](ModalRequest&) {
        AltNoEscribe(dialogo, campo);
        return int{mrCancel};
    });
    dialogo.ShowModal();
}

TEST_F(VentanaPrincipal, AltWithAKeyNoWindowTakesTypesNothingInAnyField) {
    const base_prueba::ArchivoClientes archivo;
    TFZorvane& v = *ventana;
    RecorrerCada({
        {"CUIT", [&] { AltNoEscribe(v, *v.Edit1); }},
        {"CAI, made at run time", [&] { AltNoEscribe(v, *v.FEditCAI); }},
        {"narrow bar, numbers only",
         [&] {
             v.PageControl1->SetActivePageIndex(1);
             v.Edit5->SetText(L"");
             AltNoEscribe(v, *v.Edit5);
         }},
        {"memo",
         [&] {
             v.PageControl1->SetActivePageIndex(1);
             v.Memo1->SetText(L"");
             AltNoEscribe(v, *v.Memo1);
         }},
        {"new-name dialog",
         [&] {
             TFNombreConfig dialogo(&v);
             AltNoEscribeEnDialogo(respondedor, dialogo, *dialogo.Edit1);
         }},
        {"save-record dialog",
         [&] {
             TFGuardarSQLite dialogo(&v);
             AltNoEscribeEnDialogo(respondedor, dialogo, *dialogo.Edit1);
         }},
        {"saved-records search",
         [&] {
             TFLeerSQLite dialogo(&v);
             AltNoEscribeEnDialogo(respondedor, dialogo, *dialogo.Edit1);
         }},
        {"font dialog",
         [&] {
             dialogo_fuente::EnElDialogoReal(respondedor, [](QDialog& dialogo) {
                 for (const QString& campo : {QStringLiteral("Fuente"), QStringLiteral("Tamaño")}) {
                     auto* escrito = dialogo_fuente::Nombrado<QLineEdit>(dialogo, campo);
                     escrito->setFocus();
                     escrito->clear();
                     dialogo_fuente::Escribir(dialogo, QStringLiteral("1"));
                     for (const wchar_t letra : kSinDueno) dialogo_fuente::Alt(dialogo, static_cast<char>(letra));
                     EXPECT_EQ(escrito->text(), QStringLiteral("1")) << campo.toStdString();
                 }
                 dialogo_fuente::Escape(dialogo);
             });
             v.Tipodefuentedelcdigonumrico1->Click();
         }},
    });
}

}  // namespace
