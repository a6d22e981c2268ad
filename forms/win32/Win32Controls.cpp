// The platform's own controls behind the form layer's: STATIC labels, an EDIT
// field and a drop-down-list COMBOBOX, and text measured with the GDI.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/win32/Win32Native.h"

namespace {

HFONT CreateFormFont(const std::string& name, const TFont& font) {
  // A negative height asks for the character height (the em, without internal leading).
  // A bitmap family such as "Small Fonts" has its own character set, not the default one.
  const BYTE charset = name == "Small Fonts" ? ANSI_CHARSET : DEFAULT_CHARSET;
  return CreateFontA(-font.Height, 0, 0, 0, FW_NORMAL, FALSE, font.Underline ? TRUE : FALSE, FALSE, charset,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     name.c_str());
}

// Runs a measurement with the font selected into a device context of the screen.
template <class F>
auto WithScreenFont(HFONT font, F measure) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  const auto result = measure(dc);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return result;
}

TEXTMETRICA Metrics(HDC dc) {
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  return metrics;
}

// Whether the font is a bitmap font that has no pictures at the asked-for height
// (as on a scaled screen): drawn, it would keep its own smaller size.
bool BitmapWithoutSize(HFONT handle, int height) {
  const TEXTMETRICA metrics = WithScreenFont(handle, Metrics);
  const bool bitmap = !(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE));
  return bitmap && metrics.tmHeight - metrics.tmInternalLeading != height;
}

// The scalable family that stands in for a bitmap font lacking a size.
constexpr const char* kScalableStandIn = "Tahoma";

}  // namespace

HFONT FormFont(const TFont& font) {
  // A handful of fonts for the whole run; the system frees them at exit.
  static std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
  const auto key = std::make_tuple(font.Name, font.Height, font.Underline);
  const auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  HFONT handle = CreateFormFont(font.Name, font);
  if (BitmapWithoutSize(handle, font.Height)) {
    DeleteObject(handle);
    handle = CreateFormFont(kScalableStandIn, font);
  }
  fonts.emplace(key, handle);
  return handle;
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return text;
}

TNativeControl* NativeOf(HWND window) {
  if (window == nullptr || GetParent(window) == nullptr) return nullptr;
  TForm* form = FormOf(GetAncestor(window, GA_ROOT));
  if (form == nullptr) return nullptr;
  for (const auto& control : form->Controls()) {
    if (control->Native()->Handle == window) return control->Native();
  }
  return nullptr;
}

namespace {

// A child window of the form for a control, in the control's font.
HWND CreateChild(TControl& control, const char* windowClass, DWORD style, DWORD exStyle, const TControlDef& def,
                 int height) {
  HWND parent = control.Parent().Native()->Handle;
  HWND window = CreateWindowExA(exStyle, windowClass, "", WS_CHILD | WS_VISIBLE | style, def.Left, def.Top, def.Width,
                                height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont(control.Font())), FALSE);
  return window;
}

// Edits and lists: a flat one-pixel frame with the 3-D look off, sunken with it on.
DWORD FieldStyle(const TForm& form) { return form.Ctl3D() ? 0 : WS_BORDER; }
DWORD FieldExStyle(const TForm& form) { return form.Ctl3D() ? WS_EX_CLIENTEDGE : 0; }

// The rectangle of a child window in its parent's client coordinates.
RECT ChildRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// A combo box draws a sunken two-pixel edge whatever its style. With the 3-D look
// off, that edge is painted over as the edit's flat one: a one-pixel frame in the
// window-frame colour with the field's white inside it.
LRESULT CALLBACK FlatComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* native = reinterpret_cast<TNativeControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  const LRESULT result = CallWindowProcA(native->BaseProc, window, message, wParam, lParam);
  if (message == WM_PAINT || message == WM_ENABLE || message == WM_SETFOCUS || message == WM_KILLFOCUS) {
    RECT rect{};
    GetClientRect(window, &rect);
    HDC dc = GetDC(window);
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&rect, -1, -1);
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(window, dc);
  }
  return result;
}

}  // namespace

// ---- TCanvas ----

int TCanvas::TextWidth(std::string_view text) const {
  return WithScreenFont(FormFont(font_), [text](HDC dc) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  });
}

int TCanvas::TextHeight() const {
  return static_cast<int>(WithScreenFont(FormFont(font_), Metrics).tmHeight);
}

// ---- TControl ----

TControl::~TControl() { delete native_; }  // the window itself goes with the form's

