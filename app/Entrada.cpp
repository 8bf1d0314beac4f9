/*
 * Program entry. WinMain starts the application and its main window inside EjecutarAplicacion. Any
 * exception that escapes start-up or the message loop is shown through Application.ShowException.
 */
#include "app/Entrada.h"

#include <exception>

#include "app/VentanaPrincipal.h"
#include "platform/windows/Application.h"
#include "platform/system/CodePage.h"

// Filled by Application.CreateForm.
TFZorvane* FZorvane = nullptr;

int EjecutarAplicacion(const std::function<void()>& arranque) {
    try {
        arranque();
        return 0;
    } catch (const std::exception& falla) {
        // Only standard exceptions give exit code 1; the other two handlers return 0.
        Application.ShowException(Exception(AnsiToWide(falla.what())));
        return 1;
    } catch (const Exception& falla) {
        Application.ShowException(falla);
        return 0;
    } catch (...) {
        Application.ShowException(Exception());
        return 0;
    }
}

int WinMain() {
    return EjecutarAplicacion([] {
        Application.Initialize();
        // This is set before the main window is created.
        Application.MainFormOnTaskBar = true;
        Application.SetTitle(L"Códigos de Barras AFIP de Velmora");
        Application.CreateForm(FZorvane);
        Application.Run();
    });
}
