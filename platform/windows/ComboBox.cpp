#include <QAbstractItemView>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <QProxyStyle>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/graphics/FontLine.h"
#include "platform/graphics/PainterDrawing.h"
#include "platform/windows/Application.h"
#include "platform/windows/Controls.h"
#include "platform/windows/SharedStyle.h"

namespace {
TRect FromQRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

// Prepares the canvas as the class library does before owner drawing: the selection
// colours for a selected item, the list's own colours otherwise.
void DrawOwnerItem(TComboBox& box, QPainter& painter, const QRect& rect, int index, TOwnerDrawState state,
                   const QPalette& palette) {
    auto canvas = MakePainterCanvas(painter, FromQRect(rect));
    const bool selected = (state & odSelected) != 0;
    canvas->Brush.Color = FromQColor(palette.color(selected ? QPalette::Highlight : QPalette::Base));
    canvas->Font = box.Font();
    canvas->Font.Color = FromQColor(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    box.DrawItem(*canvas, index, FromQRect(rect), state);
}

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(TComboBox& box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        TOwnerDrawState state = 0;
        if (option.state & QStyle::State_Selected) state |= odSelected;
        if (option.state & QStyle::State_HasFocus) state |= odFocused;
        DrawOwnerItem(box_, *painter, option.rect, index.row(), state, option.palette);
    }

    // The class library's fixed item height: one full line of the list's font, which the
    // handler's text at the item's top fills.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), FullLineOf(option.font).Height()};
    }

private:
    TComboBox& box_;
};

// The rows of a list the toolkit draws: the row's background and selection as the style
// paints them, the text on the font's full line through the style's text drawing.
class FullLineItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget* widget = item.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setFont(item.font);
        style->drawItemText(painter, item.rect.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                            item.palette, (item.state & QStyle::State_Enabled) != 0, text,
                            selected ? QPalette::HighlightedText : QPalette::Text);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize toolkit = QStyledItemDelegate::sizeHint(option, index);
        return {toolkit.width(), std::max(toolkit.height(), FullLineOf(option.font).Height())};
    }
};

// The list drops below the box with a bounded number of rows and a scroll bar, as the
// class library's does, instead of the style's menu-like list as tall as all its items.
class DropDownBelowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// A sorted list sorts as the class library's does: alphabetically by the rules of the
// user's language, letter case ignored. The "C" locale names no language; there the
// program's own, Spanish, gives the rules, so that accented names stand among their letters
// instead of after "z".
QCollator SortingCollator() {
    QLocale locale = QLocale().collation();
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::Spanish);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The class library's number of rows of an open list.
constexpr int kDropDownCount = 8;

class OwnerDrawCombo : public QComboBox {
public:
    TComboBox* box = nullptr;
    bool ownerDraw = true;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!ownerDraw) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (box == nullptr || currentIndex() < 0) return;
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        TOwnerDrawState state = odComboBoxEdit;
        if (hasFocus()) state |= odSelected | odFocused;
        const Drawing now{currentIndex(), currentText(), state, view()->isVisible(), isEnabled(), field.size()};
        if (now != drawn_) {
            drawn_ = now;
            picture_ = QPixmap(field.size() * devicePixelRatio());
            picture_.setDevicePixelRatio(devicePixelRatio());
            picture_.fill(Qt::transparent);
            QPainter onPicture(&picture_);
            onPicture.translate(-field.topLeft());
            DrawOwnerItem(*box, onPicture, field, currentIndex(), state, palette());
        }
        painter.drawPixmap(field.topLeft(), picture_);
    }

private:
    // The program draws the box's item when the class library would: when the item shown,
    // its state, the open list or the box's size change. The toolkit repaints far more
    // often (a neighbour redrawn, the window exposed); those repaints show the picture the
    // program drew last, so its drawing handler does not run again for nothing.
    struct Drawing {
        int index = -1;
        QString text;
        TOwnerDrawState state = 0;
        bool dropped = false;
        bool enabled = true;
        QSize size;
        bool operator==(const Drawing&) const = default;
    };
    std::optional<Drawing> drawn_;
    QPixmap picture_;
};
}  // namespace

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, new OwnerDrawCombo) {
    auto* combo = static_cast<OwnerDrawCombo*>(Widget());
    combo->box = this;
    // Before the list is made: it reads the style once to decide on its scroll bar.
    combo->setStyle(SharedStyle<DropDownBelowStyle>());
    combo->setItemDelegate(new OwnerDrawDelegate(*this, combo));
    combo->setMaxVisibleItems(kDropDownCount);
    QObject::connect(combo, &QComboBox::activated, combo, [this] {
        Dispatch([this] {
            if (OnChange) OnChange(this);
            if (OnSelect) OnSelect(this);
        });
    });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    ownerDraw_ = style == TComboBoxStyle::csOwnerDrawFixed;
    auto* combo = static_cast<OwnerDrawCombo*>(Widget());
    combo->ownerDraw = ownerDraw_;
    if (!ownerDraw_) combo->setItemDelegate(new FullLineItemDelegate(combo));
}

