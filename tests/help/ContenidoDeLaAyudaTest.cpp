// F1 in the real program, on an X server of its own, reaches the desktop: the desktop's
// opener hands the help document beside the executable to the program that the desktop
// has chosen for PDF documents, here a recorder of what it is given.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/PictureTestSupport.h"

extern char** environ;

namespace {

using Reloj = std::chrono::steady_clock;
constexpr auto kPlazo = std::chrono::seconds(60);  // generous: the sanitized program starts slowly

// A program started by the test and ended with it.
class Proceso {
public:
    // The program with its arguments and the test's environment changed by `entorno` (an
    // empty value removes the variable); `salida`, when given, becomes its descriptor 3.
    Proceso(const std::vector<std::string>& argumentos, const std::map<std::string, std::string>& entorno,
            int salida = -1) {
        std::map<std::string, std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string texto = *variable;
            const auto igual = texto.find('=');
            if (igual != std::string::npos) variables[texto.substr(0, igual)] = texto.substr(igual + 1);
        }
        for (const auto& [nombre, valor] : entorno) {
            if (valor.empty()) variables.erase(nombre);
            else variables[nombre] = valor;
        }
        std::vector<std::string> textos;
        for (const auto& [nombre, valor] : variables) textos.push_back(nombre + "=" + valor);
        std::vector<char*> env;
        for (std::string& texto : textos) env.push_back(texto.data());
        env.push_back(nullptr);
        std::vector<std::string> copias = argumentos;
        std::vector<char*> argv;
        for (std::string& argumento : copias) argv.push_back(argumento.data());
        argv.push_back(nullptr);

