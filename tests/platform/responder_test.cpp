// Message boxes and file dialogs answered without a person.
#include "platform/common_dialogs.h"
#include "platform/message_box.h"
#include "platform/testing.h"
#include "temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>

namespace {

// The responders are set outside the fixture and their lambdas capture it, so TearDown must remove
// them before the records and queues they use are destroyed. A test that sets no responder, such
// as the one with the real box, meets the actual Qt widget.
class ResponderTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetMessageBoxResponder(nullptr);
        SetFileDialogResponder(nullptr);
    }
    std::vector<MessageBoxRecord> boxes;
    std::deque<int> boxAnswers;
    std::vector<FileDialogRecord> dialogs;
    std::deque<std::optional<std::string>> dialogAnswers;

    void answerBoxes() {
        SetMessageBoxResponder([this](const MessageBoxRecord& record) {
            boxes.push_back(record);
            // Answers are taken from front to back; once none is left, a box is answered with OK.
            int answer = boxAnswers.empty() ? IDOK : boxAnswers.front();
            if (!boxAnswers.empty())
                boxAnswers.pop_front();
            return answer;
        });
    }
    void answerDialogs() {
        SetFileDialogResponder([this](const FileDialogRecord& record) {
            dialogs.push_back(record);
            // With no answer queued the optional stays empty, which the file dialog functions take
            // as a cancel.
            std::optional<std::string> answer;
            if (!dialogAnswers.empty()) {
                answer = dialogAnswers.front();
                dialogAnswers.pop_front();
            }
            return answer;
        });
    }
};

TEST_F(ResponderTest, MessageBoxShowsWhatItWasGivenAndReturnsTheAnswer) {
    answerBoxes();
    boxAnswers = {IDNO};
    EXPECT_EQ(MessageBox(nullptr, ".SCD file has changed - save first?", "Zandor!",
                         MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL),
              IDNO);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, ".SCD file has changed - save first?");
    EXPECT_EQ(boxes[0].caption, "Zandor!");
    // The type packs buttons, icon and modality into one number, so each part is masked out before
    // it is compared.
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONQUESTION);
    EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
}

TEST_F(ResponderTest, RealBoxHasTheButtonsAndIconAndReportsTheClick) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // MessageBox does not return until the box is closed, so the click has to be queued first. The
    // zero timer fires from the event loop the box runs, when the box is already the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MessageBox(nullptr, "Question", "Zandor!", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, 3);
}

TEST_F(ResponderTest, OpenDialogShowsFiltersAndFolderAndFillsTheNames) {
    TempFolder folder;
    folder.write("PIANO.SCD", "x");
    answerDialogs();
    dialogAnswers = {folder.file("PIANO.SCD")};
    // The old content is offered to the dialog as the file name, and the answer then replaces it.
    char path[81] = "stale";
    char title[81] = "";
    // Label and pattern alternate, each ended by a NUL. The written \0 after the last pattern and
    // the literal's own terminator together make the double NUL that ends the list.
    const char filters[] = "Zandor! Patches\0*.SCD\0All Files (*.*)\0*.*\0";
    OPENFILENAME request{};
    request.lpstrFilter = filters;
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    request.lpstrFileTitle = title;
    request.nMaxFileTitle = sizeof title;
    request.lpstrInitialDir = folder.path().c_str();
    request.lpstrDefExt = "SCD";
    request.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    ASSERT_TRUE(GetOpenFileName(&request));
    EXPECT_EQ(std::string(path), folder.file("PIANO.SCD"));
    EXPECT_STREQ(title, "PIANO.SCD");
    // The offset is the index of the bare name within the path: the folder's length plus one for
    // the slash.
    EXPECT_EQ(request.nFileOffset, folder.path().size() + 1);
    ASSERT_EQ(dialogs.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> expected = {{"Zandor! Patches", "*.SCD"},
                                                                       {"All Files (*.*)", "*.*"}};
    EXPECT_EQ(dialogs[0].filters, expected);
    EXPECT_EQ(dialogs[0].initialDirectory, folder.path());
    EXPECT_FALSE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].offeredFile, "stale");
}

TEST_F(ResponderTest, CancelLeavesTheBuffersAlone) {
    answerDialogs();
    char path[81] = "kept";
    OPENFILENAME request{};
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    // No answer was queued, so the responder returns an empty optional and the call reports
    // failure without touching the path.
    EXPECT_FALSE(GetOpenFileName(&request));
    EXPECT_STREQ(path, "kept");
}

TEST_F(ResponderTest, SaveAddsTheExtensionAndAsksBeforeReplacing) {
    TempFolder folder;
    folder.write("OLD.SCD", "x");
    answerDialogs();
    answerBoxes();
    // The first answer becomes OLD.SCD, which exists, so a box asks and gets No. The dialog then
    // comes back, takes the second answer and ends with NEW.SCD, which needs no question.
    dialogAnswers = {folder.file("OLD"), folder.file("NEW")};
    boxAnswers = {IDNO};
    char path[81] = "";
    OPENFILENAME request{};
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    request.lpstrDefExt = "SCD";
    request.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    ASSERT_TRUE(GetSaveFileName(&request));
    EXPECT_EQ(std::string(path), folder.file("NEW.SCD"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("OLD.SCD already exists"), std::string::npos);
    EXPECT_EQ(dialogs.size(), 2u) << "No to the question shows the dialog again";
    EXPECT_TRUE(dialogs[0].save);
}

TEST_F(ResponderTest, PathLongerThanTheBufferIsRefusedAndNothingIsOverrun) {
    TempFolder folder;
    std::string longName(90, 'n');
    answerDialogs();
    answerBoxes();
    // The name alone has 90 characters, more than the 80 that fit in the path buffer beside its
    // terminator. The empty second answer is a cancel, which ends the call if the dialog is shown
    // again after the refusal.
    dialogAnswers = {folder.path() + "/" + longName + ".SCD", std::nullopt};
    // Arrays of char need no padding between them, so the guard starts right behind the path and a
    // write past its 81 bytes would change it.
    struct Guarded {
        char path[81];
        char guard[8];
    } buffers{};
    std::memset(buffers.guard, 0x5A, sizeof buffers.guard);
    OPENFILENAME request{};
    request.lpstrFile = buffers.path;
    request.nMaxFile = sizeof buffers.path;
    EXPECT_FALSE(GetSaveFileName(&request));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("longer than 80 characters"), std::string::npos);
    for (char c : buffers.guard)
        EXPECT_EQ(c, 0x5A);
    // The braces above zeroed the buffer, so an empty path means that not even a shortened name
    // was stored.
    EXPECT_EQ(buffers.path[0], '\0');
}

} // namespace
