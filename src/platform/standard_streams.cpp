/*
 * Fills closed standard descriptors with the null device and later reports whether standard output
 * lost anything.
 */
#include "standard_streams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace k39 {

void guardStandardStreams()
{
#ifdef Q_OS_UNIX
    // Going upward keeps all lower descriptors in use, so open() lands on fd.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor: this one.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != fd && opened >= 0)
            ::close(opened);
    }
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::optional<QString> standardOutputFailure()
{
    // ferror() may report an earlier failure without setting errno, so a stale value must not be
    // described.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return std::nullopt;
    const int error = errno;
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                      : QStringLiteral("write error");
}

} // namespace k39
