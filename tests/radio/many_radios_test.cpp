/*
 * Runs a ManyRadiosWriter against simulated radios and checks what it reports, what the radios
 * hold afterwards and what lands in the record file. A test adds its radios to a Bench, starts the
 * writer and turns the event loop with waitFor until a state or the end of the run is reached. The
 * writer asks the Bench for a link per port, and the Bench stores each finished unit's result and
 * writes it to the record. Radios go in before the start, because a link takes its radio from the
 * map when it is made.
 */
#include "radio_test_support.h"

#include "radiolink/many_radios.h"
#include "radiolink/write_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace k39;
using Outcome = k39::RadioOperationResult::Outcome;

namespace {

// Fake ports for a writer, each behind a link of its own, as each cable is.
struct Bench {
    // The writer owns the link it gets; `links` keeps a bare pointer so that a test can swap the
    // radio or look at the port later, which holds only while the writer keeps the link. A port
    // without a radio in the map gets a null one, which the fake link treats as an empty line.
    Bench()
        : writer([this](const QString& port) {
              auto link = std::make_unique<FakeRadioLink>();
              link->addPort(port, radios[port]);
              links[port] = link.get();
              return link;
          })
    {
        // The file's image has another pattern than the radios are given, so memory that matches
        // it afterwards must have come from the write.
        options.image = patternedImage(3);
        options.timings = {kFastReplyMs};
        options.backupFolder = backups.path();
        // The record is written from inside the signal, so it is complete for a port as soon as
        // its unit has ended. An empty string from recordWrite means success; anything else fails
        // the test under way.
        QObject::connect(&writer, &ManyRadiosWriter::unitFinished,
                         [this](const QString& port, const RadioOperationResult& result, qint64) {
                             results[port] = result;
                             const WriteRecordPlace place{true, record.filePath("programmed.csv")};
                             EXPECT_EQ(
                                 recordWrite(place, port, result, "/shop/radio.tw", options.image),
                                 QString());
                         });
        QObject::connect(&writer, &ManyRadiosWriter::finished, [this] { ++finishedCount; });
    }

    std::shared_ptr<sim::SimulatedRadio> addRadio(const QString& port, const RadioImage& image,
                                                  sim::Faults faults = {})
    {
        auto radio = std::make_shared<sim::SimulatedRadio>(image, std::move(faults));
        radios[port] = radio;
        return radio;
    }

