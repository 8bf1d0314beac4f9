/*
 * Runs the font dialog for TFontDialog. A modal responder, when present, answers in its place
 * unless it asks for the real dialog, and only an accepted answer replaces Font.
 */
#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/windows/FontChooser.h"

bool TFontDialog::Execute(TForm* owner) {
    if (HasModalResponder()) {
        ModalRequest request;
        request.kind = ModalRequest::Kind::FontDialog;
        request.font = Font;
        const int answer = AnswerModal(request);
        if (answer != kRunTheRealDialog) {
            if (answer != IDOK) return false;
            Font = request.font;
            return true;
        }
    }
    FontChooser dialog(Font, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    Font = dialog.Chosen();
    return true;
}
