#pragma once
// The customer store's two dialogs: the save-record dialog, which makes "barras.bd" when it
// is missing and stores the voucher data under a name, and the saved-records dialog, which
// lists, searches and deletes records and lets the user choose one.
#include <memory>
#include <string>

#include "platform/windows/Controls.h"
#include "platform/windows/StringGrid.h"
#include "store/BaseClientes.h"

// The Spanish text of one of SQLite's primary result codes; "Bien." for any other code.
std::wstring TextoResultadoSQLite(int codigo);

class TFGuardarSQLite : public TForm {
public:
    // Makes "barras.bd" with its table when it is missing; raises std::runtime_error when
    // that fails.
    explicit TFGuardarSQLite(TComponent* owner);

    std::unique_ptr<TButton> BAceptar;
    std::unique_ptr<TButton> BCancelar;
    std::unique_ptr<TGroupBox> GroupBox1;
    std::unique_ptr<TLabel> Label1, Label2, Label3, Label4, Label5, Label6;
    std::unique_ptr<TEdit> Edit1, Edit2, Edit3, Edit4, Edit5, Edit6;

    // The file name of "barras.bd" as SQLite opens it.
    std::string FRutaBD;

    void BAceptarClick(TObject* Sender);

private:
    void CrearDiseno();
};

class TFLeerSQLite : public TForm {
public:
    // Opens "barras.bd" and lists every record. Raises the bare text "Aún no hay datos
    // guardados." (std::string) when the file is missing, std::runtime_error when it
    // cannot be opened.
    explicit TFLeerSQLite(TComponent* owner);

    std::unique_ptr<TPanel> Panel1;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TEdit> Edit1;
    std::unique_ptr<TStringGrid> StringGrid1;
    std::unique_ptr<TButton> Button1;
    std::unique_ptr<TButton> Button2;
    std::unique_ptr<TButton> Button3;

    std::string FRutaBD;
    ConexionSQLite FBaseDatos;
    int FFilaSiguiente = 1;

    void ListarTodos();
    void BuscarPorNombre(const std::wstring& texto);
    // The row consumer of both queries; the context is the dialog.
    static int AgregarFila(void* contexto, int cuenta, char** valores, char** nombres);

    void Edit1Change(TObject* Sender);
    void Button1Click(TObject* Sender);
    void StringGrid1DblClick(TObject* Sender);

private:
    void CrearDiseno();
    void VaciarFilas();
};