    // Rows of the record without its header, or an empty list when the file cannot be opened. Rows
    // end in CR LF, and the empty piece after the last one is skipped.
    QStringList recordLines() const
    {
        QFile file(record.filePath("programmed.csv"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        lines.removeFirst(); // the header
        return lines;
    }

    QTemporaryDir backups;
    QTemporaryDir record;
    std::map<QString, std::shared_ptr<sim::SimulatedRadio>> radios;
    std::map<QString, FakeRadioLink*> links;
    ManyRadiosOptions options;
    ManyRadiosWriter writer;
    std::map<QString, RadioOperationResult> results;
    int finishedCount = 0;
};

// A refused block: every answer from the write's packet `packet` (from 1) on is a refusal.
// Answers before the write: the whole memory read twice (the wake-up, the handshake and its
// acknowledge, then a reply and an acknowledge per reading but the last).
sim::Faults refuseWriteFromPacket(int packet)
{
    // This is 3 + 236 - 1 = 238. For packet 9 the refusals therefore run from answer 238 + 4 + 9 =
    // 251 to answer 437, far enough that sending the packet again meets a refusal too.
    const int readAnswers = 3 + 2 * 2 * 59 - 1;
    sim::Faults faults;
    for (int answer = readAnswers + 4 + packet; answer < readAnswers + 200; ++answer)
        faults.notAcknowledge.insert(answer);
    return faults;
}

} // namespace

// Three endings in one run: no answer at all, a refusal in the middle of the write, and a full
// write. A failing port must not stop or colour the others, and `finished` comes once for the
// whole run, not once per port.
TEST(ManyRadios, ThreePortsAtOnceEachEndsAsItsRadioBehavesAndIsRecorded)
{
    Bench bench;
    RadioImage goodOwn = patternedImage(9);
    sim::Faults silent;
    silent.silent = true;
    bench.addRadio("SILENT", patternedImage(9), silent);
    auto refusing = bench.addRadio("REFUSING", patternedImage(9), refuseWriteFromPacket(9));
    auto good = bench.addRadio("GOOD", goodOwn);

    bench.writer.start({"SILENT", "REFUSING", "GOOD"}, bench.options);
    ASSERT_TRUE(waitFor([&] { return bench.finishedCount == 1; }));

    EXPECT_EQ(bench.writer.state("GOOD"), UnitState::Verified);
    EXPECT_EQ(bench.writer.statusText("GOOD"), "verified");
    EXPECT_EQ(bench.results["GOOD"].outcome, Outcome::Verified);
    EXPECT_TRUE(bench.results["GOOD"].keptTuning);
    EXPECT_TRUE(QFile::exists(bench.results["GOOD"].backupPath));
    EXPECT_EQ(good->writesCompleted(), 1);

    EXPECT_EQ(bench.writer.state("SILENT"), UnitState::Failed);
    EXPECT_TRUE(bench.writer.statusText("SILENT").startsWith(
        "failed: No answer from the radio on SILENT to the wake-up. The radio's memory is "
        "read before the write, so nothing was written. "))
        << bench.writer.statusText("SILENT").toStdString();
    EXPECT_FALSE(bench.results["SILENT"].radioChanged);

    EXPECT_EQ(bench.writer.state("REFUSING"), UnitState::Failed);
    EXPECT_TRUE(bench.writer.statusText("REFUSING")
                    .startsWith("failed: Wrong answer from the radio on REFUSING to the write "
                                "packet for 0x"))
        << bench.writer.statusText("REFUSING").toStdString();
    // True although no write was completed: packets before the refused one had already reached the
    // radio's memory.
    EXPECT_TRUE(bench.results["REFUSING"].radioChanged);
    EXPECT_EQ(refusing->writesCompleted(), 0);

    const QStringList lines = bench.recordLines();
    ASSERT_EQ(lines.size(), 3);
    // The same hash is expected in all three rows, since it is taken from the file's image and not
    // from what a radio ended up holding, which differs where its own tuning was kept.
    const QString hash = shortImageHash(
        QByteArray(reinterpret_cast<const char*>(bench.options.image.data()), RadioImage::kSize));
    for (const QString& line : lines) {
        EXPECT_TRUE(
            line.contains("," + QDir::toNativeSeparators("/shop/radio.tw") + "," + hash + ","))
            << line.toStdString();
    }
    EXPECT_EQ(lines.filter(",GOOD,").size(), 1);
    EXPECT_TRUE(lines.filter(",GOOD,").value(0).contains(",yes,verified,"));
    // The failure text has a comma in it, so the field is expected in quotes.
    EXPECT_TRUE(lines.filter(",SILENT,").value(0).contains(",no,\"failed: No answer"));
    const QString refusingLine = lines.filter(",REFUSING,").value(0);
    EXPECT_TRUE(refusingLine.contains(",yes,") && refusingLine.contains("failed: Wrong answer"))
        << refusingLine.toStdString();
}

TEST(ManyRadios, KeptTuningComesFromTheRadioAndTheBandLimitsFromTheFile)
{
    Bench bench;
    // The first flag keeps the radio's tuning and the second saves a backup, so here the backup
    // path must stay empty.
    bench.options.beforeWrite = {true, false};
    const RadioImage own = patternedImage(9);
    auto radio = bench.addRadio("A", own);

    bench.writer.start({"A"}, bench.options);
    ASSERT_TRUE(waitFor([&] { return bench.finishedCount == 1; }));

    ASSERT_EQ(bench.results["A"].outcome, Outcome::Verified);
    EXPECT_TRUE(bench.results["A"].backupPath.isEmpty());
    // These 32 bytes are the radio's own and must survive the write. The four bytes just before
    // them, and the byte just after at 0x03A4, come from the file, which pins both ends of the
    // range.
    for (int address = 0x0384; address <= 0x03A3; ++address)
        EXPECT_EQ(radio->image().at(address), own.at(address)) << address;
    for (int address = 0x0380; address <= 0x0383; ++address)
        EXPECT_EQ(radio->image().at(address), bench.options.image.at(address)) << address;
    EXPECT_EQ(radio->image().at(0x0010), bench.options.image.at(0x0010));
    EXPECT_EQ(radio->image().at(0x03A4), bench.options.image.at(0x03A4));
    // Guards the loops above: if both images had the same byte here, they would prove nothing
    // about where it came from.
    EXPECT_NE(own.at(0x0384), bench.options.image.at(0x0384));
}

TEST(ManyRadios, WithoutKeepingTheTuningTheFileIsWrittenAsItIs)
{
    Bench bench;
    bench.options.beforeWrite = {false, false};
    auto radio = bench.addRadio("A", patternedImage(9));

    bench.writer.start({"A"}, bench.options);
    ASSERT_TRUE(waitFor([&] { return bench.finishedCount == 1; }));

    EXPECT_EQ(bench.results["A"].outcome, Outcome::Verified);
    EXPECT_FALSE(bench.results["A"].keptTuning);
    // The 4 bytes of limits and the 32 of tuning are one range here, all from the file.
    for (int address = 0x0380; address <= 0x03A3; ++address)
        EXPECT_EQ(radio->image().at(address), bench.options.image.at(address)) << address;
}

// Follows a port through two radios: waiting, written, waiting for removal, waiting again, written
// again. Silence on the line is what tells the writer that a radio has gone, so the same radio is
// not written twice.
TEST(ManyRadios, ContinuousRunTakesTheNextRadioOnceTheLastIsGone)
{
    Bench bench;
    bench.options.continuous = true;
    bench.addRadio("A", patternedImage(9));
    int started = 0;
    QObject::connect(&bench.writer, &ManyRadiosWriter::unitStarted, [&] { ++started; });

    bench.writer.start({"A"}, bench.options);
    EXPECT_EQ(bench.writer.statusText("A"), "waiting for a radio");
    ASSERT_TRUE(waitFor([&] { return bench.writer.state("A") == UnitState::WaitingForRemoval; }));
    EXPECT_EQ(bench.writer.statusText("A"), "verified; connect the next radio");
    // The written radio still answers: it is not taken again.
    waitFor([] { return false; }, 2500);
    // The condition of the wait above can never hold, so it simply runs the event loop for its
    // 2500 ms, time in which a second start would show.
    EXPECT_EQ(started, 1);

    // The fake device looks its radio up by name at each write, so the swap works even on an open
    // port. The line must be seen empty before the next radio goes in, hence the wait between the
    // two calls.
    bench.links["A"]->setRadio("A", nullptr);
    ASSERT_TRUE(waitFor([&] { return bench.writer.state("A") == UnitState::WaitingForRadio; }));
    auto next = std::make_shared<sim::SimulatedRadio>(patternedImage(7));
    bench.links["A"]->setRadio("A", next);
    ASSERT_TRUE(waitFor([&] { return next->writesCompleted() == 1; }));
    ASSERT_TRUE(waitFor([&] { return bench.writer.state("A") == UnitState::WaitingForRemoval; }));
    EXPECT_EQ(started, 2);

    // No write is under way at this point, so the run ends within the call and needs no further
    // turn of the event loop.
    bench.writer.finishUnderWay();
    EXPECT_EQ(bench.finishedCount, 1);
    EXPECT_FALSE(bench.writer.isRunning());
}

TEST(ManyRadios, StopDuringAWriteNamesThePortLeftHalfWritten)
{
    Bench bench;
    // With neither tuning to keep nor a backup to save, 20 percent falls inside the write itself,
    // which the half-written message depends on.
    bench.options.beforeWrite = {false, false};
    bench.addRadio("A", patternedImage(9));
    bench.writer.start({"A"}, bench.options);
    ASSERT_TRUE(waitFor([&] { return bench.writer.percent("A") >= 20; }));

    // Returns a message for the port left half written. The state, the `finished` signal and the
    // record row are all in place when it returns; no event loop runs after it.
    const QStringList messages = bench.writer.stop();

    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "The write to the radio on A was stopped halfway. The radio now holds "
                           "a mix of old and new data: write it again.");
    EXPECT_EQ(bench.writer.state("A"), UnitState::Failed);
    EXPECT_EQ(bench.writer.statusText("A"), "failed: stopped halfway");
    EXPECT_EQ(bench.finishedCount, 1);
    const QStringList lines = bench.recordLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("failed: The write to the radio on A was stopped halfway."))
        << lines[0].toStdString();
    // The link outlives the stop, but its port must be closed.
    EXPECT_EQ(bench.links["A"]->device(), nullptr);
}
