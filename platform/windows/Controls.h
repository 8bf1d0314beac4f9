#pragma once
// Forms, controls and menus of the class library, over the toolkit's widgets.
//
// Rules every control keeps, so no window has to:
// - text set from code fires OnChange only when it differs from the current text;
// - a check box's state set from code fires OnClick only when it changes;
// - ItemIndex and showing a tab from code fire nothing;
// - focusing a control that cannot take the focus raises EInvalidOperation;
// - every handler runs through Dispatch, so a failure reaches the exception box.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"

class QWidget;
class QAction;
class QMenu;
class QTabWidget;
class TForm;
class TWinControl;
class TPopupMenu;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner) : owner_(owner) {}
    TComponent* Owner() const { return owner_; }

private:
    TComponent* owner_;
};

enum class TAlign { alNone, alTop, alBottom, alClient };

using TAnchors = unsigned;
constexpr TAnchors akLeft = 1;
constexpr TAnchors akTop = 2;
constexpr TAnchors akRight = 4;
constexpr TAnchors akBottom = 8;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TCursor { crDefault, crHandPoint };

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TControl : public TComponent {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // The hint goes to the status bar while the pointer rests on the control; it is
    // also a tooltip only while ShowHint is set, and names a button without a caption.
    const std::wstring& Hint() const { return hint_; }
    void SetHint(const std::wstring& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    // Anchors keep the distances to the parent's edges as they stand when set.
    void SetAnchors(TAnchors anchors);

    TFont Font() const { return font_; }
    void SetFont(const TFont& font);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetCursor(TCursor cursor);
    void SetPopupMenu(TPopupMenu* menu);

    // Client-area point to screen point.
    void ClientToScreen(int& x, int& y) const;

    TNotifyEvent OnClick;

    QWidget* Widget() const;  // platform use only
    TForm* ParentForm() const;

protected:
    TControl(TComponent* owner, QWidget* widget);
    virtual void ApplyFont();
    virtual void ApplyColor();
    void FireClick();
    // Becomes the parent's child control where the toolkit has already placed the widget.
    void AttachTo(TWinControl* parent);
    // Takes over the widget that shows `replaced`, in its place and shown, with what the
    // control set on it undone (focus, hint, font, colours, cursor, menu, enabled); `replaced`
    // is left this control's own new widget, unshown beside it, until it is deleted. Showing a
    // new widget where the pointer rests makes the toolkit ask the window system where the
    // pointer is, a round trip to an X server; a widget already shown needs none.
    void TakeWidgetOf(TControl& replaced);

private:
    friend class TWinControl;
    struct Private;
    std::unique_ptr<Private> p_;
    TWinControl* parent_ = nullptr;
    std::wstring hint_;
    bool showHint_ = false;
    TAlign align_ = TAlign::alNone;
    TAnchors anchors_ = akLeft | akTop;
    int rightDistance_ = 0;
    int bottomDistance_ = 0;
    TFont font_;
    TColor color_ = clBtnFace;
};

class TWinControl : public TControl {
public:
    ~TWinControl() override;
    // Whether the control and all its parents up to the form are visible and enabled.
    bool CanFocus() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    void SetFocus();
    bool Focused() const;

    int TabOrder() const;
    void SetTabOrder(int order);

    TNotifyEvent OnEnter;

    // Where child controls live (platform use only).
    virtual QWidget* Container() const;
    // Lays out aligned and anchored children for the container's current size.
    void Realign();

protected:
    TWinControl(TComponent* owner, QWidget* widget);
    // Sizes the container before the children are laid out in it.
    virtual void FitContainer();
    // As the class library finds the control that Tab (forward) or Shift+Tab moves the focus
    // to from `current`: the next one in the tab order list that is a tab stop and can take
    // the focus, going round at the list's ends; without a current control the first (or
    // last) such one. Null when there is none.
    TWinControl* FindNextControl(const TWinControl* current, bool forward) const;

private:
    friend class TControl;
    void AddChild(TControl* child);
    void RemoveChild(TControl* child);
    // The tab order list: this container's controls by tab order, each container's own
    // controls right after it (depth first).
    void AppendTabOrderList(std::vector<TWinControl*>& list) const;
    bool TabStop() const;
    std::vector<TControl*> children_;
    std::vector<TWinControl*> tabList_;
};

class TMainMenu;
class TStatusBar;

enum class TPosition { poDesigned, poOwnerFormCenter, poMainFormCenter, poScreenCenter };
enum class TBorderStyle { bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);
    void SetConstraints(int minWidth, int minHeight);
    void SetPosition(TPosition position) { position_ = position; }
    void SetBorderStyle(TBorderStyle style);
    void SetMenu(TMainMenu* menu);
    void SetIcon(const std::wstring& pictureName);
    void SetKeyPreview(bool) {}

    // Shows the form modally in a nested loop until a modal result is set or the form
    // is closed (mrCancel); the test responder answers instead when one is set.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);
    // Ends a modal run once a handler has left a modal result (platform use only).
    void CheckModalEnd();
    void Show();
    void Close();
    // The control that has (or will get, once the window is active) the keyboard focus.
    TWinControl* ActiveControl() const;

    // Runs while the form is being shown, before its window is made visible.
    TNotifyEvent OnShow;

    QWidget* Container() const override;

    // Where a status bar with AutoHint shows the hints of this form's controls.
    void SetHintBar(TStatusBar* bar) { hintBar_ = bar; }
    TStatusBar* HintBar() const { return hintBar_; }
    // Places the menu bar and the client area in the window (platform use only).
    void LayoutClient();
    // Gives the window its outer size; a dialog border keeps it fixed (platform use only).
    void SizeWindow(int width, int height);

protected:
    void ApplyColor() override;

private:
    void PlaceForModal();
    // Tab (forward) and Shift+Tab: the focus goes to the next control in tab order.
    void SelectNext(bool forward);
    // As the class library does when a form opens: the first control in tab order that
    // can take the focus gets it, unless a control has it already.
    void FocusFirstControl();
    struct FormPrivate;
    std::unique_ptr<FormPrivate> f_;
    TPosition position_ = TPosition::poDesigned;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    int modalResult_ = mrNone;
    bool modal_ = false;
    TStatusBar* hintBar_ = nullptr;
};

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    // Shown centred in the panel, behind its controls.
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    void SetBevel(bool raisedInner, bool loweredOuter);
    void SetMinWidth(int width);

