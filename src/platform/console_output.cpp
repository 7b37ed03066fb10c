#include "console_output.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace k39 {

#ifdef Q_OS_WIN
namespace {
UINT consoleCodePageAtStart = 0;

// The console keeps its code page after the program ends; give it back.
void restoreConsoleCodePage()
{
    if (consoleCodePageAtStart != 0)
        SetConsoleOutputCP(consoleCodePageAtStart);
}
} // namespace

void prepareConsoleOutput()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    consoleCodePageAtStart = GetConsoleOutputCP();
    if (consoleCodePageAtStart != 0 && consoleCodePageAtStart != CP_UTF8 &&
        SetConsoleOutputCP(CP_UTF8))
        std::atexit(restoreConsoleCodePage);
}
#else
void prepareConsoleOutput() {}
#endif

} // namespace k39
