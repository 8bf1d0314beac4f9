#pragma once
// Runs the steps of a window's construction that may fail; a failure is shown in a
// system error box owned by the window, and the window opens all the same.
#include <functional>

class TForm;

void EjecutarPasosProtegidos(TForm& ventana, const std::function<void()>& pasos);
