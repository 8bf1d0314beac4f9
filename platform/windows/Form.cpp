#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QScreen>
#include <QWidget>
#include <functional>

#include "platform/windows/Application.h"
#include "platform/windows/ControlRegistry.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/graphics/PainterDrawing.h"
#include "platform/windows/Pictures.h"
#include "platform/windows/SharedStyle.h"

namespace {
// The window of a form: reports the close box and every resize to the form, and leaves
// Tab and Shift+Tab to it.
class FormWindow : public QWidget {
public:
    std::function<bool()> closing;  // false keeps the window open
    std::function<void()> resized;
    std::function<void(bool forward)> tabbing;

protected:
    // Every widget of the window hands Tab and Shift+Tab up to here unless it keeps them
    // itself; the toolkit's own focus chain is not the class library's tab order.
    bool focusNextPrevChild(bool next) override {
        if (!tabbing) return QWidget::focusNextPrevChild(next);
        tabbing(next);
        return true;
    }
    void closeEvent(QCloseEvent* event) override {
        if (closing && !closing()) event->ignore();
        else event->accept();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (resized) resized();
    }
};

// F10 selects the menu bar as a tap of Alt does: the first menu highlighted and the keys
// on the bar, where Down or Enter opens it and Escape leaves it. The bar learns of that
// tap from the keys the window gets, so F10 hands the window one.
void SelectMenuBar(QWidget* window) {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(target, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &altUp);
}

// The desktop draws a menu bar and all its menus in its one menu font, the one the toolkit
// gives every menu: the form's font, which its other children take, does not reach the bar.
QFont DesktopMenuFont() {
    QFont font = QApplication::font("QMenu");
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// The menu bar shows its selected menu highlighted, also while the menu is not open (after
// F10 or a tap of Alt), where the toolkit's style marks only an open one.
class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected)) {
            QStyleOptionMenuItem selected = *item;
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};
}  // namespace

struct TForm::FormPrivate {
    QWidget* client = nullptr;
    QPointer<QMenuBar> menuBar;
    QEventLoop* loop = nullptr;
};

TForm::TForm(TComponent* owner) : TWinControl(owner, new FormWindow), f_(std::make_unique<FormPrivate>()) {
    auto* window = static_cast<FormWindow*>(Widget());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    f_->client = new QWidget(window);
    f_->client->setAutoFillBackground(false);
    window->closing = [this] {
        if (!modal_) return true;
        modalResult_ = mrCancel;
        if (f_->loop != nullptr) f_->loop->quit();
        return false;
    };
    window->resized = [this] { LayoutClient(); };
    window->tabbing = [this](bool forward) { SelectNext(forward); };
    SetFont(Font());
}

void TForm::LayoutClient() {
    const int menuHeight = f_->menuBar ? f_->menuBar->sizeHint().height() : 0;
    if (f_->menuBar) f_->menuBar->setGeometry(0, 0, Widget()->width(), menuHeight);
    f_->client->setGeometry(0, menuHeight, Widget()->width(), std::max(Widget()->height() - menuHeight, 0));
    Realign();
}

void TForm::ApplyColor() { FillBackground(Widget(), QPalette::Window, Color()); }

TForm::~TForm() {
    if (f_->loop != nullptr) f_->loop->quit();
    // The window goes after the form's own parts: the form cannot be asked where the focus goes then.
    static_cast<FormWindow*>(Widget())->tabbing = nullptr;
}

QWidget* TForm::Container() const { return f_->client; }

std::wstring TForm::Caption() const { return Widget()->windowTitle().toStdWString(); }
void TForm::SetCaption(const std::wstring& caption) { Widget()->setWindowTitle(QString::fromStdWString(caption)); }

int TForm::ClientWidth() const { return f_->client->width(); }
int TForm::ClientHeight() const { return f_->client->height(); }

void TForm::SetClientSize(int width, int height) {
    const int menuHeight = f_->menuBar ? f_->menuBar->sizeHint().height() : 0;
    SizeWindow(width, height + menuHeight);
    LayoutClient();
}

void TForm::SizeWindow(int width, int height) {
    // A dialog border cannot be dragged: the window manager is told the one size it has.
    if (borderStyle_ == TBorderStyle::bsDialog || borderStyle_ == TBorderStyle::bsToolWindow)
        Widget()->setFixedSize(width, height);
    else Widget()->resize(width, height);
}

