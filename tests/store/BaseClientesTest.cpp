// The customer file: its table, the 8-bit texts it keeps, the five statements with their
// bound values, and the texts of the result codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "code/Utiles.h"
#include "platform/system/CodePage.h"
#include "platform/system/Text.h"
#include "store/BaseClientes.h"
#include "store/GuardaDatosSQLite.h"
#include "support/BaseDePrueba.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// Collects each row that a query hands to its callback as one inner vector of texts, writing
// "<null>" for a null column; returning 0 lets the query go on to the next row.
int Juntar(void* contexto, int cuenta, char** valores, char**) {
    auto& filas = *static_cast<Filas*>(contexto);
    filas.emplace_back();
    for (int c = 0; c < cuenta; ++c) filas.back().push_back(valores[c] != nullptr ? valores[c] : "<null>");
    return 0;
}

// Returning a nonzero value from the callback makes the query stop at the first row it delivers,
// and the statement then returns SQLITE_ABORT, which the stopping test expects.
int Parar(void*, int, char**, char**) { return 1; }

// Only the name and the CUIT vary between records; the other four fields are fixed texts, so a
// test can tell records apart by name alone.
CamposCliente Campos(const std::wstring& nombre, const std::wstring& cuit = L"30-50001091-2") {
    return {CadenaEstrecha(nombre), CadenaEstrecha(cuit), "001.  Facturas A", "00001", "12345678901234", "31/12/2020"};
}


// Each test gets a fresh file with only the empty CLIENTES table; an ASSERT failure in SetUp skips
// the test body.
class BaseClientes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(conexion.Abrir(NombreArchivoSQLite(archivo.Ruta().wstring())), SQLITE_OK);
        ASSERT_EQ(CrearTablaClientes(conexion), SQLITE_OK);
    }

    // The ASSERT returns only from this helper, so a failed save skips the remaining names but
    // lets the calling test keep running.
    void Guardar(const std::vector<std::wstring>& nombres) {
        for (const auto& nombre : nombres) ASSERT_EQ(GuardarRegistro(conexion, Campos(nombre)), SQLITE_OK);
    }

    // The names that a search lists, as 16-bit texts read back through the code page.
    std::vector<std::wstring> Buscar(const std::wstring& texto) {
        Filas filas;
        EXPECT_EQ(BuscarRegistros(conexion, CadenaEstrecha(texto), Juntar, &filas), SQLITE_OK);
        std::vector<std::wstring> nombres;
        // Only column 0, the name, is kept, and at() throws if a search ever hands back a row with
        // no columns.
        for (const auto& fila : filas) nombres.push_back(AnsiToWide(fila.at(0)));
        return nombres;
    }

    Filas Todos() {
        Filas filas;
        EXPECT_EQ(ListarRegistros(conexion, Juntar, &filas), SQLITE_OK);
        return filas;
    }

    // Members are destroyed in reverse order, so the connection closes before the file object that
    // owns the path is destroyed.
    base_prueba::ArchivoClientes archivo;
    ConexionSQLite conexion;
};

}  // namespace

TEST_F(BaseClientes, ANewFileHoldsExactlyTheTableOfTheFixedStatement) {
    // The length pins the exact statement text, so any edit to it must also update this number.
    EXPECT_EQ(std::string(kCrearTablaClientes).size(), 174u);
    // The table's statement as the file keeps it (the program's ".schema" adds its own "IF NOT EXISTS").
    EXPECT_EQ(archivo.Sqlite("SELECT sql || ';' FROM sqlite_master WHERE sql IS NOT NULL;"), std::string(kCrearTablaClientes) + "\n");
    EXPECT_EQ(archivo.Sqlite(".tables"), "CLIENTES\n");
    EXPECT_EQ(archivo.Sqlite("PRAGMA integrity_check;"), "ok\n");
}

TEST_F(BaseClientes, TextsAreStoredAsTheirEightBitBytesAndReadBackThroughTheCodePage) {
    ASSERT_EQ(GuardarRegistro(conexion, Campos(L"Núñez", L"€ 20-1")), SQLITE_OK);
    // The hex of each field pins the exact bytes stored, and typeof shows that POS is kept as
    // text.
    EXPECT_EQ(archivo.Sqlite("SELECT hex(NOMBRE), hex(CUIT), typeof(POS) FROM CLIENTES;"), "4EFAF1657A|3F2032302D31|text\n");
    const Filas filas = Todos();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(AnsiToWide(filas[0][0]), L"Núñez");
    EXPECT_EQ(AnsiToWide(filas[0][1]), L"? 20-1");
}

