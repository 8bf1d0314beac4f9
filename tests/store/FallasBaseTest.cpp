// The customer file when something else is in the way: another process holding a write
// transaction, a file the user may not write, and the program killed in the middle of
// saving.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Text.h"
#include "platform/windows/Application.h"
#include "platform/windows/UserInput.h"
#include "store/GuardaDatosSQLite.h"
#include "support/BaseDePrueba.h"
#include "support/Respondedor.h"

// environ is the parent's full environment; the crash test copies it into each child so the child
// runs with the same settings plus its own two variables.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Waits until the file is there; false after the time given.
bool EsperarArchivo(const std::filesystem::path& archivo, std::chrono::milliseconds plazo) {
    // steady_clock keeps a change of the wall clock from stretching or cutting the wait. The file
    // is polled every 2 ms, so the answer can come up to one poll late.
    const auto hasta = std::chrono::steady_clock::now() + plazo;
    while (!std::filesystem::exists(archivo)) {
        // The deadline is checked only after a miss, so a file that is already there returns true
        // even with a zero wait.
        if (std::chrono::steady_clock::now() > hasta) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The sqlite3 program inside a write transaction of its own on the file, with a record it
// adds, until it is told to commit.
class OtroProceso {
public:
    // listo_ is the database path plus ".listo". It is removed first so that a marker left by an
    // earlier run cannot end the wait below before sqlite3 holds the lock.
    explicit OtroProceso(const std::filesystem::path& archivo) : listo_(archivo.string() + ".listo") {
        std::filesystem::remove(listo_);
        // sqlite3 reads its commands from the pipe. Its output goes to /dev/null so that nothing
        // has to read it.
        entrada_ = popen(("sqlite3 " + base_prueba::Comillas(archivo.string()) + " >/dev/null 2>&1").c_str(), "w");
        // BEGIN EXCLUSIVE takes the write lock at once. The INSERT stays uncommitted until
        // Terminar, so other connections cannot see this record until then.
        std::fputs("BEGIN EXCLUSIVE;\nINSERT INTO CLIENTES VALUES ('Otro proceso', '1', '', '', '', '');\n", entrada_);
        // sqlite3 runs .shell only after the lines before it, so the marker file appearing proves
        // the lock is taken. fflush pushes the lines through the pipe now instead of at pclose.
        std::fputs((".shell touch " + base_prueba::Comillas(listo_.string()) + "\n").c_str(), entrada_);
        std::fflush(entrada_);
        // On a timeout the test carries on, and the later expectations show what went wrong.
        EXPECT_TRUE(EsperarArchivo(listo_, 20s)) << "sqlite3 did not take the lock";
    }
    // The destructor commits, so leaving the block in the test releases the lock even when an
    // assertion ends the block early.
    ~OtroProceso() { Terminar(); }
    OtroProceso(const OtroProceso&) = delete;
    OtroProceso& operator=(const OtroProceso&) = delete;

    // Calling it a second time does nothing, because entrada_ is null after the first call.
    void Terminar() {
        if (entrada_ == nullptr) return;
        // COMMIT makes the other record permanent. .quit ends sqlite3, and pclose waits for it to
        // exit, so the lock is gone when this returns.
        std::fputs("COMMIT;\n.quit\n", entrada_);
        pclose(entrada_);
        entrada_ = nullptr;
        std::filesystem::remove(listo_);
    }

private:
    std::filesystem::path listo_;
    FILE* entrada_ = nullptr;
};

// Every field except the name gets a fixed valid value. The dialog is shown so that a simulated
// click reaches its button, and it is returned so it outlives the call.
std::unique_ptr<TFGuardarSQLite> DialogoLleno(const std::wstring& nombre) {
    auto dialogo = std::make_unique<TFGuardarSQLite>(nullptr);
    dialogo->Edit1->SetText(nombre);
    dialogo->Edit2->SetText(L"30-50001091-2");
    dialogo->Edit3->SetText(L"001.  Facturas A");
    dialogo->Edit4->SetText(L"00001");
    dialogo->Edit5->SetText(L"12345678901234");
    dialogo->Edit6->SetText(L"31/12/2020");
    dialogo->Show();
    return dialogo;
}

// Saves through the dialog as a person would; the message shown, if any.
std::wstring GuardarConDialogo(Respondedor& respondedor, const std::wstring& nombre) {
    // Clearing the list first means only the messages from this save are looked at.
    respondedor.vistas.clear();
    auto dialogo = DialogoLleno(nombre);
    ClickWithMouse(*dialogo->BAceptar);
    // The dialog reports mrOk even when the save fails; the failure arrives instead as a message
    // box titled "Insertar registro".
    EXPECT_EQ(dialogo->ModalResult(), mrOk);
    // An empty result means no message was shown, so the save went through.
    if (respondedor.vistas.empty()) return {};
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Insertar registro");
    return respondedor.vistas[0].texto;
}

}  // namespace

TEST(FallasBase, AFileLockedByAnotherProcessIsReportedAtOnceAndNothingIsLost) {
    base_prueba::ArchivoClientes archivo;
    Respondedor respondedor;
    // Saving Ana before the lock makes sure the file and its table exist, and gives the list a
    // row.
    EXPECT_EQ(GuardarConDialogo(respondedor, L"Ana"), L"");
    // The list is built before the lock is taken, so its grid already holds Ana when the delete is
    // tried.
    TFLeerSQLite lista(nullptr);
    lista.Show();
    {
        OtroProceso otro(archivo.Ruta());
        // The lock is held from here to the end of the block, so this save meets it and reports
        // it.
        EXPECT_EQ(GuardarConDialogo(respondedor, L"Juan"), L"El archivo de base de datos está bloqueado.");

        respondedor.vistas.clear();
        // Building a list dialog while the file is locked shows exactly one message, titled with
        // the application title, and leaves the grid's first data row empty.
        TFLeerSQLite bloqueada(nullptr);
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].texto, L"El archivo de base de datos está bloqueado.");
        EXPECT_EQ(respondedor.vistas[0].titulo, Application.Title());
        EXPECT_EQ(bloqueada.StringGrid1->Cells(0, 1), L"");

        // A failing delete: the error box, the dialog open, the grid as it was.
        respondedor.vistas.clear();
        // Luego answers the next modal request. IDYES answers the delete question, so the delete
        // is really tried.
        respondedor.Luego([](ModalRequest&) { return IDYES; });
        ClickWithMouse(*lista.Button1);
        // vistas[0] is the question and vistas[1] is the error box.
        ASSERT_EQ(respondedor.vistas.size(), 2u);
        EXPECT_EQ(respondedor.vistas[1].tipo, ModalRequest::Kind::MessageBox);
        EXPECT_EQ(respondedor.vistas[1].texto, L"El archivo de base de datos está bloqueado.");
        EXPECT_EQ(respondedor.vistas[1].titulo, Application.Title());
        EXPECT_EQ(respondedor.vistas[1].banderas, MB_OK | MB_ICONERROR);
        // mrNone means the failed delete leaves the dialog open.
        EXPECT_EQ(lista.ModalResult(), mrNone);
        EXPECT_EQ(lista.StringGrid1->Cells(0, 1), L"Ana");
    }
    // Once the other process is done, its record and ours are there and saving works again.
    EXPECT_EQ(GuardarConDialogo(respondedor, L"Juan"), L"");
    // The names come one per line in NOMBRE order. "Otro proceso" proves the other transaction
    // committed, and Juan proves the retried save landed.
    EXPECT_EQ(archivo.Sqlite("SELECT NOMBRE FROM CLIENTES ORDER BY NOMBRE;"), "Ana\nJuan\nOtro proceso\n");
    EXPECT_EQ(archivo.Sqlite("PRAGMA integrity_check;"), "ok\n");
}

