/*
 * Turns SQLite result codes into Spanish messages and does the save-record dialog's work.
 * Construction makes sure "barras.bd" exists with its table: it creates both when the file is
 * missing, and only the table when an existing file lacks it. Aceptar then checks the two required
 * fields, fills in a default point of sale and saves the six edits as one record through a
 * connection of its own.
 */
#include "store/GuardaDatosSQLite.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "code/Puntero.h"
#include "code/Utiles.h"

namespace {
struct TextoDeCodigo {
    int codigo;
    const wchar_t* texto;
};

// Searched by code, not by position, since 100 and 101 follow 28.
constexpr TextoDeCodigo kTextosResultado[] = {
    {0, L"Resultado exitoso."},
    {1, L"Error SQL o base de datos no encontrada."},
    {2, L"Error lógico interno de SQLite."},
    {3, L"Permiso de acceso denegado."},
    {4, L"Rutina callback solicitó abortar."},
    {5, L"El archivo de base de datos está bloqueado."},
    {6, L"Una tabla en la base de datos está bloqueada."},
    {7, L"Fallo en malloc()"},
    {8, L"Intento de escribir en una base de datos de solo lectura."},
    {9, L"Operación terminada por sqlite3_interrupt()"},
    {10, L"Error de lectura o escritura en disco."},
    {11, L"La imagen de disco de la base de datos está mal conformada."},
    {12, L"opcode desconocido en sqlite3_file_control()"},
    {13, L"Inserción fallida por falta de capacidad en la base de datos."},
    {14, L"No se pudo abrir el archivo de base de datos."},
    {15, L"Error en el protocolo de bloqueo de la base de datos."},
    {16, L"La base de datos está vacía."},
    {17, L"El esquema de la base de datos ha cambiado."},
    {18, L"Cadena de texto o BLOB excede el límite de capacidad."},
    {19, L"Operación cancelada por condición de restricción."},
    {20, L"Tipo de dato erróneo."},
    {21, L"Biblioteca utilizada en forma incorrecta."},
    {22, L"Característica del sistema operativo no soportada en el sistema huésped."},
    {23, L"Autorización denegada."},
    {24, L"Error de formato en la base de datos auxiliar."},
    {25, L"Segundo parámetro de sqlite3_bind fuera de rango."},
    {26, L"El archivo abierto no es un archivo de base de datos."},
    {27, L"Notificación de sqlite3_log()"},
    {28, L"Advertencia de sqlite3_log()"},
    {100, L"Existe otro registro disponible en sqlite3_step()"},
    {101, L"sqlite3_step() ha finalizado la ejecución."},
};
}  // namespace

std::wstring TextoResultadoSQLite(int codigo) {
    const auto encontrado = std::find_if(std::begin(kTextosResultado), std::end(kTextosResultado),
                                         [codigo](const TextoDeCodigo& fila) { return fila.codigo == codigo; });
    // Example: 101 finds its row, while 30, or any other code not listed, gets "Bien.".
    return encontrado != std::end(kTextosResultado) ? encontrado->texto : L"Bien.";
}

namespace {
// A file left without its table (an interrupted first creation leaves it empty) would
// fail every save; it gets the table. A file that cannot be read stays as it is and the
// save reports why.
void DarTablaSiFalta(const std::string& archivo) {
    ConexionSQLite conexion;
    // A failed open, or a table already there, leaves the file untouched, and nothing is reported.
    if (conexion.Abrir(archivo) == SQLITE_OK && FaltaTablaClientes(conexion)) CrearTablaClientes(conexion);
}
}  // namespace

TFGuardarSQLite::TFGuardarSQLite(TComponent* owner) : TForm(owner) {
    CrearDiseno();
    const std::wstring ruta = RutaBaseClientes();
    FRutaBD = NombreArchivoSQLite(ruta);
    // An existing file only gets its table checked; a failure there does not stop the dialog.
    if (ExisteArchivo(ruta)) {
        DarTablaSiFalta(FRutaBD);
        return;
    }
    ConexionSQLite conexion;
    // Opening a missing file creates it. A table creation that fails after this leaves an empty
    // file, which the next construction gives its table through DarTablaSiFalta.
    if (conexion.Abrir(FRutaBD) != SQLITE_OK) throw std::runtime_error(conexion.TextoError());
    const int codigo = CrearTablaClientes(conexion);
    if (codigo != SQLITE_OK) throw std::runtime_error(CadenaEstrecha(TextoResultadoSQLite(codigo)));
}

void TFGuardarSQLite::BAceptarClick(TObject*) {
    const struct {
        TEdit* campo;
        const wchar_t* mensaje;
    } obligatorios[] = {
        {Edit1.get(), L"Debe elegir un nombre para este conjunto de datos."},
        {Edit2.get(), L"El registro debe contener al menos un número de CUIT."},
    };
    // Checked in order, so with both fields empty only the name's message shows, and the focus
    // goes to Edit1.
    for (const auto& obligatorio : obligatorios) {
        if (!obligatorio.campo->Text().empty()) continue;
        MostrarMensaje(obligatorio.mensaje, L"Guardar datos", nullptr);
        obligatorio.campo->SetFocus();
        // Resets the result so that the button's mrOk is not left in place.
        SetModalResult(mrNone);
        return;
    }
    // Example: an empty point of sale is saved as "0001", and the edit shows it too.
    if (Edit4->Text().empty()) Edit4->SetText(L"0001");

    ConexionSQLite conexion;
    // Each save opens its own connection, which closes when conexion goes at the end of the click.
    if (conexion.Abrir(FRutaBD) != SQLITE_OK) throw std::runtime_error(conexion.TextoError());
    // CadenaEstrecha gives the 8-bit form the store expects of every text.
    const int codigo = GuardarRegistro(conexion, {CadenaEstrecha(Edit1->Text()), CadenaEstrecha(Edit2->Text()),
                                                  CadenaEstrecha(Edit3->Text()), CadenaEstrecha(Edit4->Text()),
                                                  CadenaEstrecha(Edit5->Text()), CadenaEstrecha(Edit6->Text())});
    if (codigo != SQLITE_OK) {
        std::wstring texto = TextoResultadoSQLite(codigo);
        // Only a constraint failure gets this extra sentence about the name after the code's text.
        if (codigo == SQLITE_CONSTRAINT) texto += L"\n\nYa existe un registro con el mismo nombre.";
        MostrarMensaje(texto, L"Insertar registro", nullptr);
    }
}
