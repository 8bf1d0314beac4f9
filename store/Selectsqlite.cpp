/*
 * Runs the saved-records dialog over one connection that the dialog keeps open for its whole life.
 * Construction opens the file and lists every record, and each change of the search text refills
 * the grid, with an empty text listing everything again. AgregarFila, which gets the dialog as its
 * context, writes each record below the last one and grows the grid. Deleting a record reruns the
 * current search, so the grid keeps matching the file.
 */
#include <stdexcept>

#include "code/Utiles.h"
#include "platform/system/CodePage.h"
#include "platform/windows/Dialogs.h"
#include "store/GuardaDatosSQLite.h"

TFLeerSQLite::TFLeerSQLite(TComponent* owner) : TForm(owner) {
    CrearDiseno();
    const std::wstring ruta = RutaBaseClientes();
    // This dialog never makes the file: only saving a record does.
    if (!ExisteArchivo(ruta)) throw CadenaEstrecha(L"Aún no hay datos guardados.");
    FRutaBD = NombreArchivoSQLite(ruta);
    const int codigo = FBaseDatos.Abrir(FRutaBD);
    // A failed open throws the Spanish text of its code rather than SQLite's own message.
    if (codigo != SQLITE_OK) throw std::runtime_error(CadenaEstrecha(TextoResultadoSQLite(codigo)));
    const wchar_t* const titulos[] = {L"Nombre", L"CUIT", L"Comprobante.", L"Pto. de Vta.", L"CAI", L"Vto."};
    // Row 0 holds the titles; records start at row 1, where FFilaSiguiente begins.
    for (int columna = 0; columna < 6; ++columna) StringGrid1->SetCells(columna, 0, titulos[columna]);
    ListarTodos();
}

// The header row and the row count stay: a listing that finds nothing leaves empty rows,
// never a record of an earlier listing. The next listing's rows start below the header.
void TFLeerSQLite::VaciarFilas() {
    for (int columna = 0; columna < StringGrid1->ColCount(); ++columna) {
        for (int fila = 1; fila < StringGrid1->RowCount(); ++fila) StringGrid1->SetCells(columna, fila, std::wstring());
    }
    FFilaSiguiente = 1;
}

void TFLeerSQLite::ListarTodos() {
    VaciarFilas();
    const int codigo = ListarRegistros(FBaseDatos, AgregarFila, this);
    if (codigo != SQLITE_OK) ShowMessage(TextoResultadoSQLite(codigo));
}

void TFLeerSQLite::BuscarPorNombre(const std::wstring& texto) {
    if (texto.empty()) {
        ListarTodos();
        return;
    }
    VaciarFilas();
    const int codigo = BuscarRegistros(FBaseDatos, CadenaEstrecha(texto), AgregarFila, this);
    if (codigo != SQLITE_OK) ShowMessage(TextoResultadoSQLite(codigo));
}

int TFLeerSQLite::AgregarFila(void* contexto, int cuenta, char** valores, char**) {
    // A null context returns nonzero, which stops the query with SQLITE_ABORT.
    if (contexto == nullptr) return -1;
    auto& dialogo = *static_cast<TFLeerSQLite*>(contexto);
    for (int columna = 0; columna < cuenta; ++columna) {
        const char* valor = valores[columna];
        // NULL columns become empty cells; the other values are widened from the 8-bit form they
        // were stored in.
        dialogo.StringGrid1->SetCells(columna, dialogo.FFilaSiguiente,
                                      valor != nullptr ? AnsiToWide(valor) : std::wstring());
    }
    ++dialogo.FFilaSiguiente;
    // Example: the first record goes to row 1, FFilaSiguiente becomes 2, and the grid shows the
    // header plus one row.
    dialogo.StringGrid1->SetRowCount(dialogo.FFilaSiguiente);
    return 0;
}

void TFLeerSQLite::Edit1Change(TObject*) { BuscarPorNombre(Edit1->Text()); }

void TFLeerSQLite::Button1Click(TObject*) {
    // The grid's current row names the record, with NOMBRE in column 0.
    const int fila = StringGrid1->Row();
    const std::wstring pregunta = L"Esta operación eliminará a \"" + StringGrid1->Cells(0, fila) +
                                  L"\" de la base de datos.\n\n¿Continúa?";
    if (MessageBox(this, pregunta, L"Eliminar registro", MB_YESNO) != IDYES) return;
    const int codigo = EliminarRegistro(FBaseDatos, CadenaEstrecha(StringGrid1->Cells(0, fila)));
    if (codigo != SQLITE_OK) throw std::runtime_error(CadenaEstrecha(TextoResultadoSQLite(codigo)));
    // Reruns the same search text, so the deleted row disappears and the filter stays.
    BuscarPorNombre(Edit1->Text());
}

void TFLeerSQLite::StringGrid1DblClick(TObject*) { SetModalResult(mrOk); }