protected:
    void ApplyColor() override;
};

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* owner);
    QWidget* Container() const override;

protected:
    void FitContainer() override;

private:
    QWidget* inner_;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    void SetCaption(const std::wstring& caption);
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    void SetAlignment(TAlignment alignment);
    void SetAutoSize(bool autoSize);
    void SetWordWrap(bool wrap);
    // Places an auto-sized label so that its right edge stands at x.
    void SetRightEdge(int x, int top);
    // The control the label stands for: screen readers name it by the label's caption, and
    // the caption's access letter, where it has one, gives it the focus.
    void SetFocusControl(TWinControl* control);

protected:
    void ApplyColor() override;
    // An auto-sized label takes the size its caption needs in the new font.
    void ApplyFont() override;

private:
    void FitToCaption();
    bool autoSize_ = true;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    // A new edit in the place of `replaced`, which is to be deleted: it starts empty and
    // with no settings, as any new edit, but takes over the widget already on screen.
    TEdit(TComponent* owner, TEdit& replaced);
    std::wstring Text() const;
    void SetText(const std::wstring& text);
    void SetMaxLength(int length);
    int MaxLength() const;
    void SetAlignment(TAlignment alignment);
    TAlignment Alignment() const { return alignment_; }
    void SetNumbersOnly(bool numbersOnly);
    bool NumbersOnly() const { return numbersOnly_; }
    void SetReadOnly(bool readOnly);
    void SetTextHint(const std::wstring& hint);
    // Selects the text (the clipboard commands read it so).
    TNotifyEvent OnChange;

protected:
    void ApplyColor() override;

private:
    void ResetTakenWidget();
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool numbersOnly_ = false;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    std::wstring Text() const;  // lines joined with "\r\n"
    void SetText(const std::wstring& text);
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);
    bool Checked() const;
    void SetChecked(bool checked);
    void SetCaption(const std::wstring& caption);
    void SetLeftText(bool leftText);
};

using TOwnerDrawState = unsigned;
constexpr TOwnerDrawState odSelected = 1;
constexpr TOwnerDrawState odFocused = 2;
constexpr TOwnerDrawState odComboBoxEdit = 4;

using TDrawItemEvent = std::function<void(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state)>;

enum class TComboBoxStyle { csDropDownList, csOwnerDrawFixed };

// A drop-down list (no typing): the toolkit draws the items, or with csOwnerDrawFixed
// the program does (the default).
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);
    void SetStyle(TComboBoxStyle style);
    // A sorted list keeps its items in the alphabetical order of the user's language,
    // letter case ignored.
    void SetSorted(bool sorted) { sorted_ = sorted; }
    // Adds the item (in its sorted place in a sorted list); the shown item stays shown.
    void AddItem(const std::wstring& item);
    // The items become these (sorted in a sorted list); none is shown.
    void SetItems(const std::vector<std::wstring>& items);
    void DeleteItem(int index);
    int ItemCount() const;
    std::wstring Item(int index) const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    std::wstring Text() const;  // the chosen item's text, empty without one
    int IndexOf(const std::wstring& text) const;  // exact text, letters compared without regard to case
    void DropDown();
    bool DroppedDown() const;
    // The canvas handed to OnDrawItem (brush and font prepared for the item's state).
    TCanvas& Canvas();

    // Both run when the user picks an item, never when code sets the index.
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TDrawItemEvent OnDrawItem;

    // Platform use: runs the owner drawing of one item on a painter.
    void DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);