// File modes do not stop root: the test runs itself again as an unprivileged user, for
// whom they do.
TEST(FallasBase, AWriteProtectedFileRefusesSavesAndDeletesWithCodeEight) {
    // As root, the test does not run its checks itself. It runs the same binary again as user and
    // group 65534 and judges that run's output.
    if (geteuid() == 0) {
        ASSERT_TRUE(picture_test::ToolInstalled("setpriv")) << "setpriv is missing (Debian package util-linux)";
        picture_test::ScratchFolder temporal;
        // Full permissions let the unprivileged user write into the scratch folder, which serves
        // as its HOME and TMPDIR.
        std::filesystem::permissions(temporal.Path(), std::filesystem::perms::all);
        // The gtest filter limits the second run to this one test. HOME and TMPDIR point at the
        // scratch folder, so its files stay there.
        const auto corrida = picture_test::RunTool(
            "env HOME=" + temporal.Path().string() + " TMPDIR=" + temporal.Path().string() +
            " setpriv --reuid=65534 --regid=65534 --clear-groups " + base_prueba::Comillas(ToUtf8(Application.ExeName())) +
            " --gtest_filter=FallasBase.AWriteProtectedFileRefusesSavesAndDeletesWithCodeEight");
        EXPECT_EQ(corrida.exitCode, 0) << corrida.output;
        // Exit code 0 alone is not enough: a filter that matched nothing also exits 0 and prints
        // "0 tests". The "1 test." line proves this test actually ran and passed.
        EXPECT_NE(corrida.output.find("[  PASSED  ] 1 test."), std::string::npos) << corrida.output;
        return;
    }
    base_prueba::ArchivoClientes archivo;
    Respondedor respondedor;
    EXPECT_EQ(GuardarConDialogo(respondedor, L"Ana"), L"");
    // All write bits are removed, leaving the file readable by everyone.
    std::filesystem::permissions(archivo.Ruta(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
    // These bytes are compared at the end, to show that neither the refused save nor the refused
    // delete changed the file.
    const auto antes = picture_test::ReadBytes(archivo.Ruta());

    EXPECT_EQ(GuardarConDialogo(respondedor, L"Juan"), L"Intento de escribir en una base de datos de solo lectura.");

    respondedor.vistas.clear();
    TFLeerSQLite lista(nullptr);
    lista.Show();
    // Opening the list only reads, so a read-only file shows no message.
    EXPECT_TRUE(respondedor.vistas.empty());
    ASSERT_EQ(lista.StringGrid1->Cells(0, 1), L"Ana");
    respondedor.Luego([](ModalRequest&) { return IDYES; });
    ClickWithMouse(*lista.Button1);
    // vistas[0] is the delete question and vistas[1] is the error.
    ASSERT_EQ(respondedor.vistas.size(), 2u);
    EXPECT_EQ(respondedor.vistas[1].texto, L"Intento de escribir en una base de datos de solo lectura.");
    EXPECT_EQ(respondedor.vistas[1].banderas, MB_OK | MB_ICONERROR);
    EXPECT_EQ(lista.ModalResult(), mrNone);
    EXPECT_EQ(lista.StringGrid1->Cells(0, 1), L"Ana");
    EXPECT_EQ(picture_test::ReadBytes(archivo.Ruta()), antes);
}

namespace {

// Name of the environment variable. When it is set, the process is a child that saves without end
// instead of running the parent's rounds.
const char* const kCarpetaDelHijo = "ZORVANE_GUARDAR_SIN_FIN";

// One record of the endless saver: every field carries the number of the save, so a record
// made of two saves shows.
std::vector<std::wstring> Registro(long vuelta) {
    // Example: vuelta 83 gives "registro 3", "c83", "t83" followed by 33 'x', "p83", "a83" and
    // "v83". The names cycle over 40 values, and the third field changes length from save to save.
    const std::wstring n = std::to_wstring(vuelta);
    return {L"registro " + std::to_wstring(vuelta % 40), L"c" + n, L"t" + n + std::wstring(vuelta % 50, L'x'),
            L"p" + n, L"a" + n, L"v" + n};
}

// The child's part: save through the dialog, again and again, until killed.
void GuardarSinFin(const std::filesystem::path& carpeta) {
    // The child's data folder is the scratch folder, and the parent reads barras.bd under that
    // same folder.
    setenv("XDG_DATA_HOME", carpeta.c_str(), 1);
    Respondedor respondedor;
    // The loop is bounded. The parent's kill is what normally ends it, and a child that finishes
    // on its own fails the WIFSIGNALED check.
    for (long vuelta = 0; vuelta < 1000000; ++vuelta) {
        const auto campos = Registro(vuelta);
        TFGuardarSQLite dialogo(nullptr);
        TEdit* destinos[] = {dialogo.Edit1.get(), dialogo.Edit2.get(), dialogo.Edit3.get(),
                             dialogo.Edit4.get(), dialogo.Edit5.get(), dialogo.Edit6.get()};
        for (int i = 0; i < 6; ++i) destinos[i]->SetText(campos[i]);
        // Click() saves without input simulation, so the dialog needs no window on screen.
        dialogo.BAceptar->Click();
        // A message means a save failed. abort stops the child at once.
        if (!respondedor.vistas.empty()) std::abort();
        // The marker appears only after the first save is done, so the parent starts its random
        // wait only once the file and table exist.
        if (vuelta == 0) std::fclose(std::fopen((carpeta / "guardando").c_str(), "w"));
    }
}

}  // namespace

TEST(FallasBase, KillingTheProgramWhileItSavesLeavesEveryRecordWholeOrNotThere) {
    // In the child, the variable names the scratch folder and the test only saves.
    if (const char* carpeta = std::getenv(kCarpetaDelHijo)) {
        GuardarSinFin(carpeta);
        return;
    }
    picture_test::ScratchFolder carpeta;
    const auto datos = carpeta.Path() / "Velmora" / "Zorvane";
    std::filesystem::create_directories(datos);
    const auto marca = carpeta.Path() / "guardando";
    const std::string programa = ToUtf8(Application.ExeName());
    const std::string filtro = "--gtest_filter=FallasBase.KillingTheProgramWhileItSavesLeavesEveryRecordWholeOrNotThere";
    // The variables pointing at the scratch folder come first, followed by a copy of the parent's
    // environment.
    std::vector<std::string> entorno = {std::string(kCarpetaDelHijo) + "=" + carpeta.Path().string(),
                                        "TMPDIR=" + carpeta.Path().string()};
    for (char** variable = environ; *variable != nullptr; ++variable) entorno.emplace_back(*variable);
    std::vector<char*> punteros;
    // The pointers point into the strings in entorno, so entorno must live until posix_spawn has
    // run. posix_spawn needs the closing nullptr.
    for (auto& variable : entorno) punteros.push_back(variable.data());
    punteros.push_back(nullptr);
    // The child runs this same test alone; the variable above sends it into the saving branch.
    std::vector<char*> argumentos = {const_cast<char*>(programa.c_str()), const_cast<char*>(filtro.c_str()), nullptr};

    // The children's own output is of no interest here.
    posix_spawn_file_actions_t salidas;
    posix_spawn_file_actions_init(&salidas);
    posix_spawn_file_actions_addopen(&salidas, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&salidas, 2, "/dev/null", O_WRONLY, 0);

    // A fixed seed gives the same sequence of waits on every run.
    std::mt19937 azar(20261214);
    int cortesEnMedio = 0;
    // After the marker appears, the child is killed after 0 to 40 ms.
    std::uniform_int_distribution<int> espera(0, 40);
    long registrosVistos = 0;
    // Each of the 20 rounds starts a new child on the same file. Later rounds therefore also
    // reopen and check whatever earlier kills left behind.
    for (int ronda = 0; ronda < 20; ++ronda) {
        // Removing the marker means the wait below sees only this round's child.
        std::filesystem::remove(marca);
        pid_t hijo = 0;
        ASSERT_EQ(posix_spawn(&hijo, programa.c_str(), &salidas, nullptr, argumentos.data(), punteros.data()), 0);
        const bool guardando = EsperarArchivo(marca, 60s);
        std::this_thread::sleep_for(std::chrono::milliseconds(espera(azar)));
        // SIGKILL cannot be caught, so no code in the child runs after it, and the file stays as
        // the kill left it.
        kill(hijo, SIGKILL);
        int estado = 0;
        // waitpid reaps the child and fills estado. The ASSERTs come only after the kill and the
        // wait, so a failing round leaves no child running.
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(guardando) << "round " << ronda << ": the child never saved";
        ASSERT_TRUE(WIFSIGNALED(estado)) << "round " << ronda << ": the child ended by itself";

        const auto archivo = datos / "barras.bd";
        // A journal left behind: the kill came in the middle of a save.
        if (std::filesystem::exists(archivo.string() + "-journal")) ++cortesEnMedio;
        // Opening the file after a kill makes SQLite roll back a hot journal first. The check then
        // proves the file is intact.
        ASSERT_EQ(base_prueba::Sqlite(archivo, "PRAGMA integrity_check;"), "ok\n") << "round " << ronda;
        std::istringstream filas(base_prueba::Sqlite(archivo, "SELECT NOMBRE, CUIT, COMPROBANTE, POS, CAI, VTO FROM CLIENTES;"));
        for (std::string fila; std::getline(filas, fila);) {
            ++registrosVistos;
            // Example: in "registro 3|c83|t83xxx…", barra is 10, and substr(12) skips the '|' and
            // the 'c'. stol reads 83 and stops at the next '|'.
            const auto barra = fila.find('|');
            ASSERT_NE(barra, std::string::npos) << fila;
            const long vuelta = std::stol(fila.substr(barra + 2));
            std::wstring esperada;
            // The expected line is rebuilt from the save number. A record mixing fields from two
            // saves, or a field that was cut, will not match it.
            for (const auto& campo : Registro(vuelta)) esperada += (esperada.empty() ? L"" : L"|") + campo;
            // Copying the wide string into a narrow one character by character works because
            // Registro produces only ASCII.
            EXPECT_EQ(fila, std::string(esperada.begin(), esperada.end())) << "round " << ronda;
        }
    }
    posix_spawn_file_actions_destroy(&salidas);
    EXPECT_GT(registrosVistos, 0);
    // Without at least one kill during a save, the rounds prove nothing about interrupted saves.
    EXPECT_GT(cortesEnMedio, 0) << "no kill came in the middle of a save";
}
