#pragma once
// Pieces of a test that run in a child process: as an unprivileged user (the tests run
// as root, who may write anything), or to be killed at a random moment.
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace procesos_prueba {

// The user that a child process becomes: "nobody".
inline uid_t UsuarioSinPrivilegios() {
    const passwd* nadie = getpwnam("nobody");
    return nadie != nullptr ? nadie->pw_uid : 65534;
}

inline gid_t GrupoSinPrivilegios() {
    const passwd* nadie = getpwnam("nobody");
    return nadie != nullptr ? nadie->pw_gid : 65534;
}

// Runs the work in a child process as the unprivileged user and gives its result
// (0 to 124), 125 when the child could not drop its privileges, -1 when it died.
inline int ComoUsuarioSinPrivilegios(const std::function<int()>& trabajo) {
    const pid_t hijo = fork();
    if (hijo == 0) {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(GrupoSinPrivilegios()) != 0 || setuid(UsuarioSinPrivilegios()) != 0)) {
            _exit(125);
        }
        _exit(trabajo());
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Starts the work in a child process and kills it with SIGKILL after the delay; true
// when the child was still working (so the kill came in the middle of it).
inline bool MatarDurante(const std::function<void()>& trabajo, std::chrono::microseconds espera) {
    const pid_t hijo = fork();
    if (hijo == 0) {
        try {
            for (;;) trabajo();
        } catch (...) {
        }
        _exit(3);
    }
    std::this_thread::sleep_for(espera);
    kill(hijo, SIGKILL);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

}  // namespace procesos_prueba
