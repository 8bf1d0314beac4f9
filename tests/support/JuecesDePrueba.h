#pragma once
// The outside tools that judge what the program writes: emf2svg for a metafile, zbarimg
// for the symbol in a PNG file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/PictureTestSupport.h"
#include "support/VersionDePrueba.h"

namespace jueces {

struct LecturaEmf {
    bool leida = false;
    int rellenosNegros = 0;
    int rellenosBlancos = 0;  // the background and the spaces
    std::string svg;
};

// What emf2svg draws from the metafile's bytes: how many shapes it fills in black and in white.
inline LecturaEmf LeerEmf(const std::vector<std::uint8_t>& bytes) {
    EXPECT_TRUE(picture_test::ToolInstalled("emf2svg-conv")) << "emf2svg-conv is missing (Debian package emf2svg)";
    picture_test::ScratchFolder carpeta;
    const auto emf = carpeta.Path() / "simbolo.emf";
    const auto svg = carpeta.Path() / "simbolo.svg";
    version_prueba::EscribirBytes(emf, bytes);
    const auto corrida = picture_test::RunTool("emf2svg-conv -i '" + emf.string() + "' -o '" + svg.string() + "'");
    LecturaEmf lectura;
    lectura.leida = corrida.exitCode == 0 && !bytes.empty();
    lectura.svg = picture_test::ReadText(svg);
    std::string dibujo = lectura.svg;
    std::transform(dibujo.begin(), dibujo.end(), dibujo.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::size_t en = dibujo.find("<path"); en != std::string::npos; en = dibujo.find("<path", en + 1)) {
        const std::string figura = dibujo.substr(en, dibujo.find('>', en) - en);
        if (figura.find("fill=\"#000000\"") != std::string::npos) ++lectura.rellenosNegros;
        if (figura.find("fill=\"#ffffff\"") != std::string::npos) ++lectura.rellenosBlancos;
    }
    return lectura;
}

// The digits that zbarimg reads from the symbol in the PNG file; empty when it finds none.
// Only the lines made of digits count: the tool may add its own complaints to the output.
inline std::string LeerSimbolo(const std::filesystem::path& png) {
    EXPECT_TRUE(picture_test::ToolInstalled("zbarimg")) << "zbarimg is missing (Debian package zbar-tools)";
    std::istringstream salida(picture_test::RunTool("zbarimg --raw -q '" + png.string() + "'").output);
    std::string digitos;
    for (std::string linea; std::getline(salida, linea);) {
        const bool soloDigitos = !linea.empty() && std::all_of(linea.begin(), linea.end(), [](unsigned char c) {
            return std::isdigit(c) != 0;
        });
        if (soloDigitos) digitos += linea;
    }
    return digitos;
}

}  // namespace jueces
