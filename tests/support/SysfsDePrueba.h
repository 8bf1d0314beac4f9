#pragma once
// A folder laid out as /sys/class/drm, handed to the platform layer for one test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/DisplayConnectors.h"

// An EDID base block whose first detailed timing descriptor declares the image size
// through bytes 66 to 68.
inline std::vector<unsigned char> EdidConTamano(unsigned char b66, unsigned char b67, unsigned char b68) {
    std::vector<unsigned char> edid(128, 0);
    const unsigned char cabecera[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(std::begin(cabecera), std::end(cabecera), edid.begin());
    edid[66] = b66;
    edid[67] = b67;
    edid[68] = b68;
    return edid;
}

// The same block whose first detailed timing is also a preferred mode of the given pixels
// (any non-zero pixel clock marks it as a timing).
inline std::vector<unsigned char> EdidConModo(int anchoPx, int altoPx, unsigned char b66, unsigned char b67,
                                              unsigned char b68) {
    std::vector<unsigned char> edid = EdidConTamano(b66, b67, b68);
    edid[54] = 0x02;
    edid[55] = 0x3A;
    edid[56] = static_cast<unsigned char>(anchoPx & 0xFF);
    edid[58] = static_cast<unsigned char>((anchoPx >> 4) & 0xF0);
    edid[59] = static_cast<unsigned char>(altoPx & 0xFF);
    edid[61] = static_cast<unsigned char>((altoPx >> 4) & 0xF0);
    return edid;
}

class SysfsDePrueba {
public:
    SysfsDePrueba() {
        std::string patron = (std::filesystem::temp_directory_path() / "zorvane-drm-XXXXXX").string();
        const char* carpeta = mkdtemp(patron.data());
        EXPECT_NE(carpeta, nullptr);
        base_ = carpeta != nullptr ? carpeta : "";
        SetDisplayConnectorsRootForTests(Raiz().string());
    }
    ~SysfsDePrueba() {
        SetDisplayConnectorsRootForTests("");
        std::error_code ignorado;
        std::filesystem::remove_all(base_, ignorado);
    }
    SysfsDePrueba(const SysfsDePrueba&) = delete;
    SysfsDePrueba& operator=(const SysfsDePrueba&) = delete;

    // Where the connectors live; it only exists once a connector or entry is added.
    std::filesystem::path Raiz() const { return base_ / "drm"; }

    // A connector folder with its attributes as the kernel writes them (a line feed
    // after each word); no edid file when none is given.
    void Conector(const std::string& nombre, const std::string& estado, const std::string& activo,
                  const std::optional<std::vector<unsigned char>>& edid) {
        const auto carpeta = Raiz() / nombre;
        std::filesystem::create_directories(carpeta);
        Escribir(carpeta / "status", estado + "\n");
        Escribir(carpeta / "enabled", activo + "\n");
        if (edid) Escribir(carpeta / "edid", std::string(edid->begin(), edid->end()));
    }

    // Where a connector's attribute lives, for tests that put something odd there.
    std::filesystem::path Atributo(const std::string& conector, const std::string& nombre) const {
        return Raiz() / conector / nombre;
    }

    // An entry of the class folder that is not a connector.
    void Carpeta(const std::string& nombre) { std::filesystem::create_directories(Raiz() / nombre); }

    // A regular file where the class folder should be.
    void RaizQueNoEsCarpeta() {
        std::filesystem::remove_all(Raiz());
        Escribir(Raiz(), "no soy una carpeta");
    }

private:
    static void Escribir(const std::filesystem::path& archivo, const std::string& bytes) {
        std::ofstream salida(archivo, std::ios::binary);
        salida << bytes;
    }

    std::filesystem::path base_;
};
