#pragma once

#include <QByteArray>
#include <QString>

// The radio's end of a pseudo-terminal. The program k39 opens the other end (the
// device path) as its serial port. The radio keeps that end open itself too, so that a
// program may open and close it as often as it likes, and so that its line settings can
// be looked at from here.
namespace k39::sim {

class PtyLine
{
public:
    PtyLine();
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    // Empty on success, else what failed.
    QString open();
    QString devicePath() const { return devicePath_; }
    int fd() const { return master_; }
    // The line settings the program on the other end has set, in words.
    QString lineSettings() const;
    // Hangs up: the other end's reads fail from now on.
    void hangUp();

private:
    int master_ = -1;
    int slave_ = -1;
    QString devicePath_;
};

} // namespace k39::sim
