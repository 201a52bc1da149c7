// Turning a dialog template into a dialog window with its controls.
#include "../class_registry.h"
#include "../icons.h"
#include "../text_compare.h"
#include "../window_frame.h"
#include "../window_object.h"
#include "dialog_state.h"
#include "dialog_widget.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/resources.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {
namespace {

struct KindRow {
    ControlKind kind;
    const char* className;
};

constexpr KindRow kindRows[] = {
    {ControlKind::Button, "BUTTON"},     {ControlKind::Static, "STATIC"},
    {ControlKind::Edit, "EDIT"},         {ControlKind::ScrollBar, "SCROLLBAR"},
    {ControlKind::ComboBox, "COMBOBOX"}, {ControlKind::ListBox, "LISTBOX"},
};

// A kind without a row in the table falls through to the class name the template carries, so a
// control of some other class needs no entry here.
const char* classNameOf(const DialogControl& control) {
    for (const KindRow& row : kindRows) {
        if (row.kind == control.kind)
            return row.className;
    }
    return control.className;
}

// The faces the original dialogs named, which no Linux system has.
constexpr const char* replacedFaces[] = {"MS Sans Serif", "Helv", "MS Shell Dlg", "System"};

// Computes value * numerator / denominator to the nearest integer, halves going away from zero;
// the 64-bit product keeps the multiplication from overflowing. The denominator must be positive.
// With 7, 6 and 4 the product 42 plus 2 is 44, which gives 11; with -7 it is -44 and gives -11, so
// negative offsets round as the mirror image of positive ones.
int mulDiv(int value, int numerator, int denominator) {
    long long product = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

constexpr const char* standardDialogClass = "#32770";

LRESULT standardDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(window, message, wParam, lParam);
}

void registerStandardDialogClass() {
    // The initialiser of a function-local static runs once, so later dialogs do not register the
    // class again.
    static bool registered = [] {
        WNDCLASS fields{};
        fields.style = CS_GLOBALCLASS;
        fields.lpfnWndProc = standardDialogProc;
        fields.cbWndExtra = DLGWINDOWEXTRA;
        fields.lpszClassName = standardDialogClass;
        registerWindowClass(fields, nullptr);
        return true;
    }();
    (void)registered;
}

// A dialog without an owner is a window of its own, which a task list shows.
void applyWindowStyle(QWidget* dialog, DWORD style, bool owned) {
    // CustomizeWindowHint turns off Qt's default title bar hints, so the window gets just those
    // the style bits below add.
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so the test compares with the
    // whole value: a border alone must not bring a title bar.
    if ((style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if ((style & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((style & WS_MINIMIZEBOX) != 0)
        flags |= Qt::WindowMinimizeButtonHint;
    if ((style & WS_MAXIMIZEBOX) != 0)
        flags |= Qt::WindowMaximizeButtonHint;
    if ((style & WS_CAPTION) != WS_CAPTION && (style & WS_DLGFRAME) == 0 &&
        (style & WS_BORDER) == 0)
        flags |= Qt::FramelessWindowHint;
    dialog->setWindowFlags(flags);
}

// Dialog units from the font the dialog really got, as the original platform measured them: a
// quarter of the mean width of the 52 letters, rounded, and an eighth of the distance from line
// to line (so that a text of n lines fits the n * 8 units its template gives it).
void takeBaseUnits(DialogState& state, const QWidget& dialog) {
    const QFontMetricsF metrics(dialog.font(), &dialog);
    const int letters = static_cast<int>(std::lround(metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))));
    // letters / 26 is twice the mean width, and adding 1 before halving rounds it: 312 pixels give
    // 12, then 13 / 2 = 6, while 338 give 13, then 14 / 2 = 7. The lower limit of 1 keeps widths
    // from collapsing to zero.
    state.baseUnitX = std::max(1, (letters / 26 + 1) / 2);
    // A line takes whole pixels: the text draws its glyphs' full height.
    state.baseUnitY = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
}

// With base units 6 and 13, a control at 7, 7 sized 50 by 14 lands at 11, 11 and measures 75 by
// 23. Position and size are rounded separately, so controls that touch in the template can end up
// a pixel apart or overlap by one.
QRect controlRect(const DialogState& state, const DialogControl& control) {
    return QRect(mulDiv(control.x, state.baseUnitX, 4), mulDiv(control.y, state.baseUnitY, 8),
                 mulDiv(control.cx, state.baseUnitX, 4), mulDiv(control.cy, state.baseUnitY, 8));
}

// Stops at the first control that cannot be created and leaves the earlier ones in place;
// createDialog then destroys the whole dialog. The base units in state must be set before the
// call.
bool createControls(HWND dialog, HINSTANCE module, const DialogTemplate& dialogTemplate,
                    const DialogState& state) {
    for (std::size_t i = 0; i < dialogTemplate.controlCount; ++i) {
        const DialogControl& control = dialogTemplate.controls[i];
        QRect place = controlRect(state, control);
        const char* className = classNameOf(control);
        // For a child window the menu argument carries the control id.
        HWND child = CreateWindow(className, control.text, control.style | WS_CHILD | WS_VISIBLE,
                                  place.x(), place.y(), place.width(), place.height(), dialog,
                                  reinterpret_cast<HMENU>(static_cast<std::intptr_t>(control.id)),
                                  module, nullptr);
        if (child == nullptr)
            return false;
        // A drop-down list's template height is that of the opened list.
        if (control.kind == ControlKind::ComboBox) {
            // The closed combo box takes the smaller of the two heights: a place 160 pixels high
            // with a hint of 25 becomes 25.
            QWidget* combo = windowRecord(child)->widget;
            combo->resize(place.width(), std::min(place.height(), combo->sizeHint().height()));
        }
    }
    return true;
}

// Takes the first match in the order liveWindows gives, looking at direct children of the dialog
// only. Null means that no enabled control has WS_TABSTOP.
HWND firstTabStop(HWND dialog) {
    for (HWND window : liveWindows()) {
        WindowObject* record = windowRecord(window);
        if (record != nullptr && record->parent == dialog && (record->style & WS_TABSTOP) != 0 &&
            (record->style & WS_DISABLED) == 0)
            return window;
    }
    return nullptr;
}

// The screen point that the template's x and y count from: the corner of the owner's client area,
// or the screen's own origin without an owner or with DS_ABSALIGN.
QPoint dialogOrigin(HWND owner, DWORD style) {
    if (owner == nullptr || (style & DS_ABSALIGN) != 0)
        return QPoint(0, 0);
    QWidget* area = clientWidgetOf(owner);
    return area != nullptr ? area->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
}

} // namespace

// A null face counts as a replaced one, and since replaced is then already true, the loop never
// hands the null to the comparison. A size of zero or less becomes 8 points: 8 * 96 = 768, and
// (768 + 36) / 72 gives 11 pixels.
QFont dialogFont(const char* faceName, int pointSize) {
    QFont font;
    bool replaced = faceName == nullptr;
    for (const char* face : replacedFaces)
        replaced = replaced || sameTextNoCase(faceName, face);
    if (replaced) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
        if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
            font.setFamily(QStringLiteral("DejaVu Sans"));
    } else {
        font.setFamily(QString::fromLocal8Bit(faceName));
    }
    // Points at 96 dots per inch, the original platform's screen, whatever this screen says.
    font.setPixelSize(std::max(1, mulDiv(pointSize > 0 ? pointSize : 8, 96, 72)));
    return font;
}

// The result points into the resource's own data, so the caller must not free it.
const DialogTemplate* findDialogTemplate(HINSTANCE module, const char* name) {
    HRSRC resource = FindResource(module, name, RT_DIALOG);
    return resource == nullptr ? nullptr : static_cast<const DialogTemplate*>(resource->data);
}

HWND createDialog(HINSTANCE module, const DialogTemplate& dialogTemplate, HWND owner,
                  DLGPROC procedure, LPARAM initParam, bool modal) {
    registerStandardDialogClass();
    WindowClass windowClass;
    const char* className =
        dialogTemplate.className != nullptr ? dialogTemplate.className : standardDialogClass;
    // This check comes before the first allocation, so there is nothing to clean up when the class
    // is unknown.
    if (!findWindowClass(className, &windowClass))
        return nullptr;

    auto* state = new DialogState;
    state->procedure = procedure;
    state->modal = modal;
    state->font = dialogFont(dialogTemplate.faceName, dialogTemplate.pointSize);

    auto* record = new WindowObject;
    record->className = windowClass.name;
    record->procedure = windowClass.fields.lpfnWndProc;
    record->instance = module;
    record->parent = owner;
    // A dialog is a top-level window even if its template says WS_CHILD; the record's parent is
    // its owner.
    record->style = dialogTemplate.style & ~WS_CHILD;
    record->background = windowClass.fields.hbrBackground;
    // A class may ask for fewer extra bytes than a dialog needs, so DLGWINDOWEXTRA is the minimum.
    // The bytes start as zero.
    record->extraBytes.assign(
        static_cast<std::size_t>(std::max(DLGWINDOWEXTRA, windowClass.fields.cbWndExtra)), 0);
    record->dialog = state;
    // The handle has to exist before the widget, whose constructor keeps it for sending messages.
    HWND dialog = adoptWindow(record);

    WindowObject* ownerRecord = windowRecord(owner);
    QWidget* ownerWidget = ownerRecord != nullptr ? ownerRecord->widget.data() : nullptr;
    auto* widget = new DialogWidget(dialog, ownerWidget);
    attachWidget(dialog, widget);
    record->client = widget->clientArea();
    // The widget's end is also the end of the state, so state must not be used once the widget is
    // gone. QObject emits destroyed from its own destructor, when the DialogWidget part no longer
    // exists; the handler therefore works with the bare pointer.
    QObject::connect(widget, &QObject::destroyed, [dialog, state](QObject* gone) {
        forgetDeletedWidget(dialog, gone);
        delete state;
    });
    applyWindowStyle(widget, dialogTemplate.style, ownerWidget != nullptr);
    // The font must be set first, because takeBaseUnits measures the font the widget has, and the
    // sizes and positions below depend on those units.
    widget->setFont(state->font);
    takeBaseUnits(*state, *widget);
    if (dialogTemplate.caption != nullptr)
        widget->setWindowTitle(QString::fromLocal8Bit(dialogTemplate.caption));
    if (windowClass.fields.hIcon != nullptr)
        widget->setWindowIcon(iconPixmap(windowClass.fields.hIcon));
    nameWindowClass(widget, windowClass.name);

    if (dialogTemplate.menuName != nullptr) {
        HMENU menu = LoadMenu(module, dialogTemplate.menuName);
        if (menu == nullptr) {
            DestroyWindow(dialog);
            return nullptr;
        }
        SetMenu(dialog, menu);
    }
    QSize client(mulDiv(dialogTemplate.cx, state->baseUnitX, 4),
                 mulDiv(dialogTemplate.cy, state->baseUnitY, 8));
    // The template's size is that of the client area alone. Fixing it first lets adjustSize fit
    // the dialog around it, with the menu bar set above included.
    widget->clientArea()->setFixedSize(client);
    widget->adjustSize();
    if ((dialogTemplate.style & WS_THICKFRAME) == 0)
        widget->setFixedSize(widget->size());
    QPoint origin = dialogOrigin(owner, dialogTemplate.style);
    QPoint position(origin.x() + mulDiv(dialogTemplate.x, state->baseUnitX, 4),
                    origin.y() + mulDiv(dialogTemplate.y, state->baseUnitY, 8));
    // DS_CENTER replaces the position worked out from the template and the owner. It needs the
    // widget's final size: on a screen 1920 wide, a dialog 400 wide starts at 760.
    if ((dialogTemplate.style & DS_CENTER) != 0 && QGuiApplication::primaryScreen() != nullptr) {
        QRect screen = QGuiApplication::primaryScreen()->geometry();
        position = QPoint((screen.width() - widget->width()) / 2,
                          (screen.height() - widget->height()) / 2);
    }
    moveTopLevel(widget, position);
    if ((dialogTemplate.style & WS_DISABLED) != 0)
        widget->setEnabled(false);

    // The controls must exist before WM_INITDIALOG, whose handler usually fills them in.
    if (!createControls(dialog, module, dialogTemplate, *state)) {
        DestroyWindow(dialog);
        return nullptr;
    }
    HWND focus = firstTabStop(dialog);
    // A nonzero answer asks for the focus to go to the control passed in wParam; zero means the
    // procedure has placed it itself.
    LRESULT wantsFocus =
        SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), initParam);
    // The procedure may have destroyed the dialog while handling WM_INITDIALOG, so neither widget
    // nor state may be touched before this check.
    if (!IsWindow(dialog))
        return nullptr;
    if (wantsFocus != FALSE && focus != nullptr && IsWindow(focus))
        SetFocus(focus);
    // A modal dialog stays hidden here even with WS_VISIBLE; showing it is left to the caller.
    if (!modal && (dialogTemplate.style & WS_VISIBLE) != 0)
        widget->show();
    return dialog;
}

} // namespace platform

HWND CreateDialog(HINSTANCE module, const char* templateName, HWND owner, DLGPROC procedure) {
    return CreateDialogParam(module, templateName, owner, procedure, 0);
}

HWND CreateDialogParam(HINSTANCE module, const char* templateName, HWND owner, DLGPROC procedure,
                       LPARAM initParam) {
    const DialogTemplate* found = platform::findDialogTemplate(module, templateName);
    return CreateDialogIndirectParam(module, found, owner, procedure, initParam);
}

// A template that was not found arrives here as null and gives a null window, which is why
// CreateDialogParam passes its result on untested.
HWND CreateDialogIndirectParam(HINSTANCE module, const DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC procedure, LPARAM initParam) {
    if (dialogTemplate == nullptr)
        return nullptr;
    return platform::createDialog(module, *dialogTemplate, owner, procedure, initParam, false);
}
