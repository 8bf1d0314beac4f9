// Replacing a file whole, for the two writers that use it (picture files and INI files):
// it keeps what a direct write would keep and leaves nothing behind when killed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/PictureFile.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/Exceptions.h"
#include "platform/system/IniFile.h"
#include "platform/system/LastError.h"
#include "platform/system/Text.h"
#include "support/ProcesosDePrueba.h"

namespace {

namespace fs = std::filesystem;
using picture_test::ReadText;
using picture_test::ScratchFolder;

// A writer of the layer: what it stores under a path and how that is read back.
struct Escritor {
    const char* nombre;
    std::function<void(const std::wstring& ruta, const std::string& contenido)> escribir;
    std::function<std::string(const std::wstring& ruta)> leer;
    // The message of a write refused by the system with that error.
    std::function<std::wstring(const std::wstring& ruta, int error)> mensaje;
    std::size_t grande;  // a content big enough that a save takes a while
};

void PrintTo(const Escritor& escritor, std::ostream* out) { *out << escritor.nombre; }

const Escritor kEscritores[] = {
    {"picture",
     [](const std::wstring& ruta, const std::string& contenido) {
         WritePictureFile(ruta, std::vector<std::uint8_t>(contenido.begin(), contenido.end()));
     },
     [](const std::wstring& ruta) { return ReadText(ToUtf8(ruta)); },
     [](const std::wstring& ruta, int error) {
         return L"Cannot create file \"" + ruta + L"\". " + SystemErrorText(error);
     },
     8 << 20},
    {"ini",
     [](const std::wstring& ruta, const std::string& contenido) {
         TIniFile(ruta).WriteString(L"Default", L"Font_name", FromUtf8(contenido));
     },
     [](const std::wstring& ruta) { return ToUtf8(TIniFile(ruta).ReadString(L"Default", L"Font_name", L"")); },
     [](const std::wstring& ruta, int) { return L"Unable to write to " + ruta; },
     256 << 10},
};

std::wstring Ruta(const fs::path& path) { return FromUtf8(path.string()); }

// The message a write raises, or empty when it succeeded.
std::wstring MensajeAlEscribir(const Escritor& escritor, const std::wstring& ruta, const std::string& contenido) {
    try {
        escritor.escribir(ruta, contenido);
        return {};
    } catch (const Exception& falla) {
        return falla.Message();
    }
}

mode_t Modo(const fs::path& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class ReemplazoDeArchivo : public ::testing::TestWithParam<Escritor> {
protected:
    void SetUp() override {
        // The unprivileged user must reach the folder.
        fs::permissions(carpeta.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    ScratchFolder carpeta;
};

TEST_P(ReemplazoDeArchivo, AFileTheUserMayNotWriteIsRefusedWithTheSystemsText) {
    const Escritor& escritor = GetParam();
    // A folder the user may write, holding files the user may not: one of another owner,
    // one of the user's own that is read-only.
    const fs::path suya = carpeta.Path() / "suya";
    fs::create_directory(suya);
    ASSERT_EQ(chown(suya.c_str(), procesos_prueba::UsuarioSinPrivilegios(), procesos_prueba::GrupoSinPrivilegios()), 0);
    const fs::path ajeno = suya / "ajeno";
    const fs::path soloLectura = suya / "solo-lectura";
    escritor.escribir(Ruta(ajeno), "anterior");
    escritor.escribir(Ruta(soloLectura), "anterior");
    fs::permissions(ajeno, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(chown(soloLectura.c_str(), procesos_prueba::UsuarioSinPrivilegios(), procesos_prueba::GrupoSinPrivilegios()), 0);
    fs::permissions(soloLectura, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string antes = ReadText(ajeno);

    for (const fs::path& destino : {ajeno, soloLectura}) {
        const int resultado = procesos_prueba::ComoUsuarioSinPrivilegios([&] {
            const std::wstring mensaje = MensajeAlEscribir(escritor, Ruta(destino), "nuevo");
            return mensaje == escritor.mensaje(Ruta(destino), EACCES) ? 0 : 1;
        });
        EXPECT_EQ(resultado, 0) << destino;
        EXPECT_EQ(ReadText(destino), antes) << destino;
    }
    struct stat info{};
    ASSERT_EQ(stat(ajeno.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(carpeta.Names().size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(suya), fs::directory_iterator()), 2);
}

TEST_P(ReemplazoDeArchivo, ASymbolicLinkIsFollowedAndStaysALink) {
    const Escritor& escritor = GetParam();
    fs::create_directory(carpeta.Path() / "real");
    const struct {
        fs::path enlace;
        fs::path apunta;  // as stored in the link
        fs::path archivo;
    } casos[] = {
        {carpeta.Path() / "absoluto", carpeta.Path() / "real" / "a", carpeta.Path() / "real" / "a"},
        {carpeta.Path() / "relativo", "real/b", carpeta.Path() / "real" / "b"},
        {carpeta.Path() / "encadenado", "absoluto", carpeta.Path() / "real" / "a"},
    };
    escritor.escribir(Ruta(carpeta.Path() / "real" / "a"), "anterior");
    for (const auto& caso : casos) {
        fs::create_symlink(caso.apunta, caso.enlace);
        escritor.escribir(Ruta(caso.enlace), "nuevo " + caso.enlace.filename().string());
        EXPECT_TRUE(fs::is_symlink(caso.enlace)) << caso.enlace;
        EXPECT_EQ(fs::read_symlink(caso.enlace), caso.apunta);
        EXPECT_EQ(escritor.leer(Ruta(caso.archivo)), "nuevo " + caso.enlace.filename().string());
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta.Path() / "real"), fs::directory_iterator()), 2);
}

TEST_P(ReemplazoDeArchivo, AnExistingFileKeepsItsMode) {
    const Escritor& escritor = GetParam();
    for (const mode_t modo : {0600, 0640, 0664, 0444}) {
        const fs::path destino = carpeta.Path() / ("modo" + std::to_string(modo));
        escritor.escribir(Ruta(destino), "anterior");
        ASSERT_EQ(chmod(destino.c_str(), modo), 0);
        escritor.escribir(Ruta(destino), "nuevo");
        EXPECT_EQ(Modo(destino), modo);
        EXPECT_EQ(escritor.leer(Ruta(destino)), "nuevo");
    }
}

TEST_P(ReemplazoDeArchivo, ANameAsLongAsTheFolderAcceptsSaves) {
    const Escritor& escritor = GetParam();
    for (const std::size_t largo : {250u, 255u}) {
        const fs::path destino = carpeta.Path() / std::string(largo, 'n');
        escritor.escribir(Ruta(destino), "anterior");
        escritor.escribir(Ruta(destino), "nuevo");
        EXPECT_EQ(escritor.leer(Ruta(destino)), "nuevo") << largo;
    }
    EXPECT_EQ(carpeta.Names().size(), 2u);
}

TEST_P(ReemplazoDeArchivo, AKilledSaveLeavesNothingBesideTheFile) {
    const Escritor& escritor = GetParam();
    const fs::path destino = carpeta.Path() / "grande";
    const std::string contenido(escritor.grande, 'x');
    // Kills land anywhere inside one save, however long a save takes on this machine.
    const auto inicio = std::chrono::steady_clock::now();
    escritor.escribir(Ruta(destino), contenido);
    const auto duracion = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio);
    std::mt19937 azar(8);
    std::uniform_int_distribution<long> momento(duracion.count() / 10, duracion.count());
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
        EXPECT_TRUE(procesos_prueba::MatarDurante([&] { escritor.escribir(Ruta(destino), contenido); },
                                                  std::chrono::microseconds(momento(azar))));
        EXPECT_EQ(escritor.leer(Ruta(destino)), contenido);
        // Nothing outlives the next save: a kill in the instant between naming the new
        // content and renaming it may leave it, and that save removes it.
        escritor.escribir(Ruta(destino), contenido);
        for (const std::string& nombre : carpeta.Names()) EXPECT_EQ(nombre, "grande");
    }
}

INSTANTIATE_TEST_SUITE_P(LosDosEscritores, ReemplazoDeArchivo, ::testing::ValuesIn(kEscritores),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
