#pragma once
// "barras.bd", the customer file: where it lies, one connection and one prepared statement
// that close themselves, and the five statements the store runs on it. Every text handed
// in is already in its 8-bit form; user text only ever travels as a bound value.
#include <sqlite3.h>

#include <array>
#include <string>

// The 16-bit path of "barras.bd" in the data folder.
std::wstring RutaBaseClientes();
// The name SQLite opens: the path's own bytes (UTF-8, and a folder name that is not UTF-8 as it
// stands), so the file is found wherever the data folder is.
std::string NombreArchivoSQLite(const std::wstring& ruta);

// One connection; closed when it goes, also after a failed open.
class ConexionSQLite {
public:
    ConexionSQLite() = default;
    ~ConexionSQLite() { Cerrar(); }
    ConexionSQLite(const ConexionSQLite&) = delete;
    ConexionSQLite& operator=(const ConexionSQLite&) = delete;

    // Opens the file for reading and writing, creating it when missing. On failure the
    // handle's error text is kept and the handle closed; the result code is returned.
    int Abrir(const std::string& archivo);
    void Cerrar();
    bool Abierta() const { return base_ != nullptr; }
    // SQLite's error text of the connection, or of the failed open.
    std::string TextoError() const;
    sqlite3* Base() const { return base_; }

private:
    sqlite3* base_ = nullptr;
    std::string errorApertura_;
};

// The row consumer of the two queries, in the shape sqlite3_exec calls it: 0 goes on,
// anything else stops the statement, which then ends with code 4.
using ConsumidorFilas = int (*)(void* contexto, int cuenta, char** valores, char** nombres);

// One record in the column order NOMBRE, CUIT, COMPROBANTE, POS, CAI, VTO.
using CamposCliente = std::array<std::string, 6>;

// Each gives SQLite's primary result code: 0 when the statement ran to its end.
int CrearTablaClientes(ConexionSQLite& conexion);
// True only when the file can be read and holds no table CLIENTES.
bool FaltaTablaClientes(ConexionSQLite& conexion);
int GuardarRegistro(ConexionSQLite& conexion, const CamposCliente& campos);
int ListarRegistros(ConexionSQLite& conexion, ConsumidorFilas consumidor, void* contexto);
// The records whose name holds the text anywhere; "%" and "_" keep their LIKE meaning.
int BuscarRegistros(ConexionSQLite& conexion, const std::string& texto, ConsumidorFilas consumidor, void* contexto);
int EliminarRegistro(ConexionSQLite& conexion, const std::string& nombre);

// The fixed text that makes the table, as every copy of the file holds it.
extern const char* const kCrearTablaClientes;
