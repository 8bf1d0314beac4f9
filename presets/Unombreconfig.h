#pragma once
// The new-name dialog: asks for the name of a new preset and refuses one that an
// existing preset bears, the start-up name's section, or one that the presets file
// could not hold.
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/Controls.h"

class TFNombreConfig : public TForm {
public:
    explicit TFNombreConfig(TComponent* owner);

    std::unique_ptr<TImage> Image1;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TEdit> Edit1;
    std::unique_ptr<TLabel> Label2;
    std::unique_ptr<TButton> Button1;
    std::unique_ptr<TButton> Button2;

    // The existing names, the caller's; the first FCantidadNombres are compared.
    const std::vector<std::wstring>* FNombres = nullptr;
    int FCantidadNombres = 0;
    // The accepted name, blanks around it dropped; empty unless the dialog was left with "Aceptar".
    std::wstring FNombreElegido;

    void Button1Click(TObject* Sender);

private:
    void CrearDiseno();
    // Whether one of the compared names stands for the same section of the presets file.
    bool YaExiste(const std::wstring& nombre) const;
};
