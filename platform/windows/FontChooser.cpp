/*
 * A font dialog built from lists of faces, shapes and sizes, each paired with an edit field, plus
 * strike-out and underline boxes and a colour combo. The constructor fills the controls from the
 * given font before connecting signals, so the filling runs no handler. After that, every change
 * rebuilds the sample through Chosen, which starts from the original font and overwrites only what
 * the user changed. Typing in a field points its list at the match, and a pick in a list fills its
 * field. accept refuses an unknown face or an unusable size with a message box and keeps the
 * dialog open.
 */
#include "platform/windows/FontChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "platform/graphics/PainterDrawing.h"
#include "platform/windows/BasicColors.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"

namespace {

// The four shapes every face is offered in, by the names the dialog gives them.
struct StyleName {
    const wchar_t* name;
    TFontStyles style;
};
// The style list's rows are filled in this order and read back by row index in ShowFont and
// Chosen, so rows and entries must stay aligned.
constexpr StyleName kStyleNames[] = {
    {L"Normal", 0},
    {L"Cursiva", fsItalic},
    {L"Negrita", fsBold},
    {L"Negrita cursiva", fsBold | fsItalic},
};
// Only these bits belong to the style list; underline and strike-out come from the check boxes.
constexpr TFontStyles kShapes = fsBold | fsItalic;

// The sizes listed; any other size from 1 to the largest may be typed.
constexpr int kListedSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// kSizeOutOfRange repeats this bound in its text, so the two must change together.
constexpr int kLargestSize = 1638;

const wchar_t* const kNoSuchFace = L"No existe ninguna fuente con ese nombre.\nElija una fuente de la lista de fuentes.";
const wchar_t* const kSizeNotANumber = L"El tamaño debe ser un número.";
const wchar_t* const kSizeOutOfRange = L"El tamaño debe estar entre 1 y 1638 puntos.";

QString ToQString(const std::wstring& text) { return QString::fromStdWString(text); }

// The outline rectangle is shrunk by one pixel because a one-pixel pen draws one pixel past the
// right and bottom edges, which would leave that side of the border outside the pixmap.
QIcon Swatch(TColor color) {
    QPixmap square(24, 12);
    square.fill(ToQColor(color));
    QPainter painter(&square);
    painter.setPen(Qt::black);
    painter.drawRect(square.rect().adjusted(0, 0, -1, -1));
    return QIcon(square);
}

// The first row equal to the text, ignoring case; -1 when none is.
int RowNamed(const QListWidget& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().compare(text, Qt::CaseInsensitive) == 0) return row;
    }
    return -1;
}

