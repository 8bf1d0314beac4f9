// The version record that the build writes into the executable and reads back from a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/FileVersion.h"
#include "platform/graphics/PictureTestSupport.h"
#include "support/VersionDePrueba.h"

namespace {

using picture_test::ReadBytes;
using picture_test::ScratchFolder;
using version_prueba::Apariciones;
using version_prueba::EscribirBytes;
using version_prueba::RegistroEn;

// The marker is 16 bytes; the record adds four 16-bit numbers, 8 bytes, for 24 in all.
constexpr std::size_t kLargoMarca = 16;
constexpr std::size_t kLargoRegistro = kLargoMarca + 8;

// An absent version becomes an empty vector, so comparing it with the expected numbers fails
// visibly.
std::vector<unsigned> Numeros(const std::optional<FileVersionNumbers>& version) {
    if (!version) return {};
    return {version->Major, version->Minor, version->Release, version->Build};
}

std::vector<std::uint8_t> Marca(const std::vector<std::uint8_t>& registro) {
    // Takes the first kLargoMarca bytes, so the record must be at least that long.
    return {registro.begin(), registro.begin() + kLargoMarca};
}

// Marker and numbers as the build lays them out: two bytes each, least significant first.
std::vector<std::uint8_t> RegistroCon(const std::vector<std::uint8_t>& marca, const std::vector<unsigned>& numeros) {
    std::vector<std::uint8_t> registro = marca;
    for (const unsigned numero : numeros) {
        // Only the low 16 bits of each number are kept: 4096 is written as 0x00 0x10 and 65535 as
        // 0xFF 0xFF.
        registro.push_back(static_cast<std::uint8_t>(numero & 0xFF));
        registro.push_back(static_cast<std::uint8_t>(numero >> 8));
    }
    return registro;
}

class VersionDeArchivo : public ::testing::Test {
protected:
    ScratchFolder carpeta;
    // programa is the path ZORVANE_EXECUTABLE gives at build time; pruebas is this test binary,
    // found through /proc/self/exe.
    const std::filesystem::path programa = ZORVANE_EXECUTABLE;
    const std::filesystem::path pruebas = std::filesystem::read_symlink("/proc/self/exe");
};

}  // namespace

TEST_F(VersionDeArchivo, BothExecutablesCarryTheProjectsVersionInOneRecord) {
    const auto esperada = version_prueba::VersionDelProyecto();
    for (const auto& ejecutable : {programa, pruebas}) {
        // Both the program and this test binary must carry exactly one 24-byte record.
        const auto registro = RegistroEn(ejecutable, carpeta.Path());
        ASSERT_EQ(registro.size(), kLargoRegistro) << ejecutable;
        EXPECT_EQ(registro, RegistroCon(Marca(registro), esperada)) << ejecutable;
        // The marker stands nowhere else in the file, so the search cannot stop short of the record.
        EXPECT_EQ(Apariciones(ReadBytes(ejecutable), Marca(registro)), 1) << ejecutable;
        // ReadFileVersion must find the same numbers that the record holds.
        EXPECT_EQ(Numeros(ReadFileVersion(ejecutable.wstring())), esperada) << ejecutable;
    }
}

TEST_F(VersionDeArchivo, ReadsTheRecordWhereverItStandsInTheFile) {
    const auto marca = Marca(RegistroEn(programa, carpeta.Path()));
    const struct {
        std::size_t antes;
        std::vector<unsigned> numeros;
        std::size_t despues;
    } casos[] = {
        {0, {2, 5, 0, 17}, 0},
        {1, {65535, 65535, 65535, 65535}, 3},
        {4095, {0, 0, 0, 0}, 1},
        {65531, {1, 256, 255, 4096}, 100},
        {1 << 20, {7, 0, 0, 1}, 0},
    };
    // The offsets put the record at the very start, one byte in, and across the 4096- and
    // 65536-byte marks (4095 + 24 and 65531 + 24). The last offset puts it a megabyte in. When no
    // bytes follow, the record ends the file.
    for (const auto& caso : casos) {
        // 0x7F fills the bytes before the record, and zeros fill those after it.
        std::vector<std::uint8_t> contenido(caso.antes, 0x7F);
        const auto registro = RegistroCon(marca, caso.numeros);
        contenido.insert(contenido.end(), registro.begin(), registro.end());
        contenido.insert(contenido.end(), caso.despues, 0x00);
        const auto ruta = carpeta.Path() / "con-registro";
        // The same file is rewritten for each case.
        EscribirBytes(ruta, contenido);
        EXPECT_EQ(Numeros(ReadFileVersion(ruta.wstring())), caso.numeros) << caso.antes;
    }
}

TEST_F(VersionDeArchivo, AFileWithoutACompleteRecordHasNoVersion) {
    const auto registro = RegistroEn(programa, carpeta.Path());
    const auto sinNumeros = carpeta.Path() / "marca-sola";
    // The marker and all but the last byte of the numbers, which leaves a record one byte short.
    EscribirBytes(sinNumeros, {registro.begin(), registro.end() - 1});
    const auto vacio = carpeta.Path() / "vacio";
    EscribirBytes(vacio, {});
    const auto otroPrograma = carpeta.Path() / "true";
    std::filesystem::copy_file("/bin/true", otroPrograma);

    // A copy of /bin/true, a folder and a path that does not exist must all give no version rather
    // than an error.
    for (const auto& ruta : {sinNumeros, vacio, otroPrograma, carpeta.Path(), carpeta.Path() / "no-existe"}) {
        EXPECT_FALSE(ReadFileVersion(ruta.wstring()).has_value()) << ruta;
    }
}

TEST_F(VersionDeArchivo, APathLongerThanAWindowsPathIsReadAsAnyOther) {
    std::filesystem::path carpetaLarga = carpeta.Path();
    // Six folders of 60 letters each push the path past 360 characters.
    for (int i = 0; i < 6; ++i) carpetaLarga /= std::string(60, static_cast<char>('a' + i));
    std::filesystem::create_directories(carpetaLarga);
    const auto copia = carpetaLarga / "zorvane";
    std::filesystem::copy_file(programa, copia);
    // 260 characters is the classic Windows path limit, and the copy beyond it must still be read.
    ASSERT_GT(copia.wstring().size(), 260u);
    EXPECT_EQ(Numeros(ReadFileVersion(copia.wstring())), version_prueba::VersionDelProyecto());
}
