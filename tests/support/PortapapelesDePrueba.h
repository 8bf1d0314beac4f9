#pragma once
// What the system clipboard holds, read straight from the toolkit rather than through the
// layer that wrote it.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"

namespace portapapeles_prueba {

inline const QMimeData* Contenido() { return QGuiApplication::clipboard()->mimeData(); }

inline bool TieneImagen() { return Contenido() != nullptr && Contenido()->hasImage(); }

inline bool TieneTexto() { return Contenido() != nullptr && Contenido()->hasText(); }

inline std::wstring Texto() { return QGuiApplication::clipboard()->text().toStdWString(); }

// The bytes under a MIME type; empty when the clipboard has none.
inline std::vector<std::uint8_t> Bytes(const char* tipo) {
    if (Contenido() == nullptr) return {};
    const QByteArray bytes = Contenido()->data(QString::fromLatin1(tipo));
    return {bytes.begin(), bytes.end()};
}

// Whether the clipboard's image has the bitmap's size and pixels.
inline bool ImagenIgualA(const TBitmap& bitmap) {
    const QImage imagen = QGuiApplication::clipboard()->image();
    return !imagen.isNull() &&
           imagen.convertToFormat(QImage::Format_RGB32) == bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

// Something of our own on the clipboard, to see whether a command left it alone.
inline void PonerTexto(const std::wstring& texto) {
    QGuiApplication::clipboard()->setText(QString::fromStdWString(texto));
}

}  // namespace portapapeles_prueba
