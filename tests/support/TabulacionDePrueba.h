#pragma once
// A form's tab order as a person walks it: real Tab and Shift+Tab presses, and after each
// one the control that has the focus.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/windows/Controls.h"
#include "platform/windows/UserInput.h"
#include "support/Respondedor.h"

// One control of a form's tab cycle and the name the test gives it.
struct Parada {
    std::string nombre;
    TWinControl* control;
};

// The stop that has the focus, or what has it instead.
inline std::string Enfocado(const TForm& form, const std::vector<Parada>& ciclo) {
    const TWinControl* activo = form.ActiveControl();
    if (activo == nullptr) return "(nada)";
    for (const Parada& parada : ciclo) {
        if (parada.control == activo) return parada.nombre;
    }
    return "(fuera del ciclo)";
}

// From the cycle's first control, one Tab per stop visits the cycle in order and comes
// back to the first; as many Shift+Tab, from the first again, visit it in reverse.
inline void RecorrerCiclo(TForm& form, const std::vector<Parada>& ciclo) {
    ASSERT_FALSE(ciclo.empty());
    const std::size_t n = ciclo.size();
    std::vector<std::string> esperado, visto;
    ciclo.front().control->SetFocus();
    for (std::size_t i = 1; i <= n; ++i) {
        PressKey(form, Key::Tab);
        visto.push_back(Enfocado(form, ciclo));
        esperado.push_back(ciclo[i % n].nombre);
    }
    EXPECT_EQ(visto, esperado) << "Tab";

    ciclo.front().control->SetFocus();
    esperado.clear();
    visto.clear();
    for (std::size_t i = 1; i <= n; ++i) {
        PressKey(form, Key::ShiftTab);
        visto.push_back(Enfocado(form, ciclo));
        esperado.push_back(ciclo[(n - i) % n].nombre);
    }
    EXPECT_EQ(visto, esperado) << "Shift+Tab";
}

// Shows the dialog modally; while it is up, the focus it opened with must be on the
// cycle's first control, and the cycle is walked.
inline void AbrirYRecorrer(Respondedor& respondedor, TForm& dialogo, const std::vector<Parada>& ciclo) {
    bool recorrido = false;
    respondedor.Luego([&](ModalRequest&) {
        EXPECT_EQ(Enfocado(dialogo, ciclo), ciclo.front().nombre) << "the focus as the dialog opens";
        RecorrerCiclo(dialogo, ciclo);
        recorrido = true;
        return int{mrCancel};
    });
    dialogo.ShowModal();
    EXPECT_TRUE(recorrido);
}

// A table's row: the form named in the messages, and the walk of its cycle.
struct Recorrido {
    const char* formulario;
    std::function<void()> recorrer;
};

inline void RecorrerCada(const std::vector<Recorrido>& tabla) {
    for (const Recorrido& fila : tabla) {
        SCOPED_TRACE(fila.formulario);
        fila.recorrer();
    }
}
