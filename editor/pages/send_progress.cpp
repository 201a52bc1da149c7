/*
 * Wraps another transmission so that a whole-patch send shows its progress. Entries pass straight
 * on to the target, and those sent through sendEntry raise the counter. The constructor shows the
 * first count; after that, title and meter are refreshed inside the pauses of the run. The
 * destructor puts the old title back.
 */
#include "send_progress.h"

#include "frame/base/patch_state.h"
#include "gs/packed_runs.h"
#include "platform/window.h"

#include <algorithm>
#include <array>

namespace pages {
namespace {

constexpr int kTitleSize = 256;

bool differs(const gs::ParamEntry& entry) {
    return !std::equal(entry.current.begin(), entry.current.end(), entry.defaults.begin());
}

// `lastNumber` itself is excluded. An entry that spans several numbers counts once, at its head,
// and the reset counts even when its bytes equal the defaults.
int countChanged(int firstNumber, int lastNumber, int block) {
    int count = 0;
    for (int n = firstNumber; n < lastNumber; ++n) {
        const gs::ParamEntry entry = gs::lookupParam(frame::patchState().patchStore, n, block);
        if (entry.size > 0 && entry.isHead && (n == gs::kParamGsReset || differs(entry))) {
            ++count;
        }
    }
    return count;
}

} // namespace

int wholePatchMessageCount(bool packed) {
    if (packed) {
        return 1 + static_cast<int>(gs::packedRuns(frame::patchState().patchStore).size());
    }
    // Numbers below kFirstPartParam are looked up in block 0 alone; the rest count separately for
    // every block.
    int count = countChanged(0, gs::kFirstPartParam, 0);
    for (int b = 0; b < gs::kBlockCount; ++b) {
        count += countChanged(gs::kFirstPartParam, gs::kParamCount, b);
    }
    return count;
}

SendProgress::SendProgress(gs::Transmission& target, HWND titled, int total)
    : target_(target), titled_(titled), total_(total) {
    if (titled_ != nullptr) {
        std::array<char, kTitleSize> text{};
        GetWindowText(titled_, text.data(), text.size());
        title_ = text.data();
    }
    showCount();
}

SendProgress::~SendProgress() {
    if (titled_ != nullptr) {
        SetWindowText(titled_, title_.c_str());
    }
}

void SendProgress::sendEditedEntry(const gs::EntryToSend& entry) {
    target_.sendEditedEntry(entry);
}

void SendProgress::sendEntry(const gs::EntryToSend& entry, bool portHeld, bool isReset,
                             bool force) {
    // Counted before the hand-over, so a pause taken inside the target's sendEntry already
    // includes this message.
    ++sent_;
    target_.sendEntry(entry, portHeld, isReset, force);
}

void SendProgress::runBegins(std::function<void()> inPause) {
    // The callback holds `this`, so this object must live as long as the target may call it. An
    // empty `inPause` is allowed.
    target_.runBegins([this, inPause = std::move(inPause)] {
        showCount();
        meter_.update(sent_, total_);
        if (inPause) {
            inPause();
        }
    });
}

void SendProgress::runEnds() {
    target_.runEnds();
}

void SendProgress::showCount() {
    if (titled_ == nullptr) {
        return;
    }
    const std::string text =
        title_ + " - sending patch " + std::to_string(sent_) + " of " + std::to_string(total_);
    SetWindowText(titled_, text.c_str());
}

} // namespace pages
