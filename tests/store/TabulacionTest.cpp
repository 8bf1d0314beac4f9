// Tab and Shift+Tab in the customer store's dialogs, pressed as a person presses them: each
// key runs the dialog's tab order round; the grid of records keeps no Tab for its cells.
#include <gtest/gtest.h>

#include "store/BaseClientes.h"
#include "store/GuardaDatosSQLite.h"
#include "support/BaseDePrueba.h"
#include "support/TabulacionDePrueba.h"

TEST(TabulacionDeLaBase, TabAndShiftTabRunEachDialogsTabOrderRound) {
    const base_prueba::ArchivoClientes archivo;
    Respondedor respondedor;
    RecorrerCada({
        {"save-record dialog",
         [&] {
             TFGuardarSQLite dialogo(nullptr);
             AbrirYRecorrer(respondedor, dialogo,
                            {{"Aceptar", dialogo.BAceptar.get()},
                             {"Cancelar", dialogo.BCancelar.get()},
                             {"Edit1", dialogo.Edit1.get()},
                             {"Edit2", dialogo.Edit2.get()},
                             {"Edit3", dialogo.Edit3.get()},
                             {"Edit4", dialogo.Edit4.get()},
                             {"Edit5", dialogo.Edit5.get()},
                             {"Edit6", dialogo.Edit6.get()}});
         }},
        // Records in the grid, so that it has cells for a Tab to wander through.
        {"saved-records dialog",
         [&] {
             {
                 ConexionSQLite conexion;
                 ASSERT_EQ(conexion.Abrir(NombreArchivoSQLite(RutaBaseClientes())), SQLITE_OK);
                 if (FaltaTablaClientes(conexion)) {
                     ASSERT_EQ(CrearTablaClientes(conexion), SQLITE_OK);
                 }
                 for (const char* nombre : {"Ana", "Juan", "Pedro"}) {
                     ASSERT_EQ(GuardarRegistro(conexion, {nombre, "30500010912", "001.  Facturas A", "00001",
                                                          "12345678901234", "31/12/2020"}),
                               SQLITE_OK);
                 }
             }
             TFLeerSQLite dialogo(nullptr);
             ASSERT_EQ(dialogo.StringGrid1->Cells(0, 3), L"Pedro");
             AbrirYRecorrer(respondedor, dialogo,
                            {{"StringGrid1", dialogo.StringGrid1.get()},
                             {"Buscar", dialogo.Edit1.get()},
                             {"Eliminar", dialogo.Button1.get()},
                             {"Cancelar", dialogo.Button2.get()},
                             {"Seleccionar", dialogo.Button3.get()}});
         }},
    });
}
