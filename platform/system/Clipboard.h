#pragma once
// The system clipboard: text, bitmap and enhanced metafile.
#include <cstdint>
#include <string>
#include <vector>

class TBitmap;

class TClipboard {
public:
    // Raises EClipboardException ("Cannot open clipboard: ...") when another program holds it.
    void Open();
    void Close();
    void Clear();
    void SetTextBuf(const std::wstring& text);
    std::wstring AsText() const;
    // A copy of the bitmap as an image; an empty bitmap puts nothing.
    void Assign(const TBitmap& bitmap);
    // The metafile's bytes under image/emf and image/x-emf.
    void SetEnhancedMetafile(const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> EnhancedMetafile() const;
};

TClipboard& Clipboard();

// Tests stand in for another program that holds the clipboard open.
void SetClipboardHeldForTests(bool held);