TEST_F(BaseClientes, EmptyFieldsAreStoredAsEmptyTextsNeverAsNull) {
    ASSERT_EQ(GuardarRegistro(conexion, {"vacio", "1", "", "", "", ""}), SQLITE_OK);
    // A null would give typeof null; length 0 proves the empty text itself was stored.
    EXPECT_EQ(archivo.Sqlite("SELECT typeof(COMPROBANTE), typeof(CAI), length(VTO) FROM CLIENTES;"), "text|text|0\n");
}

TEST_F(BaseClientes, SavingUnderAStoredNameReplacesThatRecord) {
    ASSERT_EQ(GuardarRegistro(conexion, Campos(L"Ana", L"1")), SQLITE_OK);
    ASSERT_EQ(GuardarRegistro(conexion, Campos(L"ANA", L"2")), SQLITE_OK);
    ASSERT_EQ(GuardarRegistro(conexion, Campos(L"Ana", L"3")), SQLITE_OK);
    // NOMBRE compares case-sensitively, so "ANA" is a separate record, while the third save
    // replaces the CUIT 1 record with CUIT 3; byte order puts the upper-case "ANA" before "Ana".
    EXPECT_EQ(archivo.Sqlite("SELECT NOMBRE, CUIT FROM CLIENTES ORDER BY NOMBRE;"), "ANA|2\nAna|3\n");
}

TEST_F(BaseClientes, UserTextNeverBecomesStatementText) {
    const std::vector<std::string> textos = {
        "O'Brien", "dice \"hola\"", "uno;dos", "100%", "a_b", "x'); DROP TABLE CLIENTES;--", "\"; DELETE FROM CLIENTES; --",
    };
    // Each text fills all six fields, so a quote or a semicolon that leaked into the statement
    // would shift or break a column.
    for (const auto& texto : textos) ASSERT_EQ(GuardarRegistro(conexion, {texto, texto, texto, texto, texto, texto}), SQLITE_OK);
    Filas filas = Todos();
    ASSERT_EQ(filas.size(), textos.size());
    for (const auto& fila : filas) {
        // Every column must come back byte for byte the same as the name it was saved with.
        for (const auto& valor : fila) EXPECT_EQ(valor, fila[0]);
        EXPECT_NE(std::find(textos.begin(), textos.end(), fila[0]), textos.end()) << fila[0];
    }
    for (const auto& texto : textos) {
        Filas halladas;
        ASSERT_EQ(BuscarRegistros(conexion, texto, Juntar, &halladas), SQLITE_OK);
        // Every text must find at least its own record, including texts with quotes and wildcards.
        EXPECT_FALSE(halladas.empty()) << texto;
    }
    ASSERT_EQ(EliminarRegistro(conexion, "O'Brien"), SQLITE_OK);
    ASSERT_EQ(EliminarRegistro(conexion, "x'); DROP TABLE CLIENTES;--"), SQLITE_OK);
    // Seven stored, two deleted by their exact names, so five remain, and the table survives the
    // DROP-like text.
    EXPECT_EQ(archivo.Sqlite("SELECT count(*) FROM CLIENTES;"), std::to_string(textos.size() - 2) + "\n");
    EXPECT_EQ(archivo.Sqlite(".tables"), "CLIENTES\n");
}

TEST_F(BaseClientes, RecordsComeInTheByteOrderOfTheirNames) {
    Guardar({L"Zeta", L"alfa", L"Ana", L"Álvaro"});
    const Filas filas = Todos();
    std::vector<std::wstring> nombres;
    for (const auto& fila : filas) nombres.push_back(AnsiToWide(fila[0]));
    // Plain byte order: upper-case ASCII before lower-case, and the accented initial, stored as a
    // byte above the ASCII range, comes last.
    EXPECT_EQ(nombres, (std::vector<std::wstring>{L"Ana", L"Zeta", L"alfa", L"Álvaro"}));
}

