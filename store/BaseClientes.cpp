/*
 * Runs the customer file's statements through SQLite's C interface. ConexionSQLite owns the
 * handle, and each statement function takes an open connection. It either passes fixed SQL to
 * sqlite3_exec (creating the table, listing) or builds a SentenciaSQLite, binds the caller's 8-bit
 * texts by position and steps it to the end. Rows reach the caller through a ConsumidorFilas
 * callback on either path. The statement functions hand back SQLite's result code and never throw,
 * while FaltaTablaClientes reduces its query to a bool.
 */
#include "store/BaseClientes.h"

#include <utility>

#include "code/Utiles.h"
#include "platform/system/Text.h"

// Has external linkage to match the header's extern declaration. NOMBRE is UNIQUE, so kGuardar's
// INSERT OR REPLACE overwrites a record of the same name instead of adding a second one.
const char* const kCrearTablaClientes =
    "CREATE TABLE \"CLIENTES\" (\"NOMBRE\" TEXT NOT NULL  DEFAULT (null) UNIQUE,\"CUIT\" TEXT NOT NULL ,"
    "\"COMPROBANTE\" TEXT NOT NULL ,\"POS\"  NOT NULL ,\"CAI\"  NOT NULL ,\"VTO\"  NOT NULL );";

namespace {
const char* const kListarTodos = "SELECT NOMBRE, CUIT, COMPROBANTE, POS, CAI, VTO FROM CLIENTES ORDER BY NOMBRE";
// ?1 gets the text with a trailing %, ?2 with % on both sides; for "an" they are "an%" and "%an%".
const char* const kBuscar =
    "SELECT NOMBRE, CUIT, COMPROBANTE, POS, CAI, VTO FROM CLIENTES WHERE NOMBRE LIKE ?1 OR NOMBRE LIKE ?2 "
    "ORDER BY NOMBRE";
const char* const kGuardar =
    "INSERT OR REPLACE INTO CLIENTES (NOMBRE, CUIT, COMPROBANTE, POS, CAI, VTO) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// The comparison is exact and NOMBRE is UNIQUE, so at most one row goes.
const char* const kEliminar = "DELETE FROM CLIENTES WHERE NOMBRE = ?1";
// Yields one row when the table exists and none otherwise, which FaltaTablaClientes reads as
// SQLITE_ROW or SQLITE_DONE.
const char* const kHayTabla = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'CLIENTES'";

// One prepared statement, finalized when it goes. The result is the code of the first
// call that failed (prepare, bind or step), or 0 once the statement has run to its end.
class SentenciaSQLite {
public:
    SentenciaSQLite(ConexionSQLite& conexion, const char* texto) {
        // A failed prepare leaves its code in codigo_, and every later Enlazar, Ejecutar or
        // PrimerPaso then only hands that code back.
        codigo_ = sqlite3_prepare_v2(conexion.Base(), texto, -1, &sentencia_, nullptr);
    }
    // sqlite3_finalize accepts the null statement that a failed prepare can leave.
    ~SentenciaSQLite() { sqlite3_finalize(sentencia_); }
    SentenciaSQLite(const SentenciaSQLite&) = delete;
    SentenciaSQLite& operator=(const SentenciaSQLite&) = delete;

