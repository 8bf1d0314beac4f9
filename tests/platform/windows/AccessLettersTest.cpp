// The access letters a menu gives the captions that mark none: the first letter that no
// sibling has taken, after the letters the marked captions keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/AccessLetters.h"

namespace {

// Letters match without regard to case, a dash caption is left unmarked, and a caption that
// already has a single ampersand keeps it and reserves that letter for the whole menu, even when
// it comes later.
TEST(AccessLetters, EachCaptionTakesTheFirstLetterItsSiblingsLeft) {
    const struct {
        const char* caso;
        std::vector<std::wstring> captions;
        // The captions as expected afterwards, with an ampersand before each chosen letter.
        std::vector<std::wstring> shown;
    } casos[] = {
        {"first letters, then the next free one", {L"Archivo", L"Edición", L"Base de Datos", L"Ayuda"},
         {L"&Archivo", L"&Edición", L"&Base de Datos", L"A&yuda"}},
        {"case is ignored, blanks and separators are skipped",
         {L"Generar imagen", L"-", L"Guardar imagen", L"Guardar imagen como...", L"-", L"Salir"},
         {L"&Generar imagen", L"-", L"G&uardar imagen", L"Gu&ardar imagen como...", L"-", L"&Salir"}},
        {"a marked letter is kept and taken, wherever its caption stands",
         {L"Ver todo", L"&Ver datos guardados", L"&Guardar datos"},
         {L"V&er todo", L"&Ver datos guardados", L"&Guardar datos"}},
        {"accented letters are no keys; digits are", {L"Édición", L"Ñ 1", L"Ee"}, {L"É&dición", L"Ñ &1", L"&Ee"}},
        {"a caption whose letters are all taken stays as it is", {L"Aa", L"A"}, {L"&Aa", L"A"}},
        {"a doubled ampersand is shown, not a mark", {L"A&&B", L"A"}, {L"&A&&B", L"A"}},
    };
    // All captions go in together because each letter depends on its siblings; caso names the
    // failing row.
    for (const auto& caso : casos) EXPECT_EQ(WithAccessLetters(caso.captions), caso.shown) << caso.caso;
}

}  // namespace
