#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <QScrollArea>
#include <QShortcut>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include "platform/windows/Application.h"
#include "platform/windows/ControlRegistry.h"
#include "platform/windows/Controls.h"
#include "platform/windows/EventHook.h"
#include "platform/windows/FullLineMemo.h"
#include "platform/windows/FullLineStyle.h"
#include "platform/graphics/PainterDrawing.h"
#include "platform/windows/Pictures.h"

namespace {
Qt::Alignment ToQtAlignment(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool IsEnterKey(const QKeyEvent& key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// A push button whose caption takes the whole face; with a picture below the caption,
// the picture is made as small as the button's height leaves room for. Enter presses
// it while it has the focus, as Space does, ahead of the window's default button.
class CaptionOverPictureButton : public QToolButton {
public:
    bool pictureBelow = false;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && IsEnterKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QToolButton::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!IsEnterKey(*event)) {
            QToolButton::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat()) click();
        event->accept();
    }
    void paintEvent(QPaintEvent* event) override {
        const bool captionOnly = icon().isNull() && !text().isEmpty();
        if (!captionOnly && (!pictureBelow || icon().isNull() || text().isEmpty())) {
            QToolButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        if (captionOnly) {
            // The caption uses the whole face, as the class library's buttons do.
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
            return;
        }
        const QFontMetrics metrics(font());
        const int textHeight = metrics.height();
        const QRect textArea(0, 2, width(), textHeight);
        painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, text());
        const int side = std::max(height() - textHeight - 3, 0);
        const QPixmap picture = icon().pixmap(iconSize()).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap((width() - picture.width()) / 2, textArea.bottom() + 1, picture);
    }
};

// What a person may type or paste into an edit: its length limit and, for a numbers-only
// edit, digits. As in the class library, what is pasted beyond the limit is cut to the
// characters that fit, a non-digit refuses the whole insertion, and text set from code is
// not held to either rule.
class TypingRules : public QValidator {
public:
    using QValidator::QValidator;
    int maxLength = 0;  // 0: no limit
    bool digitsOnly = false;
    bool fromCode = false;

    State validate(QString& input, int& cursor) const override {
        if (fromCode) return Accept(input);
        if (digitsOnly) {
            for (const QChar character : input) {
                if (character < QLatin1Char('0') || character > QLatin1Char('9')) return Invalid;
            }
        }
        if (maxLength > 0 && input.size() > maxLength) {
            // The insertion ends at the cursor; what follows it is the old text's end.
            const qsizetype tail = input.size() - cursor;
            qsizetype head = 0;
            while (head < cursor && head < last_.size() - tail && input[head] == last_[head]) ++head;
            const qsizetype room = std::max<qsizetype>(maxLength - head - tail, 0);
            const qsizetype kept = std::min<qsizetype>(cursor - head, room);
            input.remove(head + kept, cursor - head - kept);
            cursor = static_cast<int>(head + kept);
            if (input == last_) return Invalid;  // nothing fits: the keystroke is refused
        }
        return Accept(input);
    }

private:
    State Accept(const QString& input) const {
        last_ = input;
        return Acceptable;
    }
    mutable QString last_;  // the text as it stood after the last change
};

enum class Bevel { none, raised, lowered };

// A panel's face with the class library's two bevels, each one pixel wide, the outer one
// along the panel's edges and the inner one inside it: a raised bevel is light at the top
// and left and shadowed at the bottom and right, a lowered one the other way round.
class PanelFrame : public QFrame {
public:
    Bevel outer = Bevel::none;
    Bevel inner = Bevel::none;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        QRect edge = rect();
        for (const Bevel bevel : {outer, inner}) {
            if (bevel == Bevel::none) continue;
            const QColor light = palette().color(QPalette::Light);
            const QColor shadow = palette().color(QPalette::Dark);
            const QColor& topLeft = bevel == Bevel::raised ? light : shadow;
            const QColor& bottomRight = bevel == Bevel::raised ? shadow : light;
            painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), topLeft);
            painter.fillRect(QRect(edge.left(), edge.top(), 1, edge.height()), topLeft);
            painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), bottomRight);
            painter.fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), bottomRight);
            edge.adjust(1, 1, -1, -1);
        }
    }
};

}  // namespace

