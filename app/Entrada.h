#pragma once
// The entry function of the program.
#include <functional>

// Builds the application and its main window and runs the message loop.
int WinMain();

// Runs the start-up with the entry function's last handlers: a failure of the class
// library's family is shown in the exception box and ends with 0; one of the standard
// family is shown the same way and ends with 1, so that it is not hidden; anything
// else is shown as an empty message and ends with 0.
int EjecutarAplicacion(const std::function<void()>& arranque);
