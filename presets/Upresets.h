#pragma once
// The preset dialog: chooses the start-up preset, deletes a preset after a confirmation,
// and in save mode first stores the main window's options as a new preset.
#include <memory>
#include <string>
#include <vector>

#include "platform/system/IniFile.h"
#include "platform/windows/Controls.h"

class TFPresets : public TForm {
public:
    TFPresets(TComponent* owner, bool modoGuardar);

    std::unique_ptr<TPanel> Panel1;
    std::unique_ptr<TImage> Image1;
    std::unique_ptr<TLabel> Label2;
    std::unique_ptr<TPanel> Panel2;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TComboBox> ComboBox1;
    std::unique_ptr<TSpeedButton> BEliminar;
    std::unique_ptr<TLabel> Label3;
    std::unique_ptr<TButton> BAplicar;
    std::unique_ptr<TButton> BAceptar;
    std::unique_ptr<TButton> BCancelar;

    void FormShow(TObject* Sender);
    void ComboBox1Select(TObject* Sender);
    void BAplicarClick(TObject* Sender);
    void BAceptarClick(TObject* Sender);
    void BEliminarClick(TObject* Sender);
    void BAgnadirClick(TObject* Sender);

    // Read by the tests as the pending state.
    const std::wstring& NombreInicial() const { return FNombreInicial; }
    const std::wstring& NombrePendiente() const { return FNombrePendiente; }
    bool SeleccionPendiente() const { return FSeleccionPendiente; }
    bool NuevoPendiente() const { return FNuevoPendiente; }

private:
    void CrearDiseno();
    void AplicarCambios();
    void CargarPreset(const std::wstring& nombre);
    void GuardarPreset(const std::wstring& nombre);
    void GuardarNombrePreset(const std::wstring& nombre);

    std::unique_ptr<TIniFile> FIniPresets;
    std::vector<std::wstring> FListaPresets;
    std::wstring FNombreInicial;
    std::wstring FNombrePendiente;
    bool FModoGuardar = false;
    bool FSeleccionPendiente = false;
    bool FNuevoPendiente = false;
};
