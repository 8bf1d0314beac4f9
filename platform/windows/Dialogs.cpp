#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/system/SystemPaths.h"
#include "platform/system/Text.h"

namespace {
ModalResponder& Responder() {
    static ModalResponder responder;
    return responder;
}

QWidget* WindowOf(TForm* form) { return form != nullptr ? form->Widget() : nullptr; }

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// "description|pattern|description|pattern..." as the toolkit's "description (pattern)" list.
QStringList NameFilters(const std::wstring& filter) {
    std::vector<std::wstring> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = filter.find(L'|', start);
        parts.push_back(filter.substr(start, bar - start));
        if (bar == std::wstring::npos) break;
        start = bar + 1;
    }
    QStringList names;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        names << QString::fromStdWString(parts[i] + L" (" + parts[i + 1] + L")");
    }
    return names;
}
}  // namespace

void SetModalResponder(ModalResponder responder) { Responder() = std::move(responder); }
bool HasModalResponder() { return static_cast<bool>(Responder()); }
int AnswerModal(ModalRequest& request) { return Responder()(request); }

int MessageBox(TForm* owner, const std::wstring& text, const std::wstring& caption, unsigned flags) {
    if (HasModalResponder()) {
        ModalRequest request;
        request.kind = ModalRequest::Kind::MessageBox;
        request.text = text;
        request.caption = caption;
        request.flags = flags;
        return AnswerModal(request);
    }
    QMessageBox box(IconOf(flags), QString::fromStdWString(caption), QString::fromStdWString(text), QMessageBox::NoButton,
                    WindowOf(owner));
    box.setTextFormat(Qt::PlainText);
    if ((flags & 0xF) == MB_YESNO) {
        box.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == no ? IDNO : IDYES;
    }
    box.addButton(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

bool TFontDialog::Execute(TForm* owner) {
    if (HasModalResponder()) {
        ModalRequest request;
        request.kind = ModalRequest::Kind::FontDialog;
        request.font = Font;
        if (AnswerModal(request) != IDOK) return false;
        Font = request.font;
        return true;
    }
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, ToQFont(Font), WindowOf(owner), QString(),
                                              QFontDialog::DontUseNativeDialog);
    if (!accepted) return false;
    Font.Name = chosen.family().toStdWString();
    if (chosen.pointSize() > 0) Font.SetSize(chosen.pointSize());
    Font.Style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                 (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0);
    return true;
}

bool TSavePictureDialog::Execute(TForm* owner) {
    std::wstring chosen;
    int filterIndex = FilterIndex;
    if (HasModalResponder()) {
        ModalRequest request;
        request.kind = ModalRequest::Kind::SaveDialog;
        request.fileName = FileName;
        request.filterIndex = FilterIndex;
        if (AnswerModal(request) != IDOK) return false;
        chosen = request.fileName;
        filterIndex = request.filterIndex;
    } else {
        QFileDialog dialog(WindowOf(owner));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QStringList names = NameFilters(Filter);
        dialog.setNameFilters(names);
        if (filterIndex >= 1 && filterIndex <= names.size()) dialog.selectNameFilter(names[filterIndex - 1]);
        dialog.selectFile(QString::fromStdWString(FileName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        chosen = dialog.selectedFiles().first().toStdWString();
        filterIndex = static_cast<int>(names.indexOf(dialog.selectedNameFilter())) + 1;
    }
    if (chosen.empty()) return false;
    if (ExtractFileExt(chosen).empty() && !DefaultExt.empty()) chosen += L"." + DefaultExt;
    if (OverwritePrompt && PathExists(chosen)) {
        const std::wstring question = ExtractFileName(chosen) + L" ya existe.\n¿Desea reemplazarlo?";
        if (MessageBox(owner, question, L"Confirmar Guardar como", MB_YESNO | MB_ICONWARNING) != IDYES) return false;
    }
    FileName = chosen;
    FilterIndex = filterIndex;
    return true;
}
