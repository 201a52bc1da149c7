// Pictures of windows for review: on request, and of every top-level window that is shown
// while ZANDOR_SNAPSHOT_DIR names a folder.
#include "platform/testing.h"
#include "window_object.h"
#include "window_snapshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>

// Works for a window that is not on the screen as well, since grab renders the widget itself.
// FALSE covers a dead handle, a missing widget, a null path and a failed write.
BOOL SaveWindowImage(HWND window, const char* pngPath) {
    WindowObject* record = platform::windowRecord(window);
    if (record == nullptr || record->widget == nullptr || pngPath == nullptr)
        return FALSE;
    // A widget not shown yet may still lack its final style and font.
    record->widget->ensurePolished();
    QPixmap picture = record->widget->grab();
    return picture.save(QString::fromLocal8Bit(pngPath), "PNG") ? TRUE : FALSE;
}

namespace platform {
namespace {

// An event filter for the whole application. It returns false in every case, so the events it
// watches go on to their receivers.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(QString folder) : folder_(std::move(folder)) {}
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (event->type() != QEvent::Show || widget == nullptr || !widget->isWindow())
            return false;
        HWND window = windowOfWidget(widget);
        if (window == nullptr)
            return false;
        // Taken once the window has painted.
        QTimer::singleShot(200, widget, [this, window] {
            // The handle can be dead although the widget still exists, because DestroyWindow
            // forgets the window at once and leaves the widget to be deleted later.
            if (!IsWindow(window))
                return;
            QString name = windowRecord(window)->widget->windowTitle();
            // A run of other characters becomes one underscore. The third picture, of a window
            // titled "Open file: A", is saved as 03-Open_file_A.png; the number keeps equal titles
            // apart.
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), "_");
            QString path = QDir(folder_).filePath(
                QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QChar('0')).arg(name));
            SaveWindowImage(window, path.toLocal8Bit().constData());
        });
        return false;
    }

private:
    QString folder_;
    int count_ = 0;
};

} // namespace

void installWindowSnapshots() {
    static bool installed = false;
    QByteArray folder = qgetenv("ZANDOR_SNAPSHOT_DIR");
    // Returning before the flag is set lets a later call succeed once the application exists.
    if (installed || folder.isEmpty() || QCoreApplication::instance() == nullptr)
        return;
    installed = true;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QCoreApplication::instance()->installEventFilter(new ShowWatch(QString::fromLocal8Bit(folder)));
}

} // namespace platform
