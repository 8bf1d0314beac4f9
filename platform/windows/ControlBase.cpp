#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/windows/Application.h"
#include "platform/windows/ControlRegistry.h"
#include "platform/windows/Controls.h"
#include "platform/windows/EventHook.h"
#include "platform/system/Exceptions.h"
#include "platform/graphics/PainterDrawing.h"

namespace {
constexpr const char* kControlProperty = "zorvane.control";
}  // namespace

void RegisterControl(QWidget* widget, TControl* control) {
    widget->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(control)));
}

TControl* ControlOf(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    const QVariant value = widget->property(kControlProperty);
    return value.isValid() ? reinterpret_cast<TControl*>(value.value<quintptr>()) : nullptr;
}

TControl* NearestControl(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (TControl* control = ControlOf(widget)) return control;
    }
    return nullptr;
}

struct TControl::Private {
    QPointer<QWidget> widget;
};

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), p_(std::make_unique<Private>()) {
    p_->widget = widget;
    RegisterControl(widget, this);
}

TControl::~TControl() {
    if (parent_ != nullptr) parent_->RemoveChild(this);
    if (p_->widget) {
        const ControlTeardown teardown;
        RegisterControl(p_->widget, nullptr);
        delete p_->widget.data();
    }
}

QWidget* TControl::Widget() const { return p_->widget.data(); }

TForm* TControl::ParentForm() const {
    const TControl* control = this;
    while (control != nullptr) {
        if (auto* form = dynamic_cast<const TForm*>(control)) return const_cast<TForm*>(form);
        control = control->parent_;
    }
    return nullptr;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent_ == parent) return;
    if (parent_ != nullptr) parent_->RemoveChild(this);
    parent_ = parent;
    QWidget* container = parent != nullptr ? parent->Container() : nullptr;
    const bool wasHidden = Widget()->isHidden();
    // A widget taken over from a replaced control already stands there, shown: the toolkit
    // would hide it to re-parent it.
    const bool inPlace = container != nullptr && Widget()->parentWidget() == container && !wasHidden;
    if (!inPlace) Widget()->setParent(container);
    if (parent != nullptr) {
        parent->AddChild(this);
        if (!wasHidden || dynamic_cast<TForm*>(this) == nullptr) Widget()->show();
    }
    // The pointer already rests on it: the status bar gets this control's hint, as when a
    // new widget appears under the pointer.
    if (inPlace && Widget()->underMouse()) ShowHintUnder(*this);
}

void TControl::TakeWidgetOf(TControl& replaced) {
    QWidget* shown = replaced.Widget();
    QWidget* fresh = Widget();
    {
        // Focus leaves as it would from a deleted widget: to no control.
        const ControlTeardown teardown;
        if (shown->window()->focusWidget() == shown) shown->clearFocus();
    }
    std::swap(p_->widget, replaced.p_->widget);
    RegisterControl(shown, this);
    RegisterControl(fresh, &replaced);
    // Beside the shown one, so that it stays in the form's window until it goes.
    fresh->setParent(shown->parentWidget());

    shown->setToolTip(QString());
    shown->setFont(QFont());
    shown->setPalette(QPalette());
    shown->setAutoFillBackground(false);
    // The new widget holds what its class starts with (an edit's text cursor, say).
    if (fresh->testAttribute(Qt::WA_SetCursor)) shown->setCursor(fresh->cursor());
    else shown->unsetCursor();
    shown->setContextMenuPolicy(Qt::DefaultContextMenu);
    QObject::disconnect(shown, &QWidget::customContextMenuRequested, nullptr, nullptr);
    shown->setEnabled(true);
}

void TControl::AttachTo(TWinControl* parent) {
    parent_ = parent;
    parent->AddChild(this);
}

int TControl::Left() const { return Widget()->x(); }
int TControl::Top() const { return Widget()->y(); }
int TControl::Width() const { return Widget()->width(); }
int TControl::Height() const { return Widget()->height(); }

void TControl::SetBounds(int left, int top, int width, int height) {
    auto* form = dynamic_cast<TForm*>(this);
    if (Widget()->isWindow()) {
        // A window's place is that of its frame, as the class library gives it.
        if (form != nullptr) form->SizeWindow(std::max(width, 0), std::max(height, 0));
        else Widget()->resize(std::max(width, 0), std::max(height, 0));
        Widget()->move(left, top);
    } else {
        Widget()->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    }
    if (form != nullptr) form->LayoutClient();
    else if (auto* self = dynamic_cast<TWinControl*>(this)) self->Realign();
}
void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

bool TControl::Visible() const { return !Widget()->isHidden(); }
void TControl::SetVisible(bool visible) { Widget()->setVisible(visible); }
bool TControl::Enabled() const { return Widget()->isEnabled(); }
void TControl::SetEnabled(bool enabled) { Widget()->setEnabled(enabled); }

void TControl::SetHint(const std::wstring& hint) {
    hint_ = hint;
    const QString text = QString::fromStdWString(hint);
    Widget()->setToolTip(showHint_ ? text : QString());
    // A button that shows only a picture is named by its hint, so that a screen reader
    // can say what it does; one with a caption is named by the caption.
    if (auto* button = qobject_cast<QAbstractButton*>(Widget())) {
        button->setAccessibleName(button->text().isEmpty() ? text : QString());
    }
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    SetHint(hint_);
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_ != nullptr) parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
    anchors_ = anchors;
    if (parent_ != nullptr) {
        const QWidget* container = parent_->Container();
        rightDistance_ = container->width() - (Left() + Width());
        bottomDistance_ = container->height() - (Top() + Height());
    }
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    ApplyFont();
}

