/*
 * Shows a modal message box and returns the id of the button chosen. The type value is read in
 * three parts, for the icon, the button set and the default button; a table ties each button id to
 * its Qt button, and is read in both directions. When a responder is set, its answer is returned
 * and no box appears.
 */
#include "platform/message_box.h"

#include "dispatch_depth.h"
#include "responders.h"
#include "window_object.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

struct ButtonRow {
    int id;
    QMessageBox::StandardButton button;
};

// Unused rows are zero-filled, so loops must stop at count.
struct ButtonSet {
    UINT type;
    ButtonRow rows[3];
    int count;
};

constexpr ButtonSet buttonSets[] = {
    {MB_OK, {{IDOK, QMessageBox::Ok}}, 1},
    {MB_OKCANCEL, {{IDOK, QMessageBox::Ok}, {IDCANCEL, QMessageBox::Cancel}}, 2},
    {MB_ABORTRETRYIGNORE,
     {{IDABORT, QMessageBox::Abort},
      {IDRETRY, QMessageBox::Retry},
      {IDIGNORE, QMessageBox::Ignore}},
     3},
    {MB_YESNOCANCEL,
     {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}, {IDCANCEL, QMessageBox::Cancel}},
     3},
    {MB_YESNO, {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}}, 2},
    {MB_RETRYCANCEL, {{IDRETRY, QMessageBox::Retry}, {IDCANCEL, QMessageBox::Cancel}}, 2},
};

QMessageBox::Icon iconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// An unknown type falls back to the first set, a lone OK, so that entry must stay first.
const ButtonSet& buttonsOf(UINT type) {
    for (const ButtonSet& set : buttonSets) {
        if (set.type == (type & MB_TYPEMASK))
            return set;
    }
    return buttonSets[0];
}

} // namespace
} // namespace platform

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    std::string shownText = text != nullptr ? text : "";
    // A null caption reads "Error"; an empty one stays empty.
    std::string shownCaption = caption != nullptr ? caption : "Error";
    if (const auto& responder = platform::messageBoxResponder())
        return responder(MessageBoxRecord{owner, shownText, shownCaption, type});

    // Comes after the responder, so only a real box opens a modal scope.
    platform::ModalScope modal;
    WindowObject* ownerRecord = platform::windowRecord(owner);
    QMessageBox box(platform::iconOf(type), QString::fromLocal8Bit(shownCaption.c_str()),
                    QString::fromLocal8Bit(shownText.c_str()), QMessageBox::NoButton,
                    ownerRecord != nullptr ? ownerRecord->widget.data() : nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    const platform::ButtonSet& set = platform::buttonsOf(type);
    // The index counts from 0: MB_DEFBUTTON2 is 0x100 and gives 1, the second table row. An index
    // past the set marks no button.
    int defaultIndex = static_cast<int>((type & MB_DEFMASK) >> 8);
    for (int i = 0; i < set.count; ++i) {
        QPushButton* button = box.addButton(set.rows[i].button);
        if (i == defaultIndex)
            box.setDefaultButton(button);
    }
    box.exec();
    // NoButton when nothing was clicked, which matches no row below.
    QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    for (int i = 0; i < set.count; ++i) {
        if (set.rows[i].button == chosen)
            return set.rows[i].id;
    }
    // Closed without a button: the box's Cancel, or its only button.
    for (int i = 0; i < set.count; ++i) {
        if (set.rows[i].id == IDCANCEL)
            return IDCANCEL;
    }
    // A set without Cancel, such as Yes and No, can thus return IDCANCEL, an id it never showed.
    return set.count == 1 ? set.rows[0].id : IDCANCEL;
}
