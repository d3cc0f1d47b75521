#pragma once
// Rings a bell sound off the user-interface thread, one ring after another
// with a short silence between, so that two beeps in a row are heard as
// two rather than cut or merged. A ring returns at once. The sound is
// opened on the first ring, on the bell's own thread, so neither starting
// the program nor a beep waits for a sound server; when it cannot be
// opened, rings stay silent.
#include "toolkit/sound/TBellSound.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace toolkit {

class TSoundThemeBell {
public:
    // Gives the sound, or none where there is nothing to play it on.
    using Opener = std::function<std::unique_ptr<TBellSound>()>;

    // The silence between two rings.
    static constexpr std::chrono::milliseconds kGap{100};

    explicit TSoundThemeBell(Opener open);
    ~TSoundThemeBell();
    TSoundThemeBell(const TSoundThemeBell&) = delete;
    TSoundThemeBell& operator=(const TSoundThemeBell&) = delete;

    void ring();

    // The desktop's alert sound from the freedesktop sound theme.
    static TSoundThemeBell& desktop(const std::string& applicationName);

private:
    void run();

    Opener open_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int pending_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace toolkit
