// Handing addresses and documents to the desktop.
#include <gtest/gtest.h>

#include "platform/system/Shell.h"
#include "support/AperturasDePrueba.h"

// Each case expects UrlHost to drop the scheme, any user before '@' and any port, and to stop at
// the first '/', '?' or '#'.
TEST(UrlHost, IsTheHostPartOfTheAddress) {
    const struct {
        const wchar_t* direccion;
        const wchar_t* host;
    } casos[] = {
        {L"https://www.velmora.com.ar/", L"www.velmora.com.ar"},
        {L"https://www.velmora.com.ar", L"www.velmora.com.ar"},
        {L"http://velmora.com.ar/zorvane?x=1#y", L"velmora.com.ar"},
        {L"https://usuario@www.velmora.com.ar:8080/a/b", L"www.velmora.com.ar"},
    };
    for (const auto& caso : casos) EXPECT_EQ(UrlHost(caso.direccion), caso.host) << caso.direccion;
}

// While the AperturasDePrueba object lives, ShellOpen records each address or path in call order
// in its abiertos list.
TEST(ShellOpen, GoesToTheRecorderWhileATestHasOne) {
    AperturasDePrueba aperturas;
    ShellOpen(L"https://www.velmora.com.ar/");
    ShellOpen(L"/opt/zorvane/Ayuda_Zorvane.pdf");
    EXPECT_EQ(aperturas.abiertos,
              (std::vector<std::wstring>{L"https://www.velmora.com.ar/", L"/opt/zorvane/Ayuda_Zorvane.pdf"}));
}
