#pragma once
// The real program on an X server of the test's own: the server, the programs the test
// starts and ends, and waiting for what they do.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/PictureTestSupport.h"

extern char** environ;

namespace servidor_x_prueba {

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
inline bool Esperar(const std::function<bool()>& condicion, std::chrono::seconds plazo = kPlazo) {
    const auto limite = Reloj::now() + plazo;
    while (!condicion()) {
        if (Reloj::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The real program on the server, with its data, settings and runtime folders "datos",
// "configuracion" and "ejecucion" in `carpeta`; `entorno` changes the environment further.
inline std::unique_ptr<Proceso> ProgramaReal(const ServidorX& servidor, const std::filesystem::path& carpeta,
                                             std::map<std::string, std::string> entorno = {}) {
    const auto ejecucion = carpeta / "ejecucion";
    std::filesystem::create_directories(ejecucion);
    std::filesystem::permissions(ejecucion, std::filesystem::perms::owner_all);
    entorno.insert({{"DISPLAY", servidor.Pantalla()},
                    {"QT_QPA_PLATFORM", "xcb"},
                    {"XDG_DATA_HOME", (carpeta / "datos").string()},
                    {"XDG_CONFIG_HOME", (carpeta / "configuracion").string()},
                    {"XDG_RUNTIME_DIR", ejecucion.string()}});
    return std::make_unique<Proceso>(std::vector<std::string>{std::filesystem::canonical(ZORVANE_EXECUTABLE).string()},
                                     entorno);
}

// The start of an xdotool command on the server's display, every call bounded: xdotool waits
// for what it is told to wait for.
inline std::string Xdotool(const ServidorX& servidor) { return "DISPLAY=" + servidor.Pantalla() + " timeout 10 xdotool "; }

// The window id of the program's main window once it shows; empty when it did not.
inline std::string VentanaPrincipalEn(const ServidorX& servidor) {
    std::string ventana;
    const bool vista = Esperar([&] {
        ventana = picture_test::RunTool(Xdotool(servidor) + "search --onlyvisible --name 'Interleaved 2 of 5 ITF' | head -n 1")
                      .output;
        return !ventana.empty() && std::isdigit(static_cast<unsigned char>(ventana[0]));
    });
    return vista ? ventana.substr(0, ventana.find('\n')) : std::string();
}

}  // namespace servidor_x_prueba