int FirstRowStartingWith(const QListWidget& list, const QString& text) {
    // An emptied field points at no row instead of matching every row and landing on the first.
    if (text.isEmpty()) return -1;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().startsWith(text, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

// Shows the row as the one that matches what was typed, without the list writing its
// text over the field that holds the typing.
void PointAtRow(QListWidget& list, int row) {
    // Blocking signals keeps currentRowChanged from reaching the fill handler set up in Connect,
    // which would replace the typed text with the row's text.
    const QSignalBlocker quiet(list);
    list.setCurrentRow(row);
    // Row -1 also clears the selection, so no highlight is left on a row that no longer matches.
    if (row < 0) {
        list.clearSelection();
        return;
    }
    list.scrollToItem(list.item(row), QAbstractItemView::PositionAtTop);
}

// Why a typed size cannot be used; null when it can. A size with decimals, after a comma or
// a point ("10,5", "10.5"), is a number too: the font keeps whole points, so it is taken
// to the nearest one, a half away from zero as people round (10,5 is 11).
const wchar_t* SizeProblem(const QString& typed, int* size) {
    // Accepts an optional sign and digits with an optional fraction after a point or comma ("10,",
    // "10.5"), or a bare fraction (",5"); rejects empty text, exponents and letters.
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    const QString number = typed.trimmed();
    if (!kNumber.match(number).hasMatch()) return kSizeNotANumber;
    // The comma becomes a point and the C locale parses it, so the result does not depend on the
    // user's locale.
    const double points = QLocale::c().toDouble(QString(number).replace(QLatin1Char(','), QLatin1Char('.')));
    // Written negated so that a NaN fails too. Examples: 0.4 is refused, 0.5 becomes 1, 1638.4
    // becomes 1638, 1638.5 and any negative value are refused.
    if (!(points >= 0.5 && points < kLargestSize + 0.5)) return kSizeOutOfRange;
    *size = static_cast<int>(std::lround(points));
    return nullptr;
}

}  // namespace

// A null owner leaves the dialog without a parent widget.
FontChooser::FontChooser(const TFont& font, TForm* owner)
    : QDialog(owner != nullptr ? owner->Widget() : nullptr), font_(font), owner_(owner) {
    Build();
    ShowFont();
    Connect();
    ShowSample();
}

void FontChooser::ShowFont() {
    for (const QString& family : QFontDatabase::families()) {
        // Private families are left out, so they cannot be picked from the list or found by
        // typing.
        if (!QFontDatabase::isPrivateFamily(family)) faceList_->addItem(family);
    }
    // The name is kept as given even when no row matches it, so TypedFace still accepts it while
    // the field is unchanged.
    shownFace_ = ToQString(font_.Name);
    faceEdit_->setText(shownFace_);
    PointAtRow(*faceList_, RowNamed(*faceList_, shownFace_));

    for (const StyleName& style : kStyleNames) styleList_->addItem(ToQString(style.name));
    for (int row = 0; row < styleList_->count(); ++row) {
        // Only the shape bits are compared: a bold, underlined font selects row 2, "Negrita".
        if (kStyleNames[row].style == (font_.Style & kShapes)) {
            styleList_->setCurrentRow(row);
            styleEdit_->setText(styleList_->item(row)->text());
        }
    }

    for (const int size : kListedSizes) sizeList_->addItem(QString::number(size));
    // A height of 0 asks for the default size, which has no number to show.
    shownSize_ = font_.Height != 0 ? QString::number(std::abs(font_.Size())) : QString();
    sizeEdit_->setText(shownSize_);
    // A size that is not listed, such as 13, stays in the field with no row pointed at.
    PointAtRow(*sizeList_, RowNamed(*sizeList_, shownSize_));

    strikeOut_->setChecked((font_.Style & fsStrikeOut) != 0);
    underline_->setChecked((font_.Style & fsUnderline) != 0);

    for (const BasicColor& basic : kBasicColors) color_->addItem(Swatch(basic.color), ToQString(basic.name), basic.color);
    const std::optional<int> basic = BasicColorIndex(font_.Color);
    // A colour outside the basic set gets its own last entry, so shownColor_ is that entry's
    // index.
    if (!basic) color_->addItem(Swatch(font_.Color), QStringLiteral("Personalizado"), font_.Color);
    shownColor_ = basic.value_or(color_->count() - 1);
    color_->setCurrentIndex(shownColor_);
}

void FontChooser::Connect() {
    const auto showSample = [this] { ShowSample(); };
    // textEdited fires only for the user's typing, not for setText, so filling a field from its
    // list does not point the list again.
    connect(faceEdit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        // A face is found by its first letters, while a size must match a listed row exactly.
        PointAtRow(*faceList_, FirstRowStartingWith(*faceList_, typed.trimmed()));
        ShowSample();
    });
    connect(sizeEdit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        PointAtRow(*sizeList_, RowNamed(*sizeList_, typed.trimmed()));
        ShowSample();
    });
    // A pick in a list (by the mouse, or by the keys that move in the field) fills its field;
    // so does a click on the item already picked, which typing a part of its name points at.
    for (const std::pair<QListWidget*, QLineEdit*>& pair :
         {std::pair(faceList_, faceEdit_), std::pair(styleList_, styleEdit_), std::pair(sizeList_, sizeEdit_)}) {
        QListWidget* const list = pair.first;
        QLineEdit* const field = pair.second;
        const auto fill = [this, list, field](int row) {
            // currentRowChanged reports -1 when the list has no current row; there is nothing to
            // fill then.
            if (row < 0) return;
            field->setText(list->item(row)->text());
            field->selectAll();
            ShowSample();
        };
        connect(list, &QListWidget::currentRowChanged, this, fill);
        // A click on the current row changes no row, so only this handler refills a field whose
        // typing pointed at that row.
        connect(list, &QListWidget::itemClicked, this, [list, fill](QListWidgetItem* item) { fill(list->row(item)); });
    }
    connect(strikeOut_, &QCheckBox::toggled, this, showSample);
    connect(underline_, &QCheckBox::toggled, this, showSample);
    connect(color_, &QComboBox::currentIndexChanged, this, showSample);
    // These three fields are watched by eventFilter below.
    for (QLineEdit* field : {faceEdit_, styleEdit_, sizeEdit_}) field->installEventFilter(this);
}

