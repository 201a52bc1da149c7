// A test program whose main window takes what MIDILib.DLL posts, one message at a time.
#pragma once

#include "library_host.h"
#include "program_fixture.h"

#include <chrono>
#include <cstddef>
#include <optional>

namespace midilib::test {

class PostingFixture : public ProgramFixture {
protected:
    // The next message posted to the main window, with the queue running meanwhile.
    std::optional<PostedMessage> waitForPost(std::chrono::milliseconds timeout) {
        auto& messages = mainWindow.messages();
        if (!pumpUntil([&] { return messages.size() > taken_; },
                       static_cast<int>(timeout.count()))) {
            return std::nullopt;
        }
        return messages[taken_++];
    }

    RecordingWindow mainWindow;

private:
    std::size_t taken_ = 0;
};

} // namespace midilib::test