// The control is the one behind the widget when the focus comes: a widget may pass from a
// replaced control to its replacement.
static void InstallEnterHandler(QWidget* widget) {
    OnEvent(widget, QEvent::FocusIn, [widget](const QEvent&) {
        Dispatch([widget] {
            auto* control = dynamic_cast<TWinControl*>(ControlOf(widget));
            if (control != nullptr && control->OnEnter) control->OnEnter(control);
        });
    });
}

// --- TPanel ----------------------------------------------------------------

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new PanelFrame) {
    static_cast<QFrame*>(Widget())->setFrameShape(QFrame::NoFrame);
}

std::wstring TPanel::Caption() const {
    const auto* label = Widget()->findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
    return label != nullptr ? label->text().toStdWString() : std::wstring();
}

void TPanel::SetCaption(const std::wstring& caption) {
    auto* label = Widget()->findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
    if (label == nullptr) {
        label = new QLabel(Widget());
        label->setObjectName(QStringLiteral("caption"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        auto* layout = new QVBoxLayout(Widget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label);
        label->lower();
    }
    label->setText(QString::fromStdWString(caption));
}

void TPanel::ApplyColor() { FillBackground(Widget(), QPalette::Window, Color()); }

void TPanel::SetBevel(bool raisedInner, bool loweredOuter) {
    auto* frame = static_cast<PanelFrame*>(Widget());
    frame->inner = raisedInner ? Bevel::raised : Bevel::none;
    frame->outer = loweredOuter ? Bevel::lowered : Bevel::none;
    frame->update();
}

void TPanel::SetMinWidth(int width) { Widget()->setMinimumWidth(width); }

// --- TScrollBox ------------------------------------------------------------

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner, new QScrollArea), inner_(new QWidget) {
    auto* area = static_cast<QScrollArea*>(Widget());
    area->setFrameShape(QFrame::NoFrame);
    // A scroll box is no tab stop: the focus goes to the controls in it.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(false);
    area->setWidget(inner_);
    inner_->setMinimumSize(600, 400);
}

QWidget* TScrollBox::Container() const { return inner_; }

// The inner area follows the box, never smaller than its minimum; beyond it the box scrolls.
void TScrollBox::FitContainer() {
    const QSize outer = Widget()->size();
    inner_->resize(std::max(outer.width(), inner_->minimumWidth()), std::max(outer.height(), inner_->minimumHeight()));
}

// --- TGroupBox -------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) {}

void TGroupBox::SetCaption(const std::wstring& caption) {
    static_cast<QGroupBox*>(Widget())->setTitle(QString::fromStdWString(caption));
}

// --- TLabel ----------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel) {
    // Texts are shown as they are, never read as markup (file names and messages pass here).
    static_cast<QLabel*>(Widget())->setTextFormat(Qt::PlainText);
    // A label has no click of its own: a left button's release on it is one.
    OnEvent(Widget(), QEvent::MouseButtonRelease, [this](const QEvent& event) {
        if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton) FireClick();
    });
}

std::wstring TLabel::Caption() const { return static_cast<QLabel*>(Widget())->text().toStdWString(); }

void TLabel::SetCaption(const std::wstring& caption) {
    static_cast<QLabel*>(Widget())->setText(QString::fromStdWString(caption));
    if (autoSize_) FitToCaption();
}

// As the class library sizes a label to its caption: as wide as its widest line, one full
// line of the font high per line; a right-aligned label keeps its right edge.
void TLabel::FitToCaption() {
    auto* label = static_cast<QLabel*>(Widget());
    const QSize size = FullLineTextSize(label->font(), label->text());
    const int left = label->alignment() & Qt::AlignRight ? label->geometry().right() + 1 - size.width() : label->x();
    label->setGeometry(left, label->y(), size.width(), size.height());
}