std::optional<QString> FontChooser::TypedFace() const {
    const QString typed = faceEdit_->text().trimmed();
    // While the field still shows the original name (ignoring case and spaces), that name is used
    // even when no font of that name is listed; otherwise the list's own spelling of an exact
    // match is returned.
    if (typed.compare(shownFace_.trimmed(), Qt::CaseInsensitive) == 0) return shownFace_;
    const int row = RowNamed(*faceList_, typed);
    if (row < 0) return std::nullopt;
    return faceList_->item(row)->text();
}

std::optional<int> FontChooser::TypedSize() const {
    int size = 0;
    if (SizeProblem(sizeEdit_->text(), &size) != nullptr) return std::nullopt;
    return size;
}

TFont FontChooser::Chosen() const {
    TFont font = font_;
    if (const std::optional<QString> face = TypedFace()) font.Name = face->toStdWString();
    const int styleRow = styleList_->currentRow();
    // With no current style row, the original shape is kept.
    const TFontStyles shape = styleRow >= 0 ? kStyleNames[styleRow].style : font_.Style & kShapes;
    // Bits other than shape, underline and strike-out are carried over from the original font
    // unchanged.
    font.Style = (font_.Style & ~(kShapes | fsUnderline | fsStrikeOut)) | shape |
                 (underline_->isChecked() ? fsUnderline : 0) | (strikeOut_->isChecked() ? fsStrikeOut : 0);
    // An untouched size field, including the empty one shown for height 0, keeps the original
    // height; an unusable typed size leaves it unchanged in the sample.
    if (sizeEdit_->text() != shownSize_) {
        if (const std::optional<int> size = TypedSize()) font.SetSize(*size);
    }
    // The colour is replaced only when another entry is picked, so the original value, custom or
    // basic, stays exact.
    if (color_->currentIndex() != shownColor_) font.Color = color_->currentData().toUInt();
    return font;
}

void FontChooser::ShowSample() {
    const TFont font = Chosen();
    sample_->setFont(ToQFont(font));
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    sample_->setPalette(palette);
}

void FontChooser::Refuse(const std::wstring& message, QLineEdit* field) {
    MessageBox(owner_, message, L"Fuente", MB_OK | MB_ICONWARNING);
    // Focus returns to the faulty field with its text selected, ready to be typed over.
    field->setFocus();
    field->selectAll();
}

void FontChooser::accept() {
    if (!TypedFace()) return Refuse(kNoSuchFace, faceEdit_);
    int size = 0;
    // The size is checked only once edited, so the empty field of a default-sized font passes.
    if (sizeEdit_->text() != shownSize_) {
        if (const wchar_t* problem = SizeProblem(sizeEdit_->text(), &size)) return Refuse(problem, sizeEdit_);
    }
    QDialog::accept();
}

bool FontChooser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // Each field maps to its own list; any other watched object gets null and is passed on.
    QListWidget* list = watched == faceEdit_ ? faceList_ : watched == styleEdit_ ? styleList_ : watched == sizeEdit_ ? sizeList_ : nullptr;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool moves = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
                       key->key() == Qt::Key_PageDown;
    // The style's field takes no typing: a letter looks the style up in its list.
    const bool looksUp = watched == styleEdit_ && !key->text().isEmpty() && key->text().at(0).isLetter() &&
                         (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    // Other keys, and letters with Ctrl or Alt in the style field, reach the field as usual.
    if (list == nullptr || !(moves || looksUp)) return QDialog::eventFilter(watched, event);
    // The list handles the key itself: a move changes its current row, whose signal fills the
    // field, and a letter searches the style names. Returning true keeps the field from handling
    // the key too.
    QCoreApplication::sendEvent(list, event);
    return true;
}
