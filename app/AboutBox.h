#pragma once
// The About box: the product's name, the running executable's file version, the standard
// the program follows and a link to the maker's site.
#include <memory>
#include <string>

#include "platform/windows/Controls.h"

// The file version of the running executable.
struct VersionArchivo {
    // Full path of the executable, of any length the system gives.
    std::wstring NombreArchivo;
    unsigned Mayor = 0;
    unsigned Menor = 0;
    unsigned Revision = 0;
    unsigned Compilacion = 0;
};

// Fills the record for the running executable; the numbers stay 0 when it carries no version.
void LeerVersionArchivo(VersionArchivo& version);
// The four numbers in decimal, joined by ".".
std::wstring TextoVersion(const VersionArchivo& version);

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* owner);

    std::unique_ptr<TPanel> Panel1;
    std::unique_ptr<TImage> ProgramIcon;
    std::unique_ptr<TBevel> Bevel1;
    std::unique_ptr<TLabel> ProductName;
    std::unique_ptr<TLabel> LVersion;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TLabel> Comments;
    std::unique_ptr<TButton> OKButton;

    void Label1Click(TObject* Sender);

private:
    void CrearDiseno();
};
