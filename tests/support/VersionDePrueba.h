#pragma once
// The version the build is meant to carry, and the record it wrote into an executable,
// both found without asking the code under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/PictureTestSupport.h"

namespace version_prueba {

// The four numbers of the project's version in the build description, missing ones as 0.
inline std::vector<unsigned> VersionDelProyecto() {
    const auto lista = std::filesystem::path(ZORVANE_TEST_DATA).parent_path().parent_path() / "CMakeLists.txt";
    const std::string texto = picture_test::ReadText(lista);
    std::istringstream proyecto(texto.substr(std::min(texto.find("project("), texto.size())));
    std::string palabra;
    while (proyecto >> palabra && palabra != "VERSION") {
    }
    std::vector<unsigned> numeros;
    std::istringstream version(proyecto >> palabra ? palabra : std::string());
    for (std::string parte; numeros.size() < 4 && std::getline(version, parte, '.');) numeros.push_back(std::stoul(parte));
    EXPECT_FALSE(numeros.empty()) << "no version in " << lista;
    numeros.resize(4, 0);
    return numeros;
}

inline std::wstring TextoDe(const std::vector<unsigned>& numeros) {
    std::wstring texto;
    for (std::size_t i = 0; i < numeros.size(); ++i) texto += (i ? L"." : L"") + std::to_wstring(numeros[i]);
    return texto;
}

// The bytes of the executable's version section, as the binary tools see them: the
// marker and the numbers.
inline std::vector<std::uint8_t> RegistroEn(const std::filesystem::path& ejecutable,
                                            const std::filesystem::path& carpeta) {
    const auto salida = carpeta / "registro.bin";
    const auto corrida = picture_test::RunTool("objcopy -O binary --only-section=.zorvane_version '" +
                                               ejecutable.string() + "' '" + salida.string() + "'");
    EXPECT_EQ(corrida.exitCode, 0) << corrida.output;
    return picture_test::ReadBytes(salida);
}

inline void EscribirBytes(const std::filesystem::path& ruta, const std::vector<std::uint8_t>& bytes) {
    std::ofstream salida(ruta, std::ios::binary);
    salida.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// How many times the pattern occurs in the bytes.
inline int Apariciones(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& patron) {
    int cuenta = 0;
    for (auto desde = bytes.begin();;) {
        desde = std::search(desde, bytes.end(), patron.begin(), patron.end());
        if (desde == bytes.end()) return cuenta;
        ++cuenta;
        ++desde;
    }
}

}  // namespace version_prueba