void TLabel::SetAlignment(TAlignment alignment) {
    static_cast<QLabel*>(Widget())->setAlignment((ToQtAlignment(alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

void TLabel::SetWordWrap(bool wrap) { static_cast<QLabel*>(Widget())->setWordWrap(wrap); }

void TLabel::SetRightEdge(int x, int top) {
    const QSize size = FullLineTextSize(Widget()->font(), static_cast<QLabel*>(Widget())->text());
    SetBounds(x - size.width(), top, size.width(), size.height());
}

void TLabel::SetFocusControl(TWinControl* control) {
    static_cast<QLabel*>(Widget())->setBuddy(control != nullptr ? control->Widget() : nullptr);
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    if (autoSize_) FitToCaption();
}

void TLabel::ApplyColor() {
    if (Color() != clBtnFace) FillBackground(Widget(), QPalette::Window, Color());
}

// --- TEdit -----------------------------------------------------------------

static TypingRules& RulesOf(const TEdit& edit) {
    return *static_cast<TypingRules*>(const_cast<QValidator*>(static_cast<QLineEdit*>(edit.Widget())->validator()));
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {
    auto* edit = static_cast<QLineEdit*>(Widget());
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new TypingRules(edit));
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
        Dispatch([edit] {
            auto* control = static_cast<TEdit*>(ControlOf(edit));
            if (control != nullptr && control->OnChange) control->OnChange(control);
        });
    });
    InstallEnterHandler(edit);
}

TEdit::TEdit(TComponent* owner, TEdit& replaced) : TEdit(owner) {
    TakeWidgetOf(replaced);
    ResetTakenWidget();
}

// The taken widget as a new edit's: no text, no undo history, no typing rules, the
// toolkit's default alignment, editable.
void TEdit::ResetTakenWidget() {
    auto* edit = static_cast<QLineEdit*>(Widget());
    {
        const QSignalBlocker quiet(edit);
        RulesOf(*this).fromCode = true;
        edit->setText(QString());
    }
    const QValidator* previousRules = edit->validator();
    edit->setValidator(new TypingRules(edit));
    delete previousRules;
    edit->setModified(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setReadOnly(false);
    edit->setPlaceholderText(QString());
}

std::wstring TEdit::Text() const { return static_cast<QLineEdit*>(Widget())->text().toStdWString(); }

void TEdit::SetText(const std::wstring& text) {
    auto* edit = static_cast<QLineEdit*>(Widget());
    const QString value = QString::fromStdWString(text);
    if (edit->text() == value) return;
    {
        const QSignalBlocker quiet(edit);
        TypingRules& rules = RulesOf(*this);
        rules.fromCode = true;
        edit->setText(value);
        rules.fromCode = false;
        // The class library's edit shows a text set by the program from its start, with
        // the caret before its first character; the toolkit's would show its end.
        edit->setCursorPosition(0);
    }
    Dispatch([this] {
        if (OnChange) OnChange(this);
    });
}

void TEdit::SetMaxLength(int length) { RulesOf(*this).maxLength = std::max(length, 0); }
int TEdit::MaxLength() const { return RulesOf(*this).maxLength; }

void TEdit::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    static_cast<QLineEdit*>(Widget())->setAlignment(ToQtAlignment(alignment));
}

void TEdit::SetNumbersOnly(bool numbersOnly) {
    numbersOnly_ = numbersOnly;
    RulesOf(*this).digitsOnly = numbersOnly;
}

void TEdit::SetReadOnly(bool readOnly) { static_cast<QLineEdit*>(Widget())->setReadOnly(readOnly); }

void TEdit::SetTextHint(const std::wstring& hint) {
    static_cast<QLineEdit*>(Widget())->setPlaceholderText(QString::fromStdWString(hint));
}

void TEdit::ApplyColor() { FillBackground(Widget(), QPalette::Base, Color()); }

// --- TMemo -----------------------------------------------------------------

// Without WantTabs a memo types no tab: Tab and Shift+Tab leave it.
TMemo::TMemo(TComponent* owner) : TWinControl(owner, new FullLineMemo) {
    static_cast<FullLineMemo*>(Widget())->setTabChangesFocus(true);
}

std::wstring TMemo::Text() const {
    QString text = static_cast<FullLineMemo*>(Widget())->toPlainText();
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdWString();
}

void TMemo::SetText(const std::wstring& text) {
    QString value = QString::fromStdWString(text);
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    static_cast<FullLineMemo*>(Widget())->setPlainText(value);
}

// --- TCheckBox -------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, new QCheckBox) {
    auto* box = static_cast<QCheckBox*>(Widget());
    QObject::connect(box, &QCheckBox::clicked, box, [this] { FireClick(); });
}

bool TCheckBox::Checked() const { return static_cast<QCheckBox*>(Widget())->isChecked(); }

void TCheckBox::SetChecked(bool checked) {
    auto* box = static_cast<QCheckBox*>(Widget());
    if (box->isChecked() == checked) return;
    {
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    // As in the class library, the click handler runs within the caller's statement.
    if (OnClick) OnClick(this);
}

void TCheckBox::SetCaption(const std::wstring& caption) {
    static_cast<QCheckBox*>(Widget())->setText(QString::fromStdWString(caption));
}

void TCheckBox::SetLeftText(bool leftText) {
    Widget()->setLayoutDirection(leftText ? Qt::RightToLeft : Qt::LeftToRight);
}

// --- TButton ---------------------------------------------------------------

TButton::TButton(TComponent* owner) : TWinControl(owner, new CaptionOverPictureButton) {
    auto* button = static_cast<QToolButton*>(Widget());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QToolButton::clicked, button, [this] { Click(); });
}

std::wstring TButton::Caption() const { return static_cast<QToolButton*>(Widget())->text().toStdWString(); }

void TButton::SetCaption(const std::wstring& caption) {
    static_cast<QToolButton*>(Widget())->setText(QString::fromStdWString(caption));
    SetHint(Hint());  // a caption, or none, changes what names the button
}

void TButton::SetDefault(bool isDefault) {
    if (!isDefault) return;
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), Widget()->window());
        QObject::connect(shortcut, &QShortcut::activated, Widget(), [this] { Click(); });
    }
}

