// One-line edit fields.
#include "../window_object.h"
#include "control_classes.h"
#include "platform/controls.h"
#include "platform/messages.h"

#include <QLineEdit>

namespace platform {
namespace {

// The limit of a field whose program set none, as on the original platform.
constexpr int defaultLimit = 30000;

// Runs on textEdited, which setText does not emit, so the rewrite cannot call itself. Uppercase
// wins if both styles are set.
void forceCase(QLineEdit* edit, DWORD style) {
    QString text = edit->text();
    QString forced = (style & ES_UPPERCASE) != 0   ? text.toUpper()
                     : (style & ES_LOWERCASE) != 0 ? text.toLower()
                                                   : text;
    if (forced != text) {
        // setText moves the cursor to the end, which would disturb typing in the middle of the
        // text.
        int cursor = edit->cursorPosition();
        edit->setText(forced);
        edit->setCursorPosition(cursor);
    }
}

} // namespace

QWidget* makeEdit(HWND window, const CREATESTRUCT& create, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(defaultLimit);
    DWORD align = create.style & 0x3;
    edit->setAlignment(align == ES_CENTER  ? Qt::AlignHCenter
                       : align == ES_RIGHT ? Qt::AlignRight
                                           : Qt::AlignLeft);
    edit->setReadOnly((create.style & ES_READONLY) != 0);
    if ((create.style & ES_PASSWORD) != 0)
        edit->setEchoMode(QLineEdit::Password);
    edit->setFrame((create.style & WS_BORDER) != 0);
    edit->setFocusPolicy((create.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // The lambda outlives the call, so it takes a copy of the style and not the reference to
    // create. It goes on using the style from creation.
    DWORD style = create.style;
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, style] { forceCase(edit, style); });
    // Unlike textEdited, textChanged also fires when the program sets the text, so EN_CHANGE
    // reports both.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [window] { notifyParent(window, EN_CHANGE); });
    return edit;
}

LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = windowRecord(window);
    auto* edit = qobject_cast<QLineEdit*>(record->widget.data());
    switch (message) {
    case EM_LIMITTEXT:
        // A limit of zero brings back the default.
        edit->setMaxLength(wParam == 0 ? defaultLimit : static_cast<int>(wParam));
        return 0;
    case EM_SETSEL: {
        int from = LOWORD(lParam);
        // The low word is the start and the high word the end, where 0xFFFF means the end of the
        // text. With 5 characters, a start of 2 and 0xFFFF, 3 are selected.
        int to = HIWORD(lParam) == 0xFFFF ? static_cast<int>(edit->text().size()) : HIWORD(lParam);
        edit->setSelection(from, to - from);
        return 0;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform
