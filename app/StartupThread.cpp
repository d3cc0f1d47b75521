#include "app/StartupThread.h"

#include <system_error>

namespace app {

StartupThread::StartupThread(const std::function<void()>& work)
{
    try {
        thread_ = std::thread(work);
    } catch (const std::system_error&) {
        // No thread: Qt does the work itself when it needs it done.
    }
}

StartupThread::~StartupThread()
{
    finish();
}

void StartupThread::finish()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace app
