/*
 * Puts text, images and metafile bytes on the toolkit's clipboard and reads them back. A flag set
 * by tests makes Open throw, as though another program held the clipboard. Each writer brackets
 * its work with Open and Close, so only writers can throw. Clear and the two readers skip Open and
 * never throw.
 */
#include "platform/system/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"

namespace {
bool& HeldByAnotherProgram() {
    static bool held = false;
    return held;
}

QClipboard& System() { return *QGuiApplication::clipboard(); }
}  // namespace

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}

void SetClipboardHeldForTests(bool held) { HeldByAnotherProgram() = held; }

void TClipboard::Open() {
    if (HeldByAnotherProgram()) throw EClipboardException(L"Cannot open clipboard: Acceso denegado");
}

// The toolkit's clipboard is never held between the calls: nothing is left to release.
void TClipboard::Close() {}

void TClipboard::Clear() { System().clear(); }

void TClipboard::SetTextBuf(const std::wstring& text) {
    Open();
    System().setText(QString::fromStdWString(text));
    Close();
}

std::wstring TClipboard::AsText() const { return System().text().toStdWString(); }

void TClipboard::Assign(const TBitmap& bitmap) {
    Open();
    System().clear();
    // The image handed over is a copy, so later changes to the bitmap's pixels do not reach the
    // clipboard.
    if (!bitmap.Empty()) System().setImage(bitmap.Image().copy());
    Close();
}

void TClipboard::SetEnhancedMetafile(const std::vector<std::uint8_t>& bytes) {
    Open();
    auto data = std::make_unique<QMimeData>();
    const QByteArray content(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    data->setData(QStringLiteral("image/emf"), content);
    data->setData(QStringLiteral("image/x-emf"), content);
    // The clipboard takes ownership of the mime data, so the pointer is released from the
    // unique_ptr rather than deleted here.
    System().setMimeData(data.release());
    Close();
}

std::vector<std::uint8_t> TClipboard::EnhancedMetafile() const {
    const QMimeData* data = System().mimeData();
    if (data == nullptr) return {};
    // Only image/emf is read back, though both names are written; bytes held solely under
    // image/x-emf give an empty vector.
    const QByteArray content = data->data(QStringLiteral("image/emf"));
    return {content.begin(), content.end()};
}
