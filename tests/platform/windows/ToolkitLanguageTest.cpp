// The toolkit's own dialogs and standard buttons speak Spanish like the rest of the
// program; the system's error texts keep to the user's locale.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/LastError.h"
#include "platform/windows/Application.h"
#include "platform/windows/Dialogs.h"
#include "platform/windows/UserInput.h"

namespace {

// What the modal dialog in front shows: its caption, its buttons and its labels.
struct Textos {
    std::wstring titulo;
    std::vector<std::wstring> botones;
    std::vector<std::wstring> etiquetas;
};

// Opens a toolkit dialog, reads it while it runs and closes it as Cancel/Escape would.
template <class Abrir>
Textos LeerDialogo(Abrir abrir) {
    Textos leidos;
    AfterLoopStarts([&] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialogo == nullptr) {
            ADD_FAILURE() << "no toolkit dialog in front";
            return;
        }
        leidos.titulo = dialogo->windowTitle().toStdWString();
        for (const QAbstractButton* boton : dialogo->findChildren<QAbstractButton*>()) {
            if (boton->isVisible() && !boton->text().isEmpty()) leidos.botones.push_back(boton->text().remove(QLatin1Char('&')).toStdWString());
        }
        for (const QLabel* etiqueta : dialogo->findChildren<QLabel*>()) {
            if (etiqueta->isVisible() && !etiqueta->text().isEmpty()) leidos.etiquetas.push_back(etiqueta->text().remove(QLatin1Char('&')).toStdWString());
        }
        dialogo->reject();
    });
    abrir();
    return leidos;
}

bool Contiene(const std::vector<std::wstring>& textos, const std::wstring& buscado) {
    return std::find(textos.begin(), textos.end(), buscado) != textos.end();
}

class IdiomaDelToolkit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ToolkitTranslationFile()))
            << "the toolkit's Spanish translations are missing (Debian package qt6-translations-l10n)";
    }
};

TEST_F(IdiomaDelToolkit, TheMessageBoxsStandardButtonReadsAceptar) {
    const Textos leidos = LeerDialogo([] { MessageBox(nullptr, L"texto", L"título", MB_OK | MB_ICONERROR); });
    EXPECT_EQ(leidos.titulo, L"título");
    EXPECT_TRUE(Contiene(leidos.botones, L"Aceptar"));
}

TEST_F(IdiomaDelToolkit, TheSaveDialogSpeaksSpanish) {
    TSavePictureDialog dialogo;
    dialogo.Filter = L"Portable Network Graphics (*.png)|*.png";
    dialogo.FileName = L"Sin título";
    const Textos leidos = LeerDialogo([&] { EXPECT_FALSE(dialogo.Execute(nullptr)); });
    EXPECT_EQ(leidos.titulo, L"Guardar como");
    EXPECT_TRUE(Contiene(leidos.botones, L"Guardar"));
    EXPECT_TRUE(Contiene(leidos.botones, L"Cancelar"));
    EXPECT_TRUE(Contiene(leidos.etiquetas, L"Nombre de fichero:"));
    EXPECT_TRUE(Contiene(leidos.etiquetas, L"Ficheros de tipo:"));
}

TEST_F(IdiomaDelToolkit, TheFontDialogSpeaksSpanish) {
    TFontDialog dialogo;
    const Textos leidos = LeerDialogo([&] { EXPECT_FALSE(dialogo.Execute(nullptr)); });
    EXPECT_EQ(leidos.titulo, L"Fuente");
    EXPECT_TRUE(Contiene(leidos.botones, L"Aceptar"));
    EXPECT_TRUE(Contiene(leidos.botones, L"Cancelar"));
    EXPECT_TRUE(Contiene(leidos.etiquetas, L"Tamaño:"));
}

// The C library's texts stay with the user's own language settings: loading the
// toolkit's Spanish must not force them.
TEST(IdiomaDelSistema, ErrorTextsFollowTheUsersLanguage) {
    const char* antes = std::getenv("LANGUAGE");
    const std::string guardado = antes != nullptr ? antes : "";
    setenv("LANGUAGE", "en", 1);
    EXPECT_EQ(SystemErrorText(EACCES), L"Permission denied");
    setenv("LANGUAGE", "es", 1);
    EXPECT_EQ(SystemErrorText(EACCES), L"Permiso denegado") << "Debian package libc-l10n";
    if (antes != nullptr) setenv("LANGUAGE", guardado.c_str(), 1);
    else unsetenv("LANGUAGE");
}

}  // namespace
