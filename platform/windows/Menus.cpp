/*
 * Builds menus out of QActions. Each TMenuItem owns one action, plus a submenu once it gets
 * children. Items, main menus and popup menus keep their children and relabel them with access
 * letters after every Add. Triggering an action calls Click, which dispatches OnClick, and
 * hovering shows the item's hint. PressShortCut finds a shortcut among the actions of a form's
 * window.
 */
#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QWidget>

#include "platform/windows/AccessLetters.h"
#include "platform/windows/Application.h"
#include "platform/windows/ControlRegistry.h"
#include "platform/windows/Dialogs.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Pictures.h"
#include "platform/windows/ShortCuts.h"

// The low byte is the key: 0x70 through 0x87 map in order onto F1 through F24 (0x72 gives F3), and
// any other code passes through. The bits above it add Ctrl, Alt and Shift. Zero gives an empty
// sequence.
QKeySequence ToKeySequence(TShortCut shortcut) {
    if (shortcut == 0) return {};
    int key = 0;
    const unsigned code = shortcut & 0xFF;
    if (code >= 0x70 && code <= 0x87) key = Qt::Key_F1 + static_cast<int>(code - 0x70);
    else key = static_cast<int>(code);  // letters and digits share their codes
    int modifiers = 0;
    if (shortcut & scCtrl) modifiers |= Qt::CTRL;
    if (shortcut & scAlt) modifiers |= Qt::ALT;
    if (shortcut & 0x2000) modifiers |= Qt::SHIFT;
    return QKeySequence(key | modifiers);
}

namespace {
// The status bar of the window the pointer is in shows the item's hint.
void ShowMenuHint(const std::wstring& hint) {
    // The active window stands for the hint's target; with no active window, nothing is shown.
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr) return;
    ShowApplicationHint(dynamic_cast<TForm*>(ControlOf(window)), hint);
}

// The items of one menu show their captions with the access letters the menu gives them;
// the captions themselves stay as the design wrote them.
void ShowAccessLetters(const std::vector<std::unique_ptr<TMenuItem>>& items) {
    std::vector<std::wstring> captions;
    captions.reserve(items.size());
    for (const auto& item : items) captions.push_back(item->Caption());
    // All sibling captions go in at once; shown is read index by index, one entry per item.
    const std::vector<std::wstring> shown = WithAccessLetters(captions);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Separators keep their empty text, and only the drawn text changes: Caption() still
        // returns the design's caption.
        if (!items[i]->IsSeparator()) items[i]->Action()->setText(QString::fromStdWString(shown[i]));
    }
}
}  // namespace

// The action lives as long as the item; the submenu exists only after the first child is added.
struct TMenuItem::Private {
    std::unique_ptr<QAction> action;
    std::unique_ptr<QMenu> submenu;
};

TMenuItem::TMenuItem(TComponent* owner, const std::wstring& caption, TShortCut shortcut)
    : TComponent(owner), caption_(caption), shortcut_(shortcut), p_(std::make_unique<Private>()) {
    // A separator is a plain line: the dash that marks it is no text to draw beside it.
    p_->action = std::make_unique<QAction>(IsSeparator() ? QString() : QString::fromStdWString(caption));
    QAction* action = p_->action.get();
    action->setSeparator(IsSeparator());
    action->setShortcut(ToKeySequence(shortcut));
    // A window shortcut fires only for an action on a widget of the active window; TForm::SetMenu
    // adds the items that have shortcuts to its window.
    action->setShortcutContext(Qt::WindowShortcut);
    // The action is the context, so both connections end when it is destroyed.
    QObject::connect(action, &QAction::triggered, action, [this] { Click(); });
    QObject::connect(action, &QAction::hovered, action, [this] { ShowMenuHint(hint_); });
}

// The children go first, so their actions leave the submenu while it still exists.
TMenuItem::~TMenuItem() {
    items_.clear();
    p_->submenu.reset();
}

void TMenuItem::SetPicture(const std::wstring& pictureName) { p_->action->setIcon(QIcon(LoadPixmap(pictureName))); }

TMenuItem& TMenuItem::Add(std::unique_ptr<TMenuItem> item) {
    // The first child creates the submenu and attaches it to this item's action, which then opens
    // it.
    if (!p_->submenu) {
        p_->submenu = std::make_unique<QMenu>(QString::fromStdWString(caption_));
        p_->action->setMenu(p_->submenu.get());
    }
    p_->submenu->addAction(item->Action());
    items_.push_back(std::move(item));
    ShowAccessLetters(items_);
    return *items_.back();
}

TMenuItem& TMenuItem::AddSeparator() { return Add(std::make_unique<TMenuItem>(this, L"-")); }

void TMenuItem::Click() {
    Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}

QAction* TMenuItem::Action() const { return p_->action.get(); }
QMenu* TMenuItem::Submenu() const { return p_->submenu.get(); }

TMenuItem& TMainMenu::Add(std::unique_ptr<TMenuItem> item) {
    items_.push_back(std::move(item));
    ShowAccessLetters(items_);
    return *items_.back();
}

// The popup's QMenu has no parent and lives only as long as this object.
TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), menu_(std::make_unique<QMenu>()) {}

// The menu lets go of its actions before the items that own them are destroyed.
TPopupMenu::~TPopupMenu() {
    menu_->clear();
    items_.clear();
}

TMenuItem& TPopupMenu::Add(std::unique_ptr<TMenuItem> item) {
    menu_->addAction(item->Action());
    items_.push_back(std::move(item));
    ShowAccessLetters(items_);
    return *items_.back();
}

TMenuItem& TPopupMenu::AddSeparator() { return Add(std::make_unique<TMenuItem>(this, L"-")); }

void TPopupMenu::Popup(int x, int y) {
    // The position is kept even when a modal responder stops the menu from showing.
    lastX_ = x;
    lastY_ = y;
    if (HasModalResponder()) return;  // nobody is there to choose from it
    menu_->popup(QPoint(x, y));
}

// Only actions on the form's window are searched. The first enabled one with the same sequence is
// triggered and a disabled match is passed over; false means no enabled action matched.
bool PressShortCut(TForm& form, TShortCut shortcut) {
    const QKeySequence wanted = ToKeySequence(shortcut);
    for (QAction* action : form.Widget()->actions()) {
        if (action->shortcut() == wanted && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}