private:
    bool ownerDraw_ = true;
    bool sorted_ = false;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TBitmap> idle_;  // what Canvas() gives outside a repaint
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    void SetDefault(bool isDefault);
    void SetGlyph(const std::wstring& pictureName, bool below);
    // As a person pressing it: the form takes the modal result, then OnClick runs.
    void Click();

private:
    int modalResult_ = mrNone;
};

using TBitBtn = TButton;

// Flat button that stays down; buttons of one group index behave as radio buttons.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* owner);
    void SetGroupIndex(int group);
    bool Down() const;
    void SetDown(bool down);
    void SetGlyphColor(TColor color, int side);
    void SetGlyph(const std::wstring& pictureName);
    // A flat button shows its face only under the pointer; it does not stay down.
    void SetFlat(bool flat);
    void Click();

private:
    int group_ = 0;
};

class TTabSheet;

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* owner);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);  // fires nothing
    void SetActivePage(TTabSheet* page);  // fires nothing
    int PageCount() const;
    void SetTabWidth(int width);
    // As a person clicking the tab: the page comes forward and OnChange runs.
    void SelectTabByUser(int index);

    TNotifyEvent OnChange;

private:
    friend class TTabSheet;
    QTabWidget* tabs_;
    bool fromCode_ = false;
};

class TTabSheet : public TWinControl {
public:
    TTabSheet(TComponent* owner, TPageControl& pages, const std::wstring& caption);
    int PageIndex() const { return index_; }

private:
    int index_;
};

class TBevel : public TControl {
public:
    explicit TBevel(TComponent* owner);
    void SetRaised(bool raised);
};

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;
    // A copy of the bitmap becomes the picture; null empties it.
    void SetPicture(const TBitmap* bitmap);
    void LoadPicture(const std::wstring& pictureName);
    bool HasPicture() const;
    const TBitmap* Picture() const { return picture_.get(); }
    void SetCenter(bool center);
    void SetProportional(bool proportional);
    bool Proportional() const { return proportional_; }
    void SetStretch(bool stretch);

private:
    void Refresh();
    std::unique_ptr<TBitmap> picture_;
    bool loaded_ = false;
    bool proportional_ = false;
    bool stretch_ = false;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);
    std::wstring SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::wstring& text);
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool autoHint) { autoHint_ = autoHint; }

private:
    std::wstring simpleText_;
    bool autoHint_ = false;
};

// Shortcuts as the class library codes them: Ctrl 0x4000, Alt 0x8000, plus the virtual key.
using TShortCut = unsigned;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut vkF1 = 0x70;

class TMenuItem : public TComponent {
public:
    TMenuItem(TComponent* owner, const std::wstring& caption, TShortCut shortcut = 0);
    ~TMenuItem() override;
    std::wstring Caption() const { return caption_; }
    TShortCut ShortCut() const { return shortcut_; }
    void SetHint(const std::wstring& hint) { hint_ = hint; }
    const std::wstring& Hint() const { return hint_; }
    void SetPicture(const std::wstring& pictureName);
    TMenuItem& Add(std::unique_ptr<TMenuItem> item);
    TMenuItem& AddSeparator();
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem& Items(int index) const { return *items_.at(index); }
    bool IsSeparator() const { return caption_ == L"-"; }
    // As a person choosing the item.
    void Click();

    TNotifyEvent OnClick;

    QAction* Action() const;  // platform use only
    QMenu* Submenu() const;   // platform use only

private:
    std::wstring caption_;
    std::wstring hint_;
    TShortCut shortcut_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
    struct Private;
    std::unique_ptr<Private> p_;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner) : TComponent(owner) {}
    TMenuItem& Add(std::unique_ptr<TMenuItem> item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem& Items(int index) const { return *items_.at(index); }

private:
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;
    TMenuItem& Add(std::unique_ptr<TMenuItem> item);
    TMenuItem& AddSeparator();
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem& Items(int index) const { return *items_.at(index); }
    // Opens the menu with its top-left corner at the screen point.
    void Popup(int x, int y);
    // Where the menu was last opened (the test responder cannot see a pop-up).
    int LastPopupX() const { return lastX_; }
    int LastPopupY() const { return lastY_; }

private:
    std::vector<std::unique_ptr<TMenuItem>> items_;
    std::unique_ptr<QMenu> menu_;
    int lastX_ = -1;
    int lastY_ = -1;
};

// Finds the form's menu item with a shortcut and runs it, as pressing the keys would.
bool PressShortCut(TForm& form, TShortCut shortcut);
