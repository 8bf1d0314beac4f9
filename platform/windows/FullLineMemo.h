#pragma once
// Platform-internal: the editor behind a memo. The toolkit's plain-text editor spaces its
// lines by the font's strike metrics, shorter than the glyphs (FontLine.h), so the accent of
// a capital runs into the line above; this one lays every line, a wrapped one too, one full
// line of its font below the last, whatever is set, typed or pasted.
#include <QTextEdit>

class FullLineMemo : public QTextEdit {
public:
    FullLineMemo();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Gives each paragraph from `from` on, to `from + length`, the font's full line.
    void KeepFullLines(int from, int length);
};
