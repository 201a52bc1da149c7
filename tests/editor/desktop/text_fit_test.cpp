// Every text of every dialog template, measured with the font its control really draws it in
// against the room the control has: nothing may be cut off.
#include "desktop_fixture.h"
#include "frame/base/command_ids.h"
#include "platform/dialogs.h"
#include "setup_templates.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <sstream>

namespace {

// Room a push button's border and a group box's frame take from their text.
constexpr int kButtonBorder = 4;
// Added to the title's width in misfit: a title 60 px wide needs a group box of at least 76 px.
constexpr int kGroupFrame = 16;

// The & that marks a shortcut key is not drawn as a character, so "&Open" is measured as "Open".
// Check boxes and radio buttons come through the QAbstractButton branch too. Other widgets give an
// empty string, which misfit takes as nothing to check.
QString shownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().remove(QLatin1Char('&'));
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title().remove(QLatin1Char('&'));
    return {};
}

// The width the text needs beside what else the control draws, or the height when it wraps.
std::string misfit(QWidget* widget) {
    const QString text = shownText(widget);
    if (text.isEmpty())
        return {};
    // The widget's own font is used, so a font set by a dialog procedure counts.
    const QFontMetrics metrics = widget->fontMetrics();
    const QStyle* style = widget->style();
    int needed = metrics.horizontalAdvance(text);
    int room = widget->width();
    // A wrapping label is judged by height, but first by its widest word, which wrapping cannot
    // break. The 10000 only keeps the height from limiting the layout.
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->wordWrap()) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 10000),
                                                   Qt::TextWordWrap | label->alignment(), text);
        if (wrapped.width() > room)
            return "a word needs " + std::to_string(wrapped.width()) + " px of " +
                   std::to_string(room);
        // What the label itself says it needs at its width.
        needed = label->heightForWidth(room);
        // From here room means height: a label that needs 45 px and is 40 px high gives "needs 45
        // px high of 40".
        room = widget->height();
        return needed > room
                   ? "needs " + std::to_string(needed) + " px high of " + std::to_string(room)
                   : std::string();
    }
    // The indicator and its gap share the width with the text: 80 px of text, a 13 px indicator
    // and a 6 px gap need 99 px.
    if (qobject_cast<QCheckBox*>(widget) != nullptr)
        needed += style->pixelMetric(QStyle::PM_IndicatorWidth) +
                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    else if (qobject_cast<QRadioButton*>(widget) != nullptr)
        needed += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    else if (qobject_cast<QPushButton*>(widget) != nullptr)
        needed += kButtonBorder;
    else if (qobject_cast<QGroupBox*>(widget) != nullptr)
        needed += kGroupFrame;
    if (needed > room)
        return "needs " + std::to_string(needed) + " px of " + std::to_string(room);
    // A single line must fit in height as well. A group box is left out, since its height belongs
    // to the controls it frames.
    if (qobject_cast<QGroupBox*>(widget) == nullptr && metrics.height() > widget->height())
        return "needs " + std::to_string(metrics.height()) + " px high of " +
               std::to_string(widget->height());
    return {};
}

// Appends to found and never clears it, so one run can gather the misfits of many dialogs and
// report them together.
void collectMisfits(const std::string& name, HWND dialog, std::vector<std::string>& found) {
    for (HWND child : childrenOf(dialog)) {
        QWidget* widget = widgetOf(child);
        if (std::string why = misfit(widget); !why.empty())
            found.push_back(name + ": \"" + shownText(widget).toStdString() + "\" " + why);
    }
}

// Answers FALSE to every message, so the dialog keeps the texts and fonts its template gave it.
BOOL quietDialog(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

class TextFitTest : public DesktopTest {
protected:
    // The template made into its dialog with nothing of the program's own doing in it.
    void measure(HINSTANCE module, const std::string& name, const DialogTemplate& dialog) {
        HWND made = CreateDialogIndirectParam(module, &dialog, nullptr, quietDialog, 0);
        // A failed assertion returns from measure only, so the caller still goes on to the
        // remaining templates.
        ASSERT_NE(made, nullptr) << name;
        collectMisfits(name, made, found);
        DestroyWindow(made);
    }

    // Entries of other kinds are skipped before the cast, because data is untyped and kind alone
    // tells what it points to. A dialog without a name is reported by its number.
    void measureModule(HINSTANCE module, const ResourceTable& table) {
        for (std::size_t i = 0; i < table.count; ++i) {
            const ResourceEntry& entry = table.entries[i];
            if (entry.kind == ResourceKind::Dialog) {
                measure(module, entry.name != nullptr ? entry.name : std::to_string(entry.id),
                        *static_cast<const DialogTemplate*>(entry.data));
            }
        }
    }

    std::vector<std::string> found;
};

// Each line starts with a line break, so the list begins below the assertion's own message.
std::string listed(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines)
        out << "\n  " << line;
    return out.str();
}

TEST_F(TextFitTest, EveryTextOfEveryTemplateFitsItsControl) {
    startOnDesktop();
    measureModule(frame::frameState().hInstApp, *ModuleResources());
    using Table = const ResourceTable* (*)();
    HINSTANCE library = frame::frameState().hResLib;
    // GetProcAddress gives an untyped function pointer, so Table must match the signature of the
    // library's ModuleResources. The name is the same as the program's own function, hence the
    // lookup through the library's handle.
    auto libraryTable = reinterpret_cast<Table>(GetProcAddress(library, "ModuleResources"));
    ASSERT_NE(libraryTable, nullptr);
    measureModule(library, *libraryTable());
    ASSERT_NE(LoadLibrary("ZanMeter.DLL"), nullptr);
    measure(nullptr, "setup: please wait", setup::pleaseWaitTemplate);
    measure(nullptr, "setup: directory", setup::directoryTemplate);
    measure(nullptr, "setup: progress", setup::progressTemplate);

    // The library's own dialog, read while it is open, then cancelled.
    QTimer look;
    bool seen = false;
    // The timer reads the dialog while configureDialog is still running. Ticks before the dialog
    // exists find no window and return.
    QObject::connect(&look, &QTimer::timeout, [&] {
        HWND configure = FindWindow(nullptr, "MIDI Configure");
        if (configure == nullptr || seen)
            return;
        // Set before the dialog is measured and cancelled, so a later tick cannot record the same
        // misfits twice.
        seen = true;
        collectMisfits("MIDI Configure", configure, found);
        SendMessage(configure, WM_COMMAND, IDCANCEL, 0);
    });
    look.start(20);
    midi::midiLib.configureDialog();
    // Without this check a dialog that was never found would pass, having added nothing to found.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(found.empty()) << listed(found);
}

// The About box with the fonts its procedure gives its lines.
TEST_F(TextFitTest, TheAboutBoxsLinesFitInTheirFonts) {
    startOnDesktop();
    // Counted after the start, so a box closed during start-up does not matter; only the one
    // opened below may add to it.
    const int closed = startUpAboutBox.closedCount();
    // The hook measures the box while it still exists, and it has to be in place before the
    // command opens the box.
    startUpAboutBox.beforeClosing = [&](HWND box) { collectMisfits("About", box, found); };
    startUpAboutBox.arm();
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kAbout, 0);
    // Checked with no pumping in between, so the box must have opened and closed within
    // SendMessage.
    EXPECT_EQ(startUpAboutBox.closedCount(), closed + 1);
    EXPECT_TRUE(found.empty()) << listed(found);
}

} // namespace
