#pragma once
// A main window built as the program builds it, shown headless, with every modal
// window answered by the test.
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "support/Respondedor.h"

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
