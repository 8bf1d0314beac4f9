#pragma once
// The customer file as the tests see it: a data folder of their own, and the sqlite3
// program as the outside judge of what the file holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/PictureTestSupport.h"

namespace base_prueba {

inline std::string Comillas(const std::string& texto) {
    std::string citado = "'";
    for (const char c : texto) citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return citado + "'";
}

// What the sqlite3 program prints for the statements on the file (standard output and errors).
inline std::string Sqlite(const std::filesystem::path& archivo, const std::string& sentencias) {
    EXPECT_TRUE(picture_test::ToolInstalled("sqlite3")) << "sqlite3 is missing (Debian package sqlite3)";
    return picture_test::RunTool("sqlite3 " + Comillas(archivo.string()) + " " + Comillas(sentencias)).output;
}

// The data folder of the test process ("$XDG_DATA_HOME/Velmora/Zorvane"), made when missing.
inline std::filesystem::path CarpetaDeDatos() {
    const std::filesystem::path carpeta = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "Velmora" / "Zorvane";
    std::filesystem::create_directories(carpeta);
    return carpeta;
}

// "barras.bd" in the data folder, gone at the start and at the end of a test.
class ArchivoClientes {
public:
    ArchivoClientes() : ruta_(CarpetaDeDatos() / "barras.bd") { Borrar(); }
    ~ArchivoClientes() { Borrar(); }
    ArchivoClientes(const ArchivoClientes&) = delete;
    ArchivoClientes& operator=(const ArchivoClientes&) = delete;

    const std::filesystem::path& Ruta() const { return ruta_; }
    std::string Sqlite(const std::string& sentencias) const { return base_prueba::Sqlite(ruta_, sentencias); }

private:
    void Borrar() const {
        std::error_code ignorado;
        std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all, ignorado);
        std::filesystem::remove_all(ruta_, ignorado);
        std::filesystem::remove(ruta_.string() + "-journal", ignorado);
    }
    std::filesystem::path ruta_;
};

}  // namespace base_prueba