void TComboBox::AddItem(const std::wstring& item) {
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker quiet(combo);
    const QString text = QString::fromStdWString(item);
    int place = combo->count();
    if (sorted_) {
        // The first item that sorts after the new one: items that sort alike stay in the
        // order they came in.
        const QCollator collator = SortingCollator();
        int first = 0;
        while (first < place) {
            const int middle = first + (place - first) / 2;
            if (collator.compare(text, combo->itemText(middle)) < 0) place = middle;
            else first = middle + 1;
        }
    }
    // Inserting keeps the shown item shown, wherever it moves to; into an empty list the
    // toolkit would show the new item, where the class library shows none.
    const bool noneShown = combo->currentIndex() < 0;
    combo->insertItem(place, text);
    if (noneShown) combo->setCurrentIndex(-1);
}

void TComboBox::SetItems(const std::vector<std::wstring>& items) {
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker quiet(combo);
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (sorted_) {
        // One collation key per item, compared as bytes: a sort of many items does not run
        // the language's rules for every comparison.
        const QCollator collator = SortingCollator();
        std::vector<QCollatorSortKey> keys;
        keys.reserve(items.size());
        for (const std::wstring& item : items) keys.push_back(collator.sortKey(QString::fromStdWString(item)));
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    }
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::size_t index : order) texts.append(QString::fromStdWString(items[index]));
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(-1);
}

void TComboBox::DeleteItem(int index) {
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker quiet(combo);
    combo->removeItem(index);
}

int TComboBox::ItemCount() const { return static_cast<QComboBox*>(Widget())->count(); }

std::wstring TComboBox::Item(int index) const {
    return static_cast<QComboBox*>(Widget())->itemText(index).toStdWString();
}

int TComboBox::ItemIndex() const { return static_cast<QComboBox*>(Widget())->currentIndex(); }

void TComboBox::SetItemIndex(int index) {
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

std::wstring TComboBox::Text() const { return ItemIndex() < 0 ? std::wstring() : Item(ItemIndex()); }

int TComboBox::IndexOf(const std::wstring& text) const {
    return static_cast<QComboBox*>(Widget())->findText(QString::fromStdWString(text), Qt::MatchFixedString);
}

void TComboBox::DropDown() { static_cast<QComboBox*>(Widget())->showPopup(); }

bool TComboBox::DroppedDown() const { return static_cast<QComboBox*>(Widget())->view()->isVisible(); }

TCanvas& TComboBox::Canvas() {
    if (canvas_) return *canvas_;
    if (!idle_) {
        idle_ = std::make_unique<TBitmap>();
        idle_->SetSize(std::max(Width(), 1), std::max(Height(), 1));
    }
    return idle_->Canvas();
}

void TComboBox::DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state) {
    // The handler reaches the canvas through Canvas() while it draws.
    struct Borrowed : TCanvas {
        TCanvas& target;
        explicit Borrowed(TCanvas& t) : target(t) {}
        void FillRect(const TRect& r) override { Sync(); target.FillRect(r); }
        void TextOut(int x, int y, const std::wstring& t) override { Sync(); target.TextOut(x, y, t); }
        int TextWidth(const std::wstring& t) override { Sync(); return target.TextWidth(t); }
        int TextHeight(const std::wstring& t) override { Sync(); return target.TextHeight(t); }
        TRect ClipRect() const override { return target.ClipRect(); }
        void Sync() { target.Brush = Brush; target.Font = Font; }
    };
    auto borrowed = std::make_unique<Borrowed>(canvas);
    borrowed->Brush = canvas.Brush;
    borrowed->Font = canvas.Font;
    canvas_ = std::move(borrowed);
    Dispatch([&] {
        if (OnDrawItem) OnDrawItem(this, index, rect, state);
    });
    canvas_.reset();
}