TEST_F(BaseClientes, ASearchFindsTheNamesThatHoldTheTextAnywhere) {
    // The expected lists show that "%" and "_" act as wildcards rather than literal characters:
    // "%" matches every name, even the empty one, "_" matches every name that is not empty, and
    // "P_dro" matches "Pedro". Letter case is ignored, and the results come in byte order of the
    // name. Quote, double quote and semicolon find nothing and raise no error.
    Guardar({L"Ana", L"Juan", L"ANA SA", L"Muñoz", L"NUÑEZ", L"Ramírez", L"Pedro", L"", L"100% Gomez", L"b_c"});
    const struct {
        const wchar_t* texto;
        std::vector<std::wstring> nombres;
    } casos[] = {
        {L"an", {L"ANA SA", L"Ana", L"Juan"}},
        {L"AN", {L"ANA SA", L"Ana", L"Juan"}},
        {L"ñ", {L"Muñoz", L"NUÑEZ", L"Ramírez"}},
        {L"Ñ", {L"Muñoz", L"NUÑEZ", L"Ramírez"}},
        {L"%", {L"", L"100% Gomez", L"ANA SA", L"Ana", L"Juan", L"Muñoz", L"NUÑEZ", L"Pedro", L"Ramírez", L"b_c"}},
        {L"_", {L"100% Gomez", L"ANA SA", L"Ana", L"Juan", L"Muñoz", L"NUÑEZ", L"Pedro", L"Ramírez", L"b_c"}},
        {L"P_dro", {L"Pedro"}},
        {L"r%z", {L"Ramírez"}},
        {L"'", {}},
        {L"\"", {}},
        {L";", {}},
        {L"xyz", {}},
    };
    for (const auto& caso : casos) EXPECT_EQ(Buscar(caso.texto), caso.nombres) << CadenaEstrecha(caso.texto);
    // A longer text can only narrow the matches, never widen them.
    EXPECT_LT(Buscar(L"ana").size(), Buscar(L"a").size());
}

TEST_F(BaseClientes, AConsumerThatStopsEndsTheQueryWithCodeFour) {
    Guardar({L"Ana", L"Juan"});
    // Listing and searching both pass on the callback's stop as code four; a null context is fine
    // because Parar never reads it.
    EXPECT_EQ(ListarRegistros(conexion, Parar, nullptr), SQLITE_ABORT);
    EXPECT_EQ(BuscarRegistros(conexion, "a", Parar, nullptr), SQLITE_ABORT);
}

TEST_F(BaseClientes, DeletingRemovesExactlyTheRecordOfThatName) {
    Guardar({L"O'Brien", L"O'Brian", L"Brien"});
    ASSERT_EQ(EliminarRegistro(conexion, "O'Brien"), SQLITE_OK);
    ASSERT_EQ(EliminarRegistro(conexion, ""), SQLITE_OK);
    EXPECT_EQ(archivo.Sqlite("SELECT NOMBRE FROM CLIENTES ORDER BY NOMBRE;"), "Brien\nO'Brian\n");
}

