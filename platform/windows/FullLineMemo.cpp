#include "platform/windows/FullLineMemo.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

#include "platform/graphics/FontLine.h"

#include <algorithm>

FullLineMemo::FullLineMemo() {
    setAcceptRichText(false);
    // Typing a line break carries the paragraph's format on, but a text set or pasted brings
    // paragraphs of the default format: every change gets its full lines at once.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { KeepFullLines(from, added); });
    KeepFullLines(0, 0);
}

void FullLineMemo::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) KeepFullLines(0, document()->characterCount());
}

// A minimum height lays each line that much below the last and stands the line's bottom on
// it, so the baseline comes the toolkit's descent above the next line, where the font's own
// descent is due. Where the two differ, the text's top margin takes the difference back: every
// baseline then stands the full ascent below the top of its full line.
void FullLineMemo::KeepFullLines(int from, int length) {
    const FontLine line = FullLineOf(font());
    const qreal lower = line.descent - QFontMetrics(font()).descent();
    const qreal top = std::max<qreal>(0, document()->documentMargin() - lower);
    QTextBlockFormat spaced;
    spaced.setLineHeight(line.Height(), QTextBlockFormat::MinimumHeight);

    // Laying the lines out is no edit of the user's: it joins the change that brought the
    // paragraphs, so one undo takes back both, and where nothing could be undone, nothing can.
    const bool undoable = document()->isUndoAvailable();
    QTextCursor cursor(document());
    bool editing = false;
    const auto edit = [&] {
        if (!editing) cursor.joinPreviousEditBlock();
        editing = true;
    };
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat frame = root->frameFormat();
    if (frame.topMargin() != top) {
        edit();
        frame.setTopMargin(top);
        root->setFrameFormat(frame);
    }
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= from + length;
         block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() == spaced.lineHeightType() && format.lineHeight() == spaced.lineHeight()) continue;
        edit();
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(spaced);
    }
    if (!editing) return;
    cursor.endEditBlock();
    if (!undoable) document()->clearUndoRedoStacks(QTextDocument::UndoStack);
}
