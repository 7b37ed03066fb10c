#pragma once

namespace k39 {

// Lets a program that draws without windows (the command line's PDF sheet) start Qt's
// graphics where no display may exist: on Unix systems it draws off-screen, as a session
// over ssh or a script has no display; Windows always has its own graphics. Call before
// the QGuiApplication is created.
void useHeadlessGraphics();

} // namespace k39
