#pragma once
// The delete confirmation: names the preset in bold and answers "Sí" (mrYes) or "No" (mrNo).
#include <memory>
#include <string>

#include "platform/windows/Controls.h"

class TFEliminar : public TForm {
public:
    TFEliminar(TComponent* owner, const std::wstring& nombre);

    // An empty name is answered with mrCancel at once, without asking.
    int ShowModal();

    std::unique_ptr<TImage> Image1;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TLabel> Label2;
    std::unique_ptr<TLabel> Label3;
    std::unique_ptr<TButton> Button1;
    std::unique_ptr<TButton> Button2;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

private:
    void CrearDiseno();
};
