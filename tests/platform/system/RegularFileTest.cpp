// Reading a whole file that may be something else than a file: the presets file and the
// display connectors' attributes are read this way.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "platform/system/Exceptions.h"
#include "platform/system/IniFile.h"
#include "platform/system/RegularFile.h"
#include "platform/system/Text.h"

namespace fs = std::filesystem;

namespace {
// Each case gets a fresh private temporary folder, and nombre is the path under test, which a case
// may turn into a file, link, folder or pipe.
class ArchivoRegular : public ::testing::Test {
public:
    void SetUp() override {
        std::string patron = (fs::temp_directory_path() / "zorvane-regular-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer in place, so the string then holds the created
        // folder's name.
        ASSERT_NE(mkdtemp(patron.data()), nullptr);
        carpeta = patron;
        nombre = carpeta / "archivo";
    }
    void TearDown() override { fs::remove_all(carpeta); }

    // The cases' set-ups write here.
    void Escribir(const std::string& bytes) { std::ofstream(nombre, std::ios::binary) << bytes; }

    fs::path carpeta;
    fs::path nombre;
};
}  // namespace

TEST_F(ArchivoRegular, ReadsUpToTheLimitAndRefusesWhatIsNoRegularFile) {
    const struct {
        const char* caso;
        std::function<void(ArchivoRegular&)> poner;
        std::size_t limite;
        int error;  // 0: read
        std::string bytes;
    } casos[] = {
        {"absent", [](ArchivoRegular&) {}, 100, ENOENT, ""},
        {"empty", [](ArchivoRegular& a) { a.Escribir(""); }, 100, 0, ""},
        {"at the limit", [](ArchivoRegular& a) { a.Escribir(std::string(20000, 'x')); }, 20000, 0,
         std::string(20000, 'x')},
        {"one byte over", [](ArchivoRegular& a) { a.Escribir(std::string(20001, 'x')); }, 20000, EFBIG, ""},
        {"through a link", [](ArchivoRegular& a) {
             std::ofstream(a.carpeta / "destino") << "por el enlace";
             fs::create_symlink(a.carpeta / "destino", a.nombre);
         }, 100, 0, "por el enlace"},
        {"a folder", [](ArchivoRegular& a) { fs::create_directory(a.nombre); }, 100, EINVAL, ""},
        {"a pipe", [](ArchivoRegular& a) { ASSERT_EQ(mkfifo(a.nombre.c_str(), 0600), 0); }, 100, EINVAL, ""},
        {"a device behind a link", [](ArchivoRegular& a) { fs::create_symlink("/dev/zero", a.nombre); }, 100, EINVAL,
         ""},
    };
    for (const auto& caso : casos) {
        // Clears whatever the previous case left at nombre, because creating a link, folder or
        // pipe fails on an existing entry.
        fs::remove_all(nombre);
        caso.poner(*this);
        // The read runs on its own thread so that a call that blocks, as opening a pipe with no
        // writer can, fails the case at the timeout instead of hanging the test.
        auto lectura = std::async(std::launch::async, [&] {
            // errno is per thread, so it is reset and read on the same thread as the call.
            errno = 0;
            auto bytes = ReadRegularFile(nombre.string(), caso.limite);
            return std::make_pair(bytes, errno);
        });
        ASSERT_EQ(lectura.wait_for(std::chrono::seconds(30)), std::future_status::ready) << caso.caso << " waits";
        const auto [bytes, error] = lectura.get();
        // A value means success, and on a refusal only errno is checked: for example, 20001 bytes
        // against a limit of 20000 gives EFBIG, while exactly 20000 bytes reads whole.
        EXPECT_EQ(bytes.has_value(), caso.error == 0) << caso.caso;
        if (bytes) EXPECT_EQ(*bytes, caso.bytes) << caso.caso;
        else EXPECT_EQ(error, caso.error) << caso.caso;
    }
}

// A pipe at the presets file's name reads as no preset and is never written over.
TEST_F(ArchivoRegular, APipeAtThePresetsFileNameIsNeitherReadNorReplaced) {
    ASSERT_EQ(mkfifo(nombre.c_str(), 0600), 0);
    TIniFile ini(FromUtf8(nombre.string()));
    // The read runs on another thread for the same reason, since a pipe must give the default
    // instead of blocking.
    auto lectura = std::async(std::launch::async, [&] { return ini.ReadString(L"Preset", L"Name", L"Default"); });
    ASSERT_EQ(lectura.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(lectura.get(), L"Default");
    // The write must throw instead of replacing the pipe, and the next check confirms it is still
    // a pipe.
    EXPECT_THROW(ini.WriteString(L"Preset", L"Name", L"Otro"), EIniFileException);
    EXPECT_TRUE(fs::is_fifo(nombre));
}
