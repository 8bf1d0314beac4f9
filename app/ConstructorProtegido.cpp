/*
 * Runs the steps and catches every exception. A framework Exception shows its own message, a
 * standard exception shows its what() text converted from ANSI, and anything else shows a fixed
 * text. Nothing is rethrown.
 */
#include "app/ConstructorProtegido.h"

#include <exception>

#include "platform/system/CodePage.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/system/Exceptions.h"

void EjecutarPasosProtegidos(TForm& ventana, const std::function<void()>& pasos) {
    try {
        pasos();
    } catch (const Exception& falla) {
        MessageBox(&ventana, falla.Message(), L"Error en constructor", MB_OK | MB_ICONERROR);
    } catch (const std::exception& falla) {
        MessageBox(&ventana, AnsiToWide(falla.what()), L"Error en constructor", MB_OK | MB_ICONERROR);
    } catch (...) {
        // Any other exception type gets a generic message and a different title.
        MessageBox(&ventana, L"Error en constructor", L"Error de inicialización", MB_OK | MB_ICONERROR);
    }
}