        pid_ = fork();
        if (pid_ == 0) {
            if (salida >= 0) dup2(salida, 3);
            const int nulo = open("/dev/null", O_RDWR);
            dup2(nulo, STDIN_FILENO);
            dup2(nulo, STDOUT_FILENO);
            close_range(salida >= 0 ? 4 : 3, ~0U, 0);
            execvpe(argv[0], argv.data(), env.data());
            _exit(127);
        }
    }
    ~Proceso() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        const auto limite = Reloj::now() + std::chrono::seconds(10);
        while (waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (Reloj::now() > limite) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    bool Empezo() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

// An X server of the test's own, on the first display number free.
class ServidorX {
public:
    ServidorX() {
        int tubo[2];
        if (pipe(tubo) != 0) return;
        xvfb_ = std::make_unique<Proceso>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
            std::map<std::string, std::string>{}, tubo[1]);
        close(tubo[1]);
        std::string leido;
        char caracter = 0;
        pollfd espera{tubo[0], POLLIN, 0};
        const auto limite = Reloj::now() + kPlazo;
        while (leido.find('\n') == std::string::npos && Reloj::now() < limite) {
            if (poll(&espera, 1, 100) > 0 && read(tubo[0], &caracter, 1) == 1) leido += caracter;
            else if (espera.revents & POLLHUP) break;
        }
        close(tubo[0]);
        if (leido.find('\n') != std::string::npos) pantalla_ = ":" + leido.substr(0, leido.find('\n'));
    }

    // ":n", or empty when the server did not start.
    const std::string& Pantalla() const { return pantalla_; }

private:
    std::unique_ptr<Proceso> xvfb_;
    std::string pantalla_;
};

// Polls until the condition holds or the time is up.
bool Esperar(const std::function<bool()>& condicion, std::chrono::seconds plazo = kPlazo) {
    const auto limite = Reloj::now() + plazo;
    while (!condicion()) {
        if (Reloj::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

void Escribir(const std::filesystem::path& archivo, const std::string& texto) {
    std::filesystem::create_directories(archivo.parent_path());
    std::ofstream(archivo) << texto;
}

// The complete lines the recorder wrote.
std::vector<std::string> Lineas(const std::filesystem::path& archivo) {
    std::istringstream texto(picture_test::ReadText(archivo));
    std::vector<std::string> lineas;
    for (std::string linea; std::getline(texto, linea);) {
        if (!texto.eof()) lineas.push_back(linea);
    }
    return lineas;
}

}  // namespace

TEST(ContenidoDeLaAyuda, F1InTheRealWindowHandsTheDocumentBesideTheProgramToTheDesktopsPdfViewer) {
    for (const char* herramienta : {"Xvfb", "xdotool", "xdg-open", "file"}) {
        ASSERT_TRUE(picture_test::ToolInstalled(herramienta))
            << herramienta << " is missing (Debian packages xvfb, xdotool, xdg-utils, file)";
    }
    const std::filesystem::path documento =
        std::filesystem::canonical(ZORVANE_EXECUTABLE).parent_path() / "Ayuda_Zorvane.pdf";
    ASSERT_TRUE(std::filesystem::exists(documento)) << documento;

    // The desktop of the test: a recorder is its program for PDF documents.
    picture_test::ScratchFolder carpeta;
    const auto datos = carpeta.Path() / "datos";
    const auto configuracion = carpeta.Path() / "configuracion";
    const auto registro = carpeta.Path() / "abiertos.txt";
    const auto visor = carpeta.Path() / "visor";
    Escribir(visor, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + registro.string() + "'\n");
    std::filesystem::permissions(visor, std::filesystem::perms::owner_all);
    Escribir(datos / "applications" / "visor-de-prueba.desktop",
             "[Desktop Entry]\nType=Application\nName=Visor de prueba\nExec=" + visor.string() +
                 " %f\nMimeType=application/pdf;\n");
    Escribir(configuracion / "mimeapps.list", "[Default Applications]\napplication/pdf=visor-de-prueba.desktop\n");
    const auto ejecucion = carpeta.Path() / "ejecucion";
    std::filesystem::create_directory(ejecucion);
    std::filesystem::permissions(ejecucion, std::filesystem::perms::owner_all);

    const ServidorX servidor;
    ASSERT_FALSE(servidor.Pantalla().empty()) << "Xvfb did not start";
    const Proceso programa({std::filesystem::canonical(ZORVANE_EXECUTABLE).string()},
                           {{"DISPLAY", servidor.Pantalla()},
                            {"QT_QPA_PLATFORM", "xcb"},
                            {"XDG_DATA_HOME", datos.string()},
                            {"XDG_CONFIG_HOME", configuracion.string()},
                            {"XDG_RUNTIME_DIR", ejecucion.string()},
                            // A plain desktop: xdg-open asks no desktop's own opener, and
                            // falls back on no browser of the machine's.
                            {"XDG_CURRENT_DESKTOP", "X-Generic"},
                            {"BROWSER", ""}});
    ASSERT_TRUE(programa.Empezo());

    // Every call bounded: xdotool waits for what it was told to wait for.
    const std::string xdotool = "DISPLAY=" + servidor.Pantalla() + " timeout 10 xdotool ";
    std::string ventana;
    ASSERT_TRUE(Esperar([&] {
        ventana = picture_test::RunTool(xdotool + "search --onlyvisible --name 'Interleaved 2 of 5 ITF' | head -n 1")
                      .output;
        return !ventana.empty() && std::isdigit(static_cast<unsigned char>(ventana[0]));
    })) << "the main window did not show: " << ventana;
    ventana = ventana.substr(0, ventana.find('\n'));

    // Without a window manager the window gets the keyboard only when asked; a key pressed
    // before the program has heard of it is pressed again.
    ASSERT_TRUE(Esperar([&] {
        picture_test::RunTool(xdotool + "windowfocus --sync " + ventana + " key F1");
        return Esperar([&] { return !Lineas(registro).empty(); }, std::chrono::seconds(3));
    })) << "F1 opened nothing";

    for (const std::string& abierto : Lineas(registro)) EXPECT_EQ(abierto, documento.string());
    EXPECT_EQ(documento, std::filesystem::canonical(ZORVANE_AYUDA_PDF)) << "the build's own document";
}