void TButton::SetGlyph(const std::wstring& pictureName, bool below) {
    auto* button = static_cast<QToolButton*>(Widget());
    const QPixmap picture = LoadPixmap(pictureName);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    const bool hasCaption = !button->text().isEmpty();
    static_cast<CaptionOverPictureButton*>(button)->pictureBelow = below;
    button->setToolButtonStyle(hasCaption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

void TButton::Click() {
    TForm* form = ParentForm();
    if (form != nullptr && modalResult_ != mrNone) form->SetModalResult(modalResult_);
    FireClick();
    if (form != nullptr) form->CheckModalEnd();
}

// --- TSpeedButton ----------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, new QToolButton) {
    auto* button = static_cast<QToolButton*>(Widget());
    button->setCheckable(true);
    button->setAutoRaise(false);
    QObject::connect(button, &QToolButton::clicked, button, [this] { FireClick(); });
}

void TSpeedButton::SetGroupIndex(int group) {
    group_ = group;
    QWidget* parent = Widget()->parentWidget();
    if (parent == nullptr || group == 0) return;
    const QString name = QStringLiteral("speed-group-%1").arg(group);
    auto* buttons = parent->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (buttons == nullptr) {
        buttons = new QButtonGroup(parent);
        buttons->setObjectName(name);
        buttons->setExclusive(true);
    }
    buttons->addButton(static_cast<QToolButton*>(Widget()));
}

bool TSpeedButton::Down() const { return static_cast<QToolButton*>(Widget())->isChecked(); }

void TSpeedButton::SetDown(bool down) { static_cast<QToolButton*>(Widget())->setChecked(down); }

void TSpeedButton::SetGlyphColor(TColor color, int side) {
    QPixmap square(side, side);
    square.fill(ToQColor(color));
    auto* button = static_cast<QToolButton*>(Widget());
    button->setIcon(QIcon(square));
    button->setIconSize(QSize(side, side));
}

void TSpeedButton::SetGlyph(const std::wstring& pictureName) {
    auto* button = static_cast<QToolButton*>(Widget());
    const QPixmap picture = LoadPixmap(pictureName);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
}

void TSpeedButton::SetFlat(bool flat) {
    auto* button = static_cast<QToolButton*>(Widget());
    button->setAutoRaise(flat);
    button->setCheckable(!flat);
}

void TSpeedButton::Click() { static_cast<QToolButton*>(Widget())->click(); }

// --- TBevel ----------------------------------------------------------------

TBevel::TBevel(TComponent* owner) : TControl(owner, new QFrame) {
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetRaised(bool raised) {
    static_cast<QFrame*>(Widget())->setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
}

// --- TStatusBar ------------------------------------------------------------

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner, new QLabel) {
    auto* label = static_cast<QLabel*>(Widget());
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(2);
}

void TStatusBar::SetSimpleText(const std::wstring& text) {
    simpleText_ = text;
    static_cast<QLabel*>(Widget())->setText(QString::fromStdWString(text));
}
