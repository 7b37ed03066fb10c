// Runs the fuzz harness over files and directories of saved inputs, without libFuzzer.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

// The harness is linked in, not included, so the linkage and signature here have to match its
// definition.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Returns 1 for a file that cannot be opened, and main() sums these up. A broken invariant aborts
// inside the harness, so it ends the whole run before later inputs are replayed.
int replayFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                           static_cast<size_t>(bytes.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int failures = 0;
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        QStringList paths{arg};
        if (QFileInfo(arg).isDir()) {
            paths.clear();
            // Subdirectories are not entered; hidden files are replayed too.
            for (const QString& name : QDir(arg).entryList(QDir::Files | QDir::Hidden))
                paths << QDir(arg).filePath(name);
        }
        for (const QString& path : paths) {
            failures += replayFile(path);
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // A run that replayed nothing fails, so an empty directory cannot pass for success.
    return failures == 0 && replayed > 0 ? 0 : 1;
}
