/*
 * Initializes the application, runs WinMain, shuts down and returns its exit code.
 */
#include "app/Entrada.h"
#include "platform/windows/Application.h"

int main(int argc, char** argv) {
    Application.Initialize(argc, argv);
    const int exitCode = WinMain();
    Application.Shutdown();
    return exitCode;
}
