/*
 * Replaces the default ending on an interrupt with a counter that a handler raises and
 * interruptRequests() reads without resetting.
 */
#include "interrupt_requests.h"

#include <QtGlobal>

#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

namespace k39 {

namespace {

// Written from a signal handler (or the console's own thread on Windows).
std::atomic<int> requests{0};
// A handler that needed a lock could deadlock with the code it interrupted.
static_assert(std::atomic<int>::is_always_lock_free);

#ifdef Q_OS_WIN
BOOL WINAPI onConsoleControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    requests.fetch_add(1);
    return TRUE;
}
#else
void onInterrupt(int)
{
    requests.fetch_add(1);
}
#endif

} // namespace

void countInterruptRequests()
{
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
#else
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // Lets interrupted system calls that can be restarted carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
#endif
}

int interruptRequests()
{
    return requests.load();
}

} // namespace k39
