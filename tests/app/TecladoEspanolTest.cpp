// The real program with a Spanish keyboard, on an X server of its own, its keys pressed as
// the keyboard sends them: AltGr (the right Alt) types its characters into a field, and Alt
// with a letter that nothing in the window takes types nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/PictureTestSupport.h"
#include "support/ServidorXDePrueba.h"

using namespace servidor_x_prueba;

TEST(TecladoEspanol, AltGrTypesItsCharactersAndAltWithAFreeLetterNothing) {
    for (const char* herramienta : {"Xvfb", "xdotool", "setxkbmap", "xclip"}) {
        ASSERT_TRUE(picture_test::ToolInstalled(herramienta))
            << herramienta << " is missing (Debian packages xvfb, xdotool, x11-xkb-utils, xclip)";
    }
    const picture_test::ScratchFolder carpeta;
    const ServidorX servidor;
    ASSERT_FALSE(servidor.Pantalla().empty()) << "Xvfb did not start";
    const auto programa = ProgramaReal(servidor, carpeta.Path());
    ASSERT_TRUE(programa->Empezo());
    const std::string ventana = VentanaPrincipalEn(servidor);
    ASSERT_FALSE(ventana.empty()) << "the main window did not show";

    // Set while the program is connected: the server then keeps it, and the program hears
    // of the new keyboard before any key below.
    const std::string setxkbmap = "timeout 10 setxkbmap -display " + servidor.Pantalla();
    ASSERT_EQ(picture_test::RunTool(setxkbmap + " es").exitCode, 0);
    const std::string consulta = picture_test::RunTool(setxkbmap + " -query").output;
    ASSERT_NE(consulta.find("layout:     es"), std::string::npos) << consulta;

    // ISO_Level3_Shift is the keyboard's AltGr; each key below gives its character with it
    // on a Spanish keyboard ("º" gives "\", "`" gives "[", "+" gives "]", "´" gives "{",
    // "ç" gives "}"). Alt+Q and Alt+Z are no access letter of the main window.
    const std::string teclas =
        "2 0 alt+q alt+z ISO_Level3_Shift+2 ISO_Level3_Shift+3 ISO_Level3_Shift+e ISO_Level3_Shift+masculine "
        "ISO_Level3_Shift+1 ISO_Level3_Shift+dead_grave ISO_Level3_Shift+plus ISO_Level3_Shift+dead_acute "
        "ISO_Level3_Shift+ccedilla ISO_Level3_Shift+4";
    const std::string esperado = "20@#€\\|[]{}~";
    // The middle of the CUIT field, from the window's top left corner.
    const std::string campoCuit = " 250 114 ";
    // Without a window manager the window gets the keyboard only when asked; keys pressed
    // before the program has heard of it are pressed again, over what the field holds.
    std::string leido;
    ASSERT_TRUE(Esperar([&] {
        picture_test::RunTool(Xdotool(servidor) + "windowfocus --sync " + ventana + " mousemove --window " + ventana +
                              campoCuit + "click 1 key ctrl+a BackSpace " + teclas + " ctrl+a ctrl+c");
        leido = picture_test::RunTool("DISPLAY=" + servidor.Pantalla() + " timeout 10 xclip -selection clipboard -o")
                    .output;
        return leido.starts_with("20");
    })) << "the keys did not reach the CUIT field: " << leido;
    EXPECT_EQ(leido, esperado);
}
