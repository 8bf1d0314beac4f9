#pragma once
// A main window built as the program builds it, shown headless, with every modal
// window answered by the test.
#include <gtest/gtest.h>

#include <ctime>

#include "app/VentanaPrincipal.h"
#include "platform/windows/Application.h"
#include "platform/system/Clock.h"
#include "support/Respondedor.h"

// Noon of a local date, for the clock of the tests.
inline std::time_t Mediodia(int anio, int mes, int dia) {
    std::tm fecha{};
    fecha.tm_year = anio - 1900;
    fecha.tm_mon = mes - 1;
    fecha.tm_mday = dia;
    fecha.tm_hour = 12;
    fecha.tm_isdst = -1;
    return std::mktime(&fecha);
}

// A Tuesday: the focus rule leaves the focus where it is.
inline std::time_t UnMartes() { return Mediodia(2026, 12, 22); }

class VentanaPrincipal : public ::testing::Test {
protected:
    void SetUp() override {
        Application.CreateForm(FZorvane);
        ventana = FZorvane;
        ventana->Show();
    }
    void TearDown() override {
        SetClockForTests({});
        Application.ReleaseMainForm();
        FZorvane = nullptr;
    }

    Respondedor respondedor;
    TFZorvane* ventana = nullptr;
};
