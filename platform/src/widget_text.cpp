/*
 * Maps a window's text onto the property its Qt widget shows it in, and copies text out into C
 * buffers. Setting and reading try the widget classes in the same order and fall back to the
 * window title.
 */
#include "widget_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstring>

namespace platform {

// A combo box that is not editable has no free text to set, so its text goes to the window title,
// while widgetText still reads its current item.
void setWidgetText(QWidget* widget, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget);
             combo != nullptr && combo->isEditable())
        combo->setEditText(text);
    else
        widget->setWindowTitle(text);
}

QString widgetText(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return widget->windowTitle();
}

int copyToBuffer(const QByteArray& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    // The length counts bytes, with one kept for the terminator: 10 bytes of text and a size of 5
    // copy 4 and return 4. A size of 1 gives an empty string.
    int length = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.constData(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

} // namespace platform
