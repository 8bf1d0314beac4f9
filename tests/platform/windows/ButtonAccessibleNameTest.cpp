// What a screen reader names a button by: its caption, or its hint when it shows only a
// picture, read through the toolkit's accessibility interface.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <memory>
#include <string>

#include "platform/windows/Controls.h"

namespace {

std::wstring NombreAccesible(const TControl& control) {
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(control.Widget());
    return interfaz != nullptr ? interfaz->text(QAccessible::Name).toStdWString() : L"(sin interfaz)";
}

// A button made as a window's layout makes it; null texts are left unset.
struct Boton {
    const char* caso;
    bool rapido;  // a speed button, which has no caption
    const wchar_t* imagen;
    const wchar_t* leyendaAntes;    // set before the hint
    const wchar_t* leyendaDespues;  // set after the hint
    bool mostrarHint;
    std::wstring nombre;
};

std::unique_ptr<TControl> Hacer(const Boton& boton) {
    const std::wstring hint = L"Eliminar esta configuración";
    if (boton.rapido) {
        auto rapido = std::make_unique<TSpeedButton>(nullptr);
        rapido->SetGlyph(boton.imagen);
        rapido->SetHint(hint);
        rapido->SetShowHint(boton.mostrarHint);
        return rapido;
    }
    auto comun = std::make_unique<TButton>(nullptr);
    if (boton.imagen != nullptr) comun->SetGlyph(boton.imagen, false);
    if (boton.leyendaAntes != nullptr) comun->SetCaption(boton.leyendaAntes);
    comun->SetHint(hint);
    if (boton.leyendaDespues != nullptr) comun->SetCaption(boton.leyendaDespues);
    comun->SetShowHint(boton.mostrarHint);
    return comun;
}

TEST(NombreAccesible, AButtonWithOnlyAPictureIsNamedByItsHint) {
    const Boton casos[] = {
        {"speed button, hints shown", true, L"eliminar", nullptr, nullptr, true, L"Eliminar esta configuración"},
        {"speed button, hints not shown", true, L"eliminar", nullptr, nullptr, false, L"Eliminar esta configuración"},
        {"button with a picture alone", false, L"eliminar", nullptr, nullptr, true, L"Eliminar esta configuración"},
        {"caption before the hint", false, nullptr, L"Aceptar", nullptr, true, L"Aceptar"},
        {"caption after the hint", false, nullptr, nullptr, L"Aceptar", true, L"Aceptar"},
        {"picture and caption", false, L"generar", nullptr, L"Generar", false, L"Generar"},
    };
    for (const Boton& caso : casos) EXPECT_EQ(NombreAccesible(*Hacer(caso)), caso.nombre) << caso.caso;
}

}  // namespace