void TForm::SetConstraints(int minWidth, int minHeight) { Widget()->setMinimumSize(minWidth, minHeight); }

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    const Qt::WindowFlags closeOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (style) {
    case TBorderStyle::bsDialog: Widget()->setWindowFlags(Qt::Dialog | closeOnly); break;
    case TBorderStyle::bsToolWindow:
    case TBorderStyle::bsSizeToolWin: Widget()->setWindowFlags(Qt::Tool | closeOnly); break;
    default: return;
    }
    SizeWindow(Widget()->width(), Widget()->height());
}

void TForm::SetMenu(TMainMenu* menu) {
    if (!f_->menuBar) {
        f_->menuBar = new QMenuBar(Widget());
        f_->menuBar->setStyle(SharedStyle<MenuBarStyle>());
        f_->menuBar->setFont(DesktopMenuFont());
        auto* selectBar = new QAction(Widget());
        selectBar->setShortcut(QKeySequence(Qt::Key_F10));
        selectBar->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(selectBar, &QAction::triggered, Widget(), [window = Widget()] { SelectMenuBar(window); });
        Widget()->addAction(selectBar);
    }
    f_->menuBar->clear();
    for (int i = 0; i < menu->Count(); ++i) {
        TMenuItem& item = menu->Items(i);
        f_->menuBar->addAction(item.Action());
        // The shortcuts of every item work while the window is active.
        std::function<void(TMenuItem&)> addShortcuts = [&](TMenuItem& parent) {
            for (int k = 0; k < parent.Count(); ++k) {
                TMenuItem& child = parent.Items(k);
                if (child.ShortCut() != 0) Widget()->addAction(child.Action());
                addShortcuts(child);
            }
        };
        addShortcuts(item);
    }
    LayoutClient();
}

void TForm::SetIcon(const std::wstring& pictureName) { Widget()->setWindowIcon(QIcon(LoadPixmap(pictureName))); }

void TForm::SetModalResult(int result) { modalResult_ = result; }

void TForm::Show() {
    Widget()->show();
    Widget()->activateWindow();
}

void TForm::Close() { Widget()->close(); }

TWinControl* TForm::ActiveControl() const {
    QWidget* focus = Widget()->focusWidget();
    for (; focus != nullptr && focus != Widget(); focus = focus->parentWidget()) {
        if (auto* control = dynamic_cast<TWinControl*>(ControlOf(focus))) return control;
    }
    return nullptr;
}

void TForm::PlaceForModal() {
    const TForm* reference = nullptr;
    if (position_ == TPosition::poOwnerFormCenter) reference = dynamic_cast<const TForm*>(Owner());
    if (position_ == TPosition::poOwnerFormCenter || position_ == TPosition::poMainFormCenter) {
        if (reference == nullptr) reference = Application.MainForm();
    }
    QRect area;
    if (reference != nullptr && reference != this) area = reference->Widget()->frameGeometry();
    else if (position_ != TPosition::poDesigned && QGuiApplication::primaryScreen() != nullptr)
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.isValid()) {
        const QSize size = Widget()->frameGeometry().size();
        Widget()->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

void TForm::SelectNext(bool forward) {
    if (TWinControl* next = FindNextControl(ActiveControl(), forward))
        next->Widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TForm::FocusFirstControl() {
    QWidget* window = Widget();
    if (window->focusWidget() != nullptr) return;
    // The class library's tab order first, through the containers.
    if (TWinControl* first = FindNextControl(nullptr, true)) {
        first->Widget()->setFocus(Qt::TabFocusReason);
        return;
    }
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && widget->isEnabledTo(window)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    modal_ = true;
    PlaceForModal();
    Dispatch([this] {
        if (OnShow) OnShow(this);
    });
    if (HasModalResponder()) {
        Widget()->show();
        FocusFirstControl();
        ModalRequest request;
        request.kind = ModalRequest::Kind::Form;
        request.form = this;
        request.caption = Caption();
        const int answer = AnswerModal(request);
        Widget()->hide();
        modal_ = false;
        modalResult_ = answer;
        return answer;
    }
    Widget()->setWindowModality(Qt::ApplicationModal);
    Widget()->show();
    FocusFirstControl();
    Widget()->activateWindow();
    QEventLoop loop;
    f_->loop = &loop;
    if (modalResult_ == mrNone) loop.exec();
    f_->loop = nullptr;
    Widget()->hide();
    modal_ = false;
    return modalResult_;
}

void TForm::CheckModalEnd() {
    if (modal_ && modalResult_ != mrNone && f_->loop != nullptr) f_->loop->quit();
}