    // Binds an 8-bit text, an empty one as a text of length 0, never as NULL.
    void Enlazar(int indice, const std::string& texto) {
        if (codigo_ != SQLITE_OK) return;
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so temporaries built by callers, such as
        // texto + "%", may die before the step.
        codigo_ = sqlite3_bind_text(sentencia_, indice, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
    }

    // Steps to the end, handing every row to the consumer when there is one.
    int Ejecutar(ConsumidorFilas consumidor = nullptr, void* contexto = nullptr) {
        // codigo_ stays SQLITE_OK through every row, so reaching SQLITE_DONE returns 0. A step
        // error, or SQLITE_ABORT when the consumer returns nonzero, ends the loop and is returned.
        while (codigo_ == SQLITE_OK) {
            const int paso = sqlite3_step(sentencia_);
            if (paso == SQLITE_DONE) break;
            if (paso != SQLITE_ROW) {
                codigo_ = paso;
                break;
            }
            if (consumidor != nullptr && !EntregarFila(consumidor, contexto)) codigo_ = SQLITE_ABORT;
        }
        return codigo_;
    }

    // Runs the statement to its first row: SQLITE_ROW, SQLITE_DONE or the failure's code.
    int PrimerPaso() { return codigo_ == SQLITE_OK ? sqlite3_step(sentencia_) : codigo_; }

private:
    bool EntregarFila(ConsumidorFilas consumidor, void* contexto) {
        const int cuenta = sqlite3_column_count(sentencia_);
        // At most six columns are handed on, the width of every query here. A NULL column stays a
        // null pointer, and the pointers hold only until the next step.
        std::array<char*, 6> valores{};
        std::array<char*, 6> nombres{};
        for (int c = 0; c < cuenta && c < 6; ++c) {
            valores[c] = const_cast<char*>(reinterpret_cast<const char*>(sqlite3_column_text(sentencia_, c)));
            nombres[c] = const_cast<char*>(sqlite3_column_name(sentencia_, c));
        }
        // A consumer result of 0 means go on, as in the sqlite3_exec convention.
        return consumidor(contexto, cuenta < 6 ? cuenta : 6, valores.data(), nombres.data()) == 0;
    }

    sqlite3_stmt* sentencia_ = nullptr;
    int codigo_ = SQLITE_OK;
};
}  // namespace

std::wstring RutaBaseClientes() { return CarpetaZorvane() + L"barras.bd"; }

std::string NombreArchivoSQLite(const std::wstring& ruta) { return ToFileName(ruta); }

int ConexionSQLite::Abrir(const std::string& archivo) {
    Cerrar();
    errorApertura_.clear();
    // A failed open can still yield a handle, so its message is read before Cerrar releases it;
    // without one, the generic text of the code is kept.
    const int codigo = sqlite3_open(archivo.c_str(), &base_);
    if (codigo != SQLITE_OK) {
        if (const char* texto = sqlite3_errmsg(base_)) errorApertura_ = texto;
        else errorApertura_ = sqlite3_errstr(codigo);
        Cerrar();
    }
    return codigo;
}

void ConexionSQLite::Cerrar() {
    // exchange sets base_ to null before closing, so Abierta turns false and a second Cerrar
    // passes null, which sqlite3_close ignores.
    sqlite3_close(std::exchange(base_, nullptr));
}

std::string ConexionSQLite::TextoError() const {
    // With no handle, the text saved by a failed Abrir is all there is; it is empty if no open has
    // failed.
    if (base_ == nullptr) return errorApertura_;
    return sqlite3_errmsg(base_);
}

int CrearTablaClientes(ConexionSQLite& conexion) {
    return sqlite3_exec(conexion.Base(), kCrearTablaClientes, nullptr, nullptr, nullptr);
}

bool FaltaTablaClientes(ConexionSQLite& conexion) {
    SentenciaSQLite sentencia(conexion, kHayTabla);
    // Only SQLITE_DONE counts as missing. A failed prepare or step gives another code, so an
    // unreadable file reads as having the table.
    return sentencia.PrimerPaso() == SQLITE_DONE;
}

int GuardarRegistro(ConexionSQLite& conexion, const CamposCliente& campos) {
    SentenciaSQLite sentencia(conexion, kGuardar);
    // Positions 1 to 6 follow the array order, which is kGuardar's column order.
    for (std::size_t i = 0; i < campos.size(); ++i) sentencia.Enlazar(static_cast<int>(i) + 1, campos[i]);
    return sentencia.Ejecutar();
}

int ListarRegistros(ConexionSQLite& conexion, ConsumidorFilas consumidor, void* contexto) {
    // sqlite3_exec hands every column as text to the consumer; a nonzero return from it stops the
    // listing with SQLITE_ABORT.
    return sqlite3_exec(conexion.Base(), kListarTodos, consumidor, contexto, nullptr);
}

int BuscarRegistros(ConexionSQLite& conexion, const std::string& texto, ConsumidorFilas consumidor, void* contexto) {
    SentenciaSQLite sentencia(conexion, kBuscar);
    sentencia.Enlazar(1, texto + "%");
    sentencia.Enlazar(2, "%" + texto + "%");
    return sentencia.Ejecutar(consumidor, contexto);
}

int EliminarRegistro(ConexionSQLite& conexion, const std::string& nombre) {
    SentenciaSQLite sentencia(conexion, kEliminar);
    sentencia.Enlazar(1, nombre);
    return sentencia.Ejecutar();
}
