#pragma once
// The store and preset commands of the main window as a person uses them: each command
// clicked, and the dialogs it opens answered through their real controls.
#include <string>

#include "app/VentanaPrincipal.h"
#include "platform/windows/UserInput.h"
#include "presets/Unombreconfig.h"
#include "presets/Upresets.h"
#include "store/GuardaDatosSQLite.h"
#include "support/Respondedor.h"

namespace comandos_prueba {

// "Guardar datos": the name typed into the save dialog and "Aceptar" pressed.
inline void GuardarRegistroComo(Respondedor& respondedor, TFZorvane& ventana, const std::wstring& nombre) {
    respondedor.Luego([nombre](ModalRequest& pedido) {
        auto* dialogo = dynamic_cast<TFGuardarSQLite*>(pedido.form);
        if (dialogo == nullptr) return int{mrCancel};
        dialogo->Edit1->SetFocus();
        TypeText(*dialogo->Edit1, nombre);
        ClickWithMouse(*dialogo->BAceptar);
        return dialogo->ModalResult();
    });
    ventana.Guardardatos1->Click();
}

// "Ver datos guardados": the record of that name double-clicked in the list.
inline void ElegirRegistro(Respondedor& respondedor, TFZorvane& ventana, const std::wstring& nombre) {
    respondedor.Luego([nombre](ModalRequest& pedido) {
        auto* dialogo = dynamic_cast<TFLeerSQLite*>(pedido.form);
        if (dialogo == nullptr) return int{mrCancel};
        for (int fila = 1; fila < dialogo->StringGrid1->RowCount(); ++fila) {
            if (dialogo->StringGrid1->Cells(0, fila) == nombre) DoubleClickGridCell(*dialogo->StringGrid1, 0, fila);
        }
        return dialogo->ModalResult();
    });
    ventana.Cargardatos1->Click();
}

// "Guardar configuración": the options saved under the name typed, which is then picked
// in the preset dialog as it is listed there and made the start-up preset with "Aceptar".
inline void GuardarPresetInicial(Respondedor& respondedor, TFZorvane& ventana, const std::wstring& escrito,
                                 const std::wstring& listado) {
    respondedor.Luego([escrito](ModalRequest& pedido) {
        auto* dialogo = dynamic_cast<TFNombreConfig*>(pedido.form);
        if (dialogo == nullptr) return int{mrCancel};
        TypeText(*dialogo->Edit1, escrito);
        ClickWithMouse(*dialogo->Button1);
        return dialogo->ModalResult();
    });
    respondedor.Luego([listado](ModalRequest& pedido) {
        auto* dialogo = dynamic_cast<TFPresets*>(pedido.form);
        if (dialogo == nullptr) return int{mrCancel};
        ChooseItem(*dialogo->ComboBox1, dialogo->ComboBox1->IndexOf(listado));
        ClickWithMouse(*dialogo->BAceptar);
        return dialogo->ModalResult();
    });
    ventana.BGuardarConf->Click();
}

inline void GuardarPresetInicial(Respondedor& respondedor, TFZorvane& ventana, const std::wstring& nombre) {
    GuardarPresetInicial(respondedor, ventana, nombre, nombre);
}

}  // namespace comandos_prueba