int TControl::Left() const { return ChildRect(native_->Handle).left; }
int TControl::Top() const { return ChildRect(native_->Handle).top; }

int TControl::Width() const {
  const RECT rect = ChildRect(native_->Handle);
  return rect.right - rect.left;
}

int TControl::Height() const {
  const RECT rect = ChildRect(native_->Handle);
  return rect.bottom - rect.top;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Moving a child window repaints what it uncovers of the form.
  SetWindowPos(native_->Handle, nullptr, left, top, width, height + native_->ListHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TControl::CanFocus() const {
  return native_->Kind != TNativeKind::Label && IsWindowVisible(native_->Handle) && IsWindowEnabled(native_->Handle);
}

bool TControl::Focused() const { return GetFocus() == native_->Handle; }

void TControl::SetFocus() {
  if (CanFocus()) ::SetFocus(native_->Handle);
}

// ---- TLabel ----

TLabel::TLabel(TForm& parent, const TControlDef& def) : TControl(parent, def) {
  // A static text control: left-aligned on one line, '&' shown as it stands, and
  // transparent to the pointer (the form's hint shows over it).
  native_ = new TNativeControl{nullptr, this, TNativeKind::Label, 0};
  native_->Handle = CreateChild(*this, "STATIC", SS_LEFT | SS_NOPREFIX, 0, def, def.Height);
  // Like every caption change, the defined caption sizes the label to its text.
  SetCaption(def.Text);
}

void TLabel::ShowCaption() {
  SetWindowTextA(native_->Handle, caption_.c_str());
  InvalidateRect(native_->Handle, nullptr, TRUE);
}

// ---- TEdit ----

TEdit::TEdit(TForm& parent, const TControlDef& def) : TControl(parent, def), autoSelect_(def.AutoSelect) {
  native_ = new TNativeControl{nullptr, this, TNativeKind::Edit, 0};
  native_->Handle = CreateChild(*this, "EDIT", WS_TABSTOP | ES_AUTOHSCROLL | FieldStyle(parent), FieldExStyle(parent),
                                def, def.Height);
  // No limit on the text's length but the system's own: pasted text is judged whole.
  SendMessageA(native_->Handle, EM_SETLIMITTEXT, 0, 0);
  SetText(def.Text);
}

std::string TEdit::Text() const { return WindowText(native_->Handle); }

void TEdit::SetText(std::string_view text) {
  SetWindowTextA(native_->Handle, std::string(text).c_str());
  // The caret goes to the end, nothing selected.
  const auto end = static_cast<WPARAM>(GetWindowTextLengthA(native_->Handle));
  SendMessageA(native_->Handle, EM_SETSEL, end, static_cast<LPARAM>(end));
}

// ---- TComboBox ----

TComboBox::TComboBox(TForm& parent, const TControlDef& def) : TControl(parent, def) {
  items_.assign(def.Items.begin(), def.Items.end());
  const int itemHeight = def.ItemHeight > 0 ? def.ItemHeight : def.Height;
  // Room for the whole list when it drops down, with its frame.
  const int listHeight = static_cast<int>(std::max<size_t>(items_.size(), 1)) * itemHeight + 2;
  native_ = new TNativeControl{nullptr, this, TNativeKind::ComboBox, listHeight};
  native_->Handle = CreateChild(*this, "COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | FieldStyle(parent),
                                FieldExStyle(parent), def, def.Height + listHeight);
  HWND combo = native_->Handle;
  for (const std::string& item : items_) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  if (def.ItemHeight > 0) SendMessageA(combo, CB_SETITEMHEIGHT, 0, def.ItemHeight);
  // The closed box is as high as the definition says: the selection field is given
  // what the box's own frame leaves of it. (Systems differ in the padding they add
  // to the height asked for, so the box is measured again after each try.)
  int fieldHeight = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (int attempt = 0; attempt < 3 && Height() != def.Height; ++attempt) {
    fieldHeight += def.Height - Height();
    if (fieldHeight <= 0) break;
    SendMessageA(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight);
  }
  SetItemIndex(def.ItemIndex);
  if (!parent.Ctl3D()) {
    SetWindowLongPtrA(combo, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native_));
    native_->BaseProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FlatComboProc)));
  }
}

int TComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(native_->Handle, CB_GETCURSEL, 0, 0)); }

void TComboBox::SetItemIndex(int index) {
  const bool valid = index >= 0 && index < static_cast<int>(items_.size());
  SendMessageA(native_->Handle, CB_SETCURSEL, static_cast<WPARAM>(valid ? index : -1), 0);
}
