// Static texts and frames.
#include "../widget_text.h"
#include "../window_object.h"
#include "control_classes.h"
#include "platform/controls.h"
#include "platform/messages.h"

#include <QFrame>
#include <QLabel>

namespace platform {
namespace {

// "&x" marks a mnemonic and "&&" is a plain ampersand, as in the original statics.
QString withoutPrefixes(const QString& text) {
    QString shown;
    // The character after an '&' is copied without being looked at, so "a&&b" gives "a&b" and
    // "&File" gives "File". A single '&' at the very end has nothing to mark and stays in the
    // text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// One row for each frame type. A filled row becomes a solid rectangle, the others only an outline
// in the same colour.
struct FrameRow {
    DWORD type;
    QColor colour;
    bool filled;
};

const FrameRow frameRows[] = {
    {SS_BLACKRECT, Qt::black, true}, {SS_GRAYRECT, Qt::gray, true},
    {SS_WHITERECT, Qt::white, true}, {SS_BLACKFRAME, Qt::black, false},
    {SS_GRAYFRAME, Qt::gray, false}, {SS_WHITEFRAME, Qt::white, false},
};

} // namespace

QWidget* makeStatic(HWND, const CREATESTRUCT& create, QWidget* parent) {
    // The mask drops flags such as SS_NOPREFIX, which would otherwise make the comparisons with
    // plain type values fail.
    DWORD type = create.style & SS_TYPEMASK;
    for (const FrameRow& row : frameRows) {
        if (row.type != type)
            continue;
        auto* frame = new QFrame(parent);
        frame->setAutoFillBackground(row.filled);
        QPalette palette = frame->palette();
        // Both roles take the colour because the background fill paints with Window and a plain
        // box outline with WindowText.
        palette.setColor(QPalette::Window, row.colour);
        palette.setColor(QPalette::WindowText, row.colour);
        frame->setPalette(palette);
        if (!row.filled)
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        return frame;
    }
    auto* label = new QLabel(parent);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // as such.
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = type == SS_CENTER  ? Qt::AlignHCenter
                               : type == SS_RIGHT ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = windowRecord(window);
    // The frames are no QLabel, so for them the cast gives null and their text messages fall
    // through to DefWindowProc.
    auto* label = qobject_cast<QLabel*>(record->widget.data());
    if (message == WM_SETTEXT && label != nullptr) {
        QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(lParam));
        label->setText((record->style & SS_NOPREFIX) != 0 ? text : withoutPrefixes(text));
        // The label may show the text without its ampersands, so the text as it was set is kept
        // apart for WM_GETTEXT to return.
        label->setProperty("platform.text", text);
        return TRUE;
    }
    if ((message == WM_GETTEXT || message == WM_GETTEXTLENGTH) && label != nullptr) {
        QByteArray text = label->property("platform.text").toString().toLocal8Bit();
        // The length counts bytes in the local encoding, the same bytes WM_GETTEXT copies, and not
        // the characters of the QString.
        if (message == WM_GETTEXTLENGTH)
            return text.size();
        return copyToBuffer(text, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace platform