// The first phase covers a file that is not a database, the second a file that was just created
// and has no table, and the third a path that names a folder.
TEST(BaseClientesFallas, EachStatementGivesTheCodeOfWhatFailed) {
    base_prueba::ArchivoClientes archivo;
    const std::string nombre = NombreArchivoSQLite(archivo.Ruta().wstring());
    {
        std::ofstream(archivo.Ruta()) << "esto no es una base de datos, sino un texto bastante largo para no serlo";
        ConexionSQLite conexion;
        // Opening still succeeds; the error shows up only when a statement reads the file.
        ASSERT_EQ(conexion.Abrir(nombre), SQLITE_OK);
        Filas filas;
        EXPECT_EQ(ListarRegistros(conexion, Juntar, &filas), SQLITE_NOTADB);
        EXPECT_EQ(BuscarRegistros(conexion, "a", Juntar, &filas), SQLITE_NOTADB);
        EXPECT_EQ(GuardarRegistro(conexion, Campos(L"Ana")), SQLITE_NOTADB);
        EXPECT_EQ(EliminarRegistro(conexion, "Ana"), SQLITE_NOTADB);
        // When the file cannot be read as a database, FaltaTablaClientes answers false rather than
        // reporting the table missing.
        EXPECT_FALSE(FaltaTablaClientes(conexion));
    }
    std::filesystem::remove(archivo.Ruta());
    {
        ConexionSQLite conexion;
        // The removed file is created afresh and empty, so the table is missing and saving or
        // listing gives SQLITE_ERROR.
        ASSERT_EQ(conexion.Abrir(nombre), SQLITE_OK);
        EXPECT_TRUE(FaltaTablaClientes(conexion));
        EXPECT_EQ(GuardarRegistro(conexion, Campos(L"Ana")), SQLITE_ERROR);
        Filas filas;
        EXPECT_EQ(ListarRegistros(conexion, Juntar, &filas), SQLITE_ERROR);
        ASSERT_EQ(CrearTablaClientes(conexion), SQLITE_OK);
        EXPECT_FALSE(FaltaTablaClientes(conexion));
        // A second creation fails because the fixed statement has no IF NOT EXISTS, matching the
        // text pinned in the first test.
        EXPECT_EQ(CrearTablaClientes(conexion), SQLITE_ERROR);
    }
    std::filesystem::remove(archivo.Ruta());
    std::filesystem::create_directory(archivo.Ruta());
    {
        ConexionSQLite conexion;
        // A folder in place of the file cannot be opened; the connection stays closed and keeps
        // SQLite's English error text.
        EXPECT_EQ(conexion.Abrir(nombre), SQLITE_CANTOPEN);
        EXPECT_FALSE(conexion.Abierta());
        EXPECT_EQ(conexion.TextoError(), "unable to open database file");
    }
}

TEST(BaseClientesFallas, AFolderWithCharactersBeyondAsciiIsFound) {
    picture_test::ScratchFolder carpeta;
    const std::wstring ruta = carpeta.Path().wstring() + L"/josé ñandú/barras.bd";
    // std::filesystem gets the path as UTF-8, while the connection opens the name built by
    // NombreArchivoSQLite from the same 16-bit path.
    const std::filesystem::path archivo(ToUtf8(ruta));
    std::filesystem::create_directories(archivo.parent_path());
    {
        ConexionSQLite conexion;
        ASSERT_EQ(conexion.Abrir(NombreArchivoSQLite(ruta)), SQLITE_OK);
        ASSERT_EQ(CrearTablaClientes(conexion), SQLITE_OK);
        ASSERT_EQ(GuardarRegistro(conexion, Campos(L"José")), SQLITE_OK);
    }
    EXPECT_TRUE(std::filesystem::exists(archivo));
    // The file lands in the accented folder, and the name inside it is still stored as its 8-bit
    // bytes.
    EXPECT_EQ(base_prueba::Sqlite(archivo, "SELECT hex(NOMBRE) FROM CLIENTES;"), "4A6F73E9\n");
}

TEST(TextoResultadoSQLite, GivesTheSpanishTextOfEachCode) {
    const struct {
        int codigo;
        const wchar_t* texto;
    } casos[] = {
        {0, L"Resultado exitoso."},
        {1, L"Error SQL o base de datos no encontrada."},
        {5, L"El archivo de base de datos está bloqueado."},
        {8, L"Intento de escribir en una base de datos de solo lectura."},
        {14, L"No se pudo abrir el archivo de base de datos."},
        {19, L"Operación cancelada por condición de restricción."},
        {22, L"Característica del sistema operativo no soportada en el sistema huésped."},
        {26, L"El archivo abierto no es un archivo de base de datos."},
        {28, L"Advertencia de sqlite3_log()"},
        {100, L"Existe otro registro disponible en sqlite3_step()"},
        {101, L"sqlite3_step() ha finalizado la ejecución."},
        {29, L"Bien."},
        {99, L"Bien."},
        {102, L"Bien."},
        {-1, L"Bien."},
    };
    // Each listed code maps to its own Spanish text, and any other code, including 29, 99, 102 and
    // -1, falls back to "Bien.".
    for (const auto& caso : casos) EXPECT_EQ(TextoResultadoSQLite(caso.codigo), caso.texto) << caso.codigo;
}
