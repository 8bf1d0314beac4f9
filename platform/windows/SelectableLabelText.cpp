#include "platform/windows/SelectableLabelText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/graphics/FontLine.h"
#include "platform/windows/EventHook.h"

namespace {

constexpr const char* kOnFullLines = "zorvaneOnFullLines";

// A minimum height lays each line one full line below the last and stands the line's bottom
// on it, so the baseline comes the toolkit's descent above the next line. Where the font's
// own descent is longer, the last paragraph keeps the difference below it: the label is
// then tall enough for the descenders of its last line.
void LayOnFullLines(QTextDocument& document, const QFont& font) {
    const FontLine line = FullLineOf(font);
    const int below = line.descent - QFontMetrics(font).descent();
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat wanted = block.blockFormat();
        wanted.setLineHeight(line.Height(), QTextBlockFormat::MinimumHeight);
        wanted.setBottomMargin(block.next().isValid() ? 0 : below);
        if (wanted == block.blockFormat()) continue;
        cursor.setPosition(block.position());
        cursor.setBlockFormat(wanted);
    }
}

}  // namespace

void KeepSelectableTextOnFullLines(QLabel& label) {
    const QPointer<QTextDocument> document = label.findChild<QTextDocument*>();
    if (document == nullptr || document->property(kOnFullLines).toBool()) return;
    document->setProperty(kOnFullLines, true);
    const QPointer<QLabel> owner = &label;
    const auto lay = [owner, document] {
        if (owner != nullptr && document != nullptr) LayOnFullLines(*document, owner->font());
    };
    // A new text brings paragraphs of the default format.
    QObject::connect(document, &QTextDocument::contentsChange, document, lay);
    OnEvent(&label, QEvent::FontChange, [lay](const QEvent&) { lay(); });
    lay();
}
