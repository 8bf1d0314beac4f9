#include "platform/system/Shell.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

#include "platform/system/Text.h"

namespace {
ShellOpenRecorder& Recorder() {
    static ShellOpenRecorder recorder;
    return recorder;
}

// A path is not an address: "#" or "?" in a file name must stay part of the name, and
// the name's own bytes go into the address, also where they are not UTF-8.
QUrl LocalFileUrl(const std::wstring& path) {
    const QByteArray bytes = QByteArray::fromStdString(ToFileName(path));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}
}  // namespace

void SetShellOpenRecorderForTests(ShellOpenRecorder recorder) { Recorder() = std::move(recorder); }

void ShellOpen(const std::wstring& target) {
    if (Recorder()) {
        Recorder()(target);
        return;
    }
    QDesktopServices::openUrl(target.starts_with(L'/') ? LocalFileUrl(target) : QUrl(QString::fromStdWString(target)));
}

std::wstring UrlHost(const std::wstring& address) {
    return QUrl(QString::fromStdWString(address)).host().toStdWString();
}
