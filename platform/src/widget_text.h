// The text of a window, whatever Qt widget shows it.
#pragma once

#include <QString>
#include <QWidget>

namespace platform {

void setWidgetText(QWidget* widget, const QString& text);
QString widgetText(const QWidget* widget);

// Copies text into a caller's buffer, cut to size - 1 bytes and terminated; returns the
// number of bytes copied.
int copyToBuffer(const QByteArray& text, char* buffer, int size);

} // namespace platform
