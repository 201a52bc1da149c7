/*
 * Builds a fixed grey palette and gives it, together with one Qt style, to the running
 * application. The colours come from a table of role and colour pairs, with the greyed text of
 * disabled controls laid over them afterwards. applyLook compares the style and the palette in use
 * with the wanted ones before setting either, so it can be called again, as Ctl3dColorChange does,
 * without setting what already matches.
 */
#include "three_d_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace ctl3d {
namespace {

struct ColourRow {
    QPalette::ColorRole role;
    QColor colour;
};

// The grey face, white light and dark shadow of the classic three-dimensional dialogs.
const ColourRow colourRows[] = {
    {QPalette::Window, QColor(192, 192, 192)},
    {QPalette::WindowText, QColor(0, 0, 0)},
    {QPalette::Button, QColor(192, 192, 192)},
    {QPalette::ButtonText, QColor(0, 0, 0)},
    {QPalette::Light, QColor(255, 255, 255)},
    {QPalette::Midlight, QColor(223, 223, 223)},
    {QPalette::Mid, QColor(160, 160, 160)},
    {QPalette::Dark, QColor(128, 128, 128)},
    {QPalette::Shadow, QColor(0, 0, 0)},
    {QPalette::Base, QColor(255, 255, 255)},
    {QPalette::Text, QColor(0, 0, 0)},
    {QPalette::Highlight, QColor(0, 0, 128)},
    {QPalette::HighlightedText, QColor(255, 255, 255)},
};

constexpr const char* styleName = "Fusion";

} // namespace

QPalette threeDimensionalPalette() {
    QPalette palette;
    for (const ColourRow& row : colourRows)
        palette.setColor(row.role, row.colour);
    // setColor without a group fills every colour group, so these three come after the loop; set
    // earlier, the table's black would overwrite them.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return palette;
}

void applyLook() {
    // The cast gives null when there is no application object yet, or one without widgets, and
    // nothing is set then.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr)
        return;
    if (QApplication::style()->name().compare(styleName, Qt::CaseInsensitive) != 0) {
        // create returns null for a style that Qt cannot supply; the current style then stays and
        // the palette is still applied.
        if (QStyle* style = QStyleFactory::create(styleName))
            QApplication::setStyle(style);
    }
    if (QApplication::palette() != threeDimensionalPalette())
        QApplication::setPalette(threeDimensionalPalette());
}

} // namespace ctl3d