void TControl::ApplyFont() {
    Widget()->setFont(ToQFont(font_));
    QPalette palette = Widget()->palette();
    const QColor text = ToQColor(font_.Color);
    // A disabled control is drawn in the desktop's disabled text colour whatever its font
    // colour, so that a user sees it does nothing: that group is left to the desktop.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, text);
    }
    Widget()->setPalette(palette);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    ApplyColor();
}

void TControl::ApplyColor() {}

void TControl::SetCursor(TCursor cursor) {
    Widget()->setCursor(cursor == TCursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    QWidget* widget = Widget();
    widget->setContextMenuPolicy(menu != nullptr ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    QObject::disconnect(widget, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (menu == nullptr) return;
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget, menu](const QPoint& at) {
        const QPoint global = widget->mapToGlobal(at);
        Dispatch([&] { menu->Popup(global.x(), global.y()); });
    });
}

void TControl::ClientToScreen(int& x, int& y) const {
    const QPoint global = Widget()->mapToGlobal(QPoint(x, y));
    x = global.x();
    y = global.y();
}

void TControl::FireClick() {
    Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}

// ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {}

TWinControl::~TWinControl() {
    // Children may outlive their parent control; they must not reach back into it.
    for (TControl* child : children_) child->parent_ = nullptr;
}

QWidget* TWinControl::Container() const { return Widget(); }

void TWinControl::FitContainer() {}

void TWinControl::AddChild(TControl* child) {
    // The toolkit resizes some containers by itself (the pages of a page control, the inner
    // area of a scroll box); their children are laid out again then.
    if (children_.empty()) OnEvent(Container(), QEvent::Resize, [this](const QEvent&) { Realign(); });
    children_.push_back(child);
    if (auto* win = dynamic_cast<TWinControl*>(child)) tabList_.push_back(win);
    if (child->Align() != TAlign::alNone) Realign();
}

void TWinControl::RemoveChild(TControl* child) {
    std::erase(children_, child);
    // Called from the child's destructor, where it is no longer a TWinControl.
    std::erase_if(tabList_, [child](TWinControl* entry) { return static_cast<TControl*>(entry) == child; });
}

int TWinControl::TabOrder() const {
    if (Parent() == nullptr) return -1;
    const auto& list = Parent()->tabList_;
    const auto found = std::find(list.begin(), list.end(), this);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (Parent() == nullptr) return;
    auto& list = Parent()->tabList_;
    std::erase(list, this);
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::AppendTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* control : tabList_) {
        list.push_back(control);
        control->AppendTabOrderList(list);
    }
}

// The toolkit's focus policy says it: the widgets of panels, group boxes, pages, scroll
// boxes and the status bar take no focus by Tab, as those controls are no tab stops.
bool TWinControl::TabStop() const { return (Widget()->focusPolicy() & Qt::TabFocus) != 0; }

TWinControl* TWinControl::FindNextControl(const TWinControl* current, bool forward) const {
    std::vector<TWinControl*> list;
    AppendTabOrderList(list);
    const std::size_t count = list.size();
    if (count == 0) return nullptr;
    // Without a current control in the list the search starts from the end it goes away from.
    const auto found = std::find(list.begin(), list.end(), current);
    const std::size_t start = found != list.end() ? static_cast<std::size_t>(found - list.begin()) : forward ? count - 1 : 0;
    std::size_t at = start;
    do {
        at = forward ? (at + 1) % count : (at + count - 1) % count;
        if (list[at]->TabStop() && list[at]->CanFocus()) return list[at];
    } while (at != start);
    return nullptr;
}

bool TWinControl::CanFocus() const {
    const QWidget* window = Widget()->window();
    return Widget()->isVisibleTo(window) && Widget()->isEnabledTo(window) && Widget()->isEnabled() &&
           Widget()->focusPolicy() != Qt::NoFocus;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation(L"Cannot focus a disabled or invisible window");
    Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    const QWidget* focus = Widget()->window()->focusWidget();
    return focus != nullptr && (focus == Widget() || Widget()->isAncestorOf(focus));
}

void TWinControl::Realign() {
    QWidget* container = Container();
    FitContainer();
    const int width = container->width();
    const int height = container->height();
    int top = 0;
    int bottom = height;
    for (TControl* child : children_) {
        QWidget* widget = child->Widget();
        switch (child->Align()) {
        case TAlign::alTop:
            widget->setGeometry(0, top, width, widget->height());
            top += widget->height();
            break;
        case TAlign::alBottom:
            widget->setGeometry(0, bottom - widget->height(), width, widget->height());
            bottom -= widget->height();
            break;
        default:
            break;
        }
    }
    for (TControl* child : children_) {
        QWidget* widget = child->Widget();
        if (child->Align() == TAlign::alClient) {
            widget->setGeometry(0, top, width, std::max(bottom - top, 0));
        } else if (child->Align() == TAlign::alNone) {
            const TAnchors anchors = child->Anchors();
            QRect rect = widget->geometry();
            if (anchors & akRight) {
                const int right = width - child->rightDistance_;
                if (anchors & akLeft) rect.setWidth(std::max(right - rect.left(), 0));
                else rect.moveLeft(right - rect.width());
            }
            if (anchors & akBottom) {
                const int lower = height - child->bottomDistance_;
                if (anchors & akTop) rect.setHeight(std::max(lower - rect.top(), 0));
                else rect.moveTop(lower - rect.height());
            }
            widget->setGeometry(rect);
        }
        if (auto* win = dynamic_cast<TWinControl*>(child)) win->Realign();
    }
}
