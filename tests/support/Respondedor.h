#pragma once
// Answers every modal window of a test instead of a person, and keeps what was asked.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "code/Puntero.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"

struct Pregunta {
    ModalRequest::Kind tipo;
    std::wstring texto;
    std::wstring titulo;
    unsigned banderas;
};

class Respondedor {
public:
    using Accion = std::function<int(ModalRequest&)>;

    Respondedor() {
        SetModalResponder([this](ModalRequest& request) {
            vistas.push_back({request.kind, request.text, request.caption, request.flags});
            if (request.kind == ModalRequest::Kind::Form && request.form != nullptr) {
                request.caption = request.form->Caption();
                vistas.back().titulo = request.caption;
                if (auto* mensaje = dynamic_cast<TFPuntero*>(request.form)) vistas.back().texto = mensaje->Label1->Caption();
            }
            if (!acciones.empty()) {
                Accion accion = std::move(acciones.front());
                acciones.pop_front();
                return accion(request);
            }
            // Nobody told us otherwise: accept what is shown.
            return request.kind == ModalRequest::Kind::Form ? 1 : IDOK;
        });
    }
    ~Respondedor() { SetModalResponder({}); }
    Respondedor(const Respondedor&) = delete;
    Respondedor& operator=(const Respondedor&) = delete;

    // The next modal window is answered by this action.
    void Luego(Accion accion) { acciones.push_back(std::move(accion)); }

    std::vector<Pregunta> vistas;
    std::deque<Accion> acciones;
};
