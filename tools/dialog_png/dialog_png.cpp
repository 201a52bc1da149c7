// dialog-png: saves a dialog as a PNG picture, for looking at it beside its template.
//   dialog-png OUT.png                       the sample dialog
//   dialog-png OUT.png LIBRARY TEMPLATE      a dialog template of a library's resources
#include "ctl3d.h"
#include "platform/dialogs.h"
#include "platform/resources.h"
#include "platform/testing.h"
#include "platform/winmain.h"
#include "sample_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

void letItPaint() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s OUT.png [LIBRARY TEMPLATE]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    StartPlatform();
    Ctl3dRegister(nullptr);
    HWND dialog = nullptr;
    if (argc == 2) {
        dialog = CreateDialogIndirectParam(nullptr, &sampleDialog, nullptr, nullptr, 0);
        if (dialog != nullptr)
            fillSampleDialog(dialog);
    } else {
        HINSTANCE library = LoadLibrary(argv[2]);
        if (library == nullptr) {
            std::fprintf(stderr, "%s\n", LastLibraryError());
            return 1;
        }
        dialog = CreateDialog(library, argv[3], nullptr, nullptr);
    }
    if (dialog == nullptr) {
        std::fprintf(stderr, "the dialog could not be made\n");
        return 1;
    }
    ShowWindow(dialog, SW_SHOW);
    letItPaint();
    if (!SaveWindowImage(dialog, argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
