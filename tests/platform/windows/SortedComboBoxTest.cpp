// A sorted list orders its items as the class library's does, by the rules of the user's
// language with letter case ignored, whether it is filled at once or one item at a time;
// adding an item never changes which item is shown.
#include <gtest/gtest.h>

#include <QLocale>

#include <string>
#include <vector>

#include "platform/system/Text.h"
#include "platform/windows/Controls.h"

namespace {

// The user's locale for the length of a test.
class LocaleDelUsuario {
public:
    explicit LocaleDelUsuario(const QLocale& locale) : anterior_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleDelUsuario() { QLocale::setDefault(anterior_); }
    LocaleDelUsuario(const LocaleDelUsuario&) = delete;
    LocaleDelUsuario& operator=(const LocaleDelUsuario&) = delete;

private:
    QLocale anterior_;
};

std::vector<std::wstring> Elementos(const TComboBox& lista) {
    std::vector<std::wstring> elementos;
    for (int i = 0; i < lista.ItemCount(); ++i) elementos.push_back(lista.Item(i));
    return elementos;
}

const std::vector<std::wstring> kNombres{L"Zeta", L"avion", L"Ñandú", L"Ábaco", L"Default", L"Ocre", L"nube"};

TEST(ListaOrdenada, SortsByTheUsersLanguageLetterCaseIgnoredFilledAtOnceOrOneByOne) {
    const std::vector<std::wstring> enCastellano{L"Ábaco", L"avion", L"Default", L"nube", L"Ñandú", L"Ocre", L"Zeta"};
    const struct {
        const char* locale;
        std::vector<std::wstring> orden;
    } casos[] = {
        // The "C" locale names no language: the program's own gives the rules.
        {"C", enCastellano},
        {"es_AR", enCastellano},
        // In English "Ñ" is an "N" with a mark; in Spanish a letter of its own after "N".
        {"en_US", {L"Ábaco", L"avion", L"Default", L"Ñandú", L"nube", L"Ocre", L"Zeta"}},
    };
    for (const auto& caso : casos) {
        const LocaleDelUsuario locale{QLocale(QString::fromLatin1(caso.locale))};
        TComboBox deUnaVez(nullptr);
        deUnaVez.SetSorted(true);
        deUnaVez.SetItems(kNombres);
        EXPECT_EQ(Elementos(deUnaVez), caso.orden) << caso.locale;
        TComboBox deAUno(nullptr);
        deAUno.SetSorted(true);
        for (const std::wstring& nombre : kNombres) deAUno.AddItem(nombre);
        EXPECT_EQ(Elementos(deAUno), caso.orden) << caso.locale;
        // The search stays one for the exact text, letter case aside.
        EXPECT_EQ(deAUno.IndexOf(L"ábaco"), 0) << caso.locale;
        EXPECT_EQ(deAUno.IndexOf(L"ZETA"), 6) << caso.locale;
        EXPECT_EQ(deAUno.IndexOf(L"abaco"), -1) << caso.locale;
        EXPECT_EQ(deAUno.IndexOf(L"Zet"), -1) << caso.locale;
    }
}

TEST(ListaOrdenada, AddingAnItemKeepsTheShownItemOrNoneShown) {
    const LocaleDelUsuario locale{QLocale::c()};
    const struct {
        std::vector<std::wstring> antes;
        const wchar_t* mostrado;  // null: none
        std::wstring nuevo;
    } casos[] = {
        {{}, nullptr, L"Mio"},
        {{L"Default", L"Zeta"}, nullptr, L"Mio"},
        {{L"Default", L"Zeta"}, L"Zeta", L"Ábaco"},
        {{L"Default", L"Zeta"}, L"Default", L"Ñandú"},
    };
    for (const auto& caso : casos) {
        TComboBox lista(nullptr);
        lista.SetSorted(true);
        lista.SetItems(caso.antes);
        EXPECT_EQ(lista.ItemIndex(), -1) << ToUtf8(caso.nuevo);
        if (caso.mostrado != nullptr) lista.SetItemIndex(lista.IndexOf(caso.mostrado));
        lista.AddItem(caso.nuevo);
        EXPECT_EQ(lista.ItemCount(), static_cast<int>(caso.antes.size()) + 1) << ToUtf8(caso.nuevo);
        EXPECT_EQ(lista.Text(), caso.mostrado != nullptr ? caso.mostrado : L"") << ToUtf8(caso.nuevo);
    }
}

TEST(ListaOrdenada, FillingItAtOnceReplacesTheItemsAndShowsNone) {
    TComboBox lista(nullptr);
    lista.SetSorted(true);
    lista.SetItems({L"Viejo", L"Otro"});
    lista.SetItemIndex(0);
    lista.SetItems({L"Zeta", L"alfa"});
    EXPECT_EQ(Elementos(lista), (std::vector<std::wstring>{L"alfa", L"Zeta"}));
    EXPECT_EQ(lista.ItemIndex(), -1);
}

}  // namespace
