// The nine page templates as the program's resources hold them, and a picture of each page
// as it opens, left in the build directory to be looked at.
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "page_fixture.h"
#include "pages/page_templates.h"
#include "platform/controls.h"

#include <QImage>
#include <filesystem>

namespace pages_test {
namespace {

// Linear search that returns the first match, or nullptr when the page has no such control. The
// pointer leads into the template's own array and lives as long as the template does.
const DialogControl* findControl(const DialogTemplate& page, int id) {
    for (std::size_t i = 0; i < page.controlCount; ++i) {
        if (page.controls[i].id == id) {
            return &page.controls[i];
        }
    }
    return nullptr;
}

// A missing resource ends the whole test at the ASSERT, because the following lines read through
// it; a wrong caption, style or font is only recorded and the loop goes on to the next page.
TEST(PageTemplates, EveryPageIsAResourceWithItsCaptionAndNoSystemMenu) {
    for (const pages::PageRow& row : pages::kPageTable) {
        SCOPED_TRACE(row.templateName);
        HRSRC resource = FindResource(nullptr, row.templateName, RT_DIALOG);
        ASSERT_NE(resource, nullptr);
        const auto* page = static_cast<const DialogTemplate*>(resource->data);
        EXPECT_STREQ(page->caption, row.caption);
        EXPECT_EQ(page->style & WS_SYSMENU, 0u);
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the masked value is compared with
        // the whole constant. A test for non-zero would also pass for a page with a plain border.
        EXPECT_EQ(page->style & WS_CAPTION, WS_CAPTION);
        EXPECT_EQ(page->pointSize, 8);
        EXPECT_STREQ(page->faceName, "MS Sans Serif");
        // The row lists parameter numbers, not control ids, so each goes through controlId first.
        // The number is printed on failure to name the parameter whose control is absent.
        for (int number : row.numbers) {
            EXPECT_NE(findControl(*page, gs::controlId(number)), nullptr) << number;
        }
    }
}

TEST(PageTemplates, ReverbChorusCaptionHasTwentyThreeSpaces) {
    const std::string caption = pages::pageRow(cmd::kPageReverbChorus)->caption;
    // Building the gap from a count keeps it readable: 15 characters, 23 spaces and 15 characters
    // make a caption of 53.
    EXPECT_EQ(caption, "Reverb Settings" + std::string(23, ' ') + "Chorus Settings");
}

TEST(PageTemplates, ControlsSitWhereTheLayoutPutsThem) {
    struct Case {
        const char* page;
        int id;
        ControlKind kind;
        short x, y, cx, cy;
    };
    const Case cases[] = {
        {"Master", 4325, ControlKind::ScrollBar, 118, 10, 93, 9},
        {"Master", 3329, ControlKind::Static, 90, 170, 20, 8},
        {"Master", 6329, ControlKind::Static, 184, 183, 28, 8},
        {"RevCho", 4354, ControlKind::ComboBox, 68, 8, 96, 77},
        {"RevCho", 4362, ControlKind::ComboBox, 255, 8, 99, 77},
        {"RevCho", 5369, ControlKind::Static, 270, 195, 28, 8},
        {"Basic1", 4374, ControlKind::ComboBox, 55, 8, 109, 191},
        {"Basic1", 4376, ControlKind::ComboBox, 255, 8, 99, 150},
        {"Basic1", 4440, ControlKind::ScrollBar, 270, 118, 83, 9},
        {"Basic2", 4393, ControlKind::ComboBox, 105, 36, 59, 30},
        {"Basic2", 4394, ControlKind::ComboBox, 85, 64, 79, 36},
        {"ModBend", 4436, ControlKind::ScrollBar, 56, 25, 9, 58},
        {"ModBend", 4457, ControlKind::ScrollBar, 262, 125, 9, 58},
        {"ModBend", 3457, ControlKind::Static, 262, 187, 12, 8},
        {"Controllers", 4404, ControlKind::ScrollBar, 18, 25, 9, 58},
        {"Controllers", 3405, ControlKind::Static, 18, 187, 12, 8},
        {"ToneRhythmVoiceReserve", 4324, ControlKind::Button, 196, 34, 9, 12},
        {"ToneRhythmVoiceReserve", 5826, ControlKind::Button, 274, 58, 9, 12},
        {"ToneRhythmVoiceReserve", 4336, ControlKind::ScrollBar, 76, 87, 9, 64},
        {"ToneRhythmVoiceReserve", 3335, ControlKind::Static, 196, 157, 8, 8},
        {"ScaleTuningReceiveFlags", 4392, ControlKind::Button, 6, 188, 90, 11},
        {"ScaleTuningReceiveFlags", 4435, ControlKind::ScrollBar, 295, 110, 9, 64},
        {"ScaleTuningReceiveFlags", 3424, ControlKind::Static, 117, 179, 14, 8},
    };
    for (const Case& c : cases) {
        // All cases share the same checks below, so the trace is what tells which page and id
        // failed.
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.id));
        const DialogTemplate* page = pages::pageTemplate(c.page);
        ASSERT_NE(page, nullptr);
        const DialogControl* control = findControl(*page, c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, c.kind);
        EXPECT_EQ(control->x, c.x);
        EXPECT_EQ(control->y, c.y);
        EXPECT_EQ(control->cx, c.cx);
        EXPECT_EQ(control->cy, c.cy);
    }
    const DialogControl* nrpn = findControl(*pages::pageTemplate("ScaleTuningReceiveFlags"), 4384);
    EXPECT_STREQ(nrpn->text, "NRPN");
    // The button kind under BS_TYPEMASK is a number, not a set of flags, so the mask is needed to
    // tell BS_CHECKBOX from BS_AUTOCHECKBOX. With BS_CHECKBOX the control does not change its own
    // mark on a click; the page has to do it.
    EXPECT_EQ(nrpn->style & (BS_TYPEMASK | BS_LEFTTEXT), BS_CHECKBOX | BS_LEFTTEXT);
}

using PageScreenshots = PageTest;

TEST_F(PageScreenshots, EveryPageOpensAndIsSavedAsAPicture) {
    const std::filesystem::path folder = PAGE_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    for (const pages::PageRow& row : pages::kPageTable) {
        SCOPED_TRACE(row.templateName);
        open(row.command);
        // Starts at zero, so the width check below also fails if GetClientRect fills in nothing.
        RECT client{};
        GetClientRect(frame::frameState().hwndPage, &client);
        EXPECT_GT(client.right, 0);
        settle();
        const std::filesystem::path file = folder / (std::string(row.templateName) + ".png");
        ASSERT_TRUE(SaveWindowImage(frame::frameState().hwndPage, file.c_str()));
        // Reads the saved file back, which proves that it decodes as a picture and not just that a
        // file was written.
        QImage image(QString::fromStdString(file.string()));
        EXPECT_FALSE(image.isNull());
    }
    // Checked once after the loop, so a message sent by any of the openings fails here, though
    // without naming the page.
    EXPECT_TRUE(transmission.sent.empty()) << "opening a page sends nothing";
}

} // namespace
} // namespace pages_test
