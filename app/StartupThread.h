#pragma once
// Start-up work handed to a thread of its own, so that it runs while the
// main thread does something else. Every such piece of work is one that Qt
// would otherwise do later on the main thread, so if no thread can be had
// it is simply left to Qt.
#include <functional>
#include <thread>

namespace app {

class StartupThread {
public:
    // No work: finish() returns at once.
    StartupThread() = default;
    explicit StartupThread(const std::function<void()>& work);
    ~StartupThread();
    StartupThread(const StartupThread&) = delete;
    StartupThread& operator=(const StartupThread&) = delete;

    // Waits for the work to end.
    void finish();

private:
    std::thread thread_;
};

} // namespace app
