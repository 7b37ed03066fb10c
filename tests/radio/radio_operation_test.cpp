/*
 * Drives RadioOperation through reads, writes and checked writes over fake ports, with a simulated
 * radio that loses, corrupts or refuses chosen answers. A test sets up ports, faults and retry
 * answers first, then starts the operation and turns the event loop until the `finished` signal
 * fills in the result. It then compares the outcome and message with the stalls, stages and opened
 * ports noted on the way, and with the radio's own memory. Faults are picked by counting answers
 * or write packets from 1, so the numbers depend on the order of the exchange: three answers for
 * the wake-up and handshake, then the blocks.
 */
#include "case_names.h"
#include "radio_test_support.h"

#include "datafiles/data_file.h"
#include "radiolink/port_names.h"
#include "radiolink/radio_operation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

using namespace k39;
using Outcome = k39::RadioOperationResult::Outcome;

namespace {

// One operation over fake ports, its retry policy answering from a list (then "no"),
// run until it finishes.
struct OperationRun {
    // The operation works on `link`, so `link` is declared ahead of it, to be built first and
    // destroyed last. The handlers keep a pointer to this object, so a run must stay at one
    // address.
    OperationRun() : operation(link)
    {
        operation.setTimings({kFastReplyMs});
        operation.setBackupFolder(backups.path());
        // Each question is noted before it is answered, so `stalls` counts the questions asked: a
        // run that gives up after two retries has three. Once the list is used up the answer is
        // no, which keeps a silent radio from being retried without end.
        operation.setRetryPolicy([this](const RadioStall& stall) {
            stalls.push_back(stall);
            if (retryAnswers.empty())
                return false;
            const bool retry = retryAnswers.front();
            retryAnswers.pop_front();
            return retry;
        });
        QObject::connect(&operation, &RadioOperation::finished,
                         [this](const RadioOperationResult& ended) { result = ended; });
        QObject::connect(&operation, &RadioOperation::stageStarted,
                         [this](RadioStage stage) { stages.push_back(stage); });
    }

    // False when the time runs out first. `result` is then still empty, so callers assert on this
    // before they read it.
    bool runToEnd()
    {
        return waitFor([this] { return result.has_value(); });
    }

    QTemporaryDir backups;
    FakeRadioLink link;
    RadioOperation operation;
    std::deque<bool> retryAnswers;
    std::vector<RadioStall> stalls;
    std::vector<RadioStage> stages;
    // Empty until the operation reports its end; a cancelled operation leaves it empty.
    std::optional<RadioOperationResult> result;
};

// Answers of a write: 1 to 3 the wake-up and handshake, 3 + k the acknowledge of packet k
// (from 1). A read-back after a write continues the radio's count at 61.
constexpr int kWriteAnswers = 60;

// Loses `count` answers in a row from number `first`. A request is sent once and resent seven
// times before the retry question, so 8 from answer 1 silences the first attempt and the retry is
// answered. A count of 100 outlasts even two retries, which use 3 * 8 = 24.
sim::Faults dropAnswers(int first, int count)
{
    sim::Faults faults;
    for (int k = 0; k < count; ++k)
        faults.drop.insert(first + k);
    return faults;
}

struct OperationCase {
    const char* name;
    // WriteChecked is a write followed by a read-back and comparison; Write ends with the last
    // packet.
    enum class Kind { Read, Write, WriteChecked } kind;
    sim::Faults faults;
    std::deque<bool> retryAnswers;
    Outcome outcome;
    const char* message;
    // Number of retry questions, which is one more than the retries granted when the operation
    // gives up.
    int stalls;
    // Whether the result has a separate note on mixed data. The case whose row stays wrong has
    // that sentence in its message and still expects no note here.
    bool mixedData;
    // One entry per opening, in order: the read-back opens the port again, while a retry on the
    // same port goes on without reopening it.
    QStringList opened;
};

class RadioOperationTable : public testing::TestWithParam<OperationCase>
{};

TEST_P(RadioOperationTable, EndsAsTheRadioBehaves)
{
    const OperationCase& c = GetParam();
    OperationRun run;
    run.retryAnswers = c.retryAnswers;
    // The two patterns differ, so data left from before can be told from data written.
    const RadioImage sent = patternedImage(3);
    const RadioImage onRadio = patternedImage(9);
    auto radio = run.link.addRadio("A", onRadio, c.faults);
    if (c.kind == OperationCase::Kind::Read)
        run.operation.startRead("A", factoryImage());
    else
        run.operation.startWrite("A", sent,
                                 c.kind == OperationCase::Kind::WriteChecked
                                     ? RadioOperation::Check::ReadBack
                                     : RadioOperation::Check::None);
    ASSERT_TRUE(run.runToEnd()) << c.name;

    const RadioOperationResult& result = *run.result;
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    EXPECT_EQ(result.message().toStdString(), c.message) << c.name;
    EXPECT_EQ(int(run.stalls.size()), c.stalls) << c.name;
    EXPECT_EQ(!result.mixedDataNote().isEmpty(), c.mixedData) << c.name;
    EXPECT_EQ(run.link.opened, c.opened) << c.name;
    EXPECT_EQ(result.portName, QStringLiteral("A")) << c.name;
    // However the run ended, the port must be free again for the next operation or another
    // program.
    EXPECT_EQ(run.link.device(), nullptr) << c.name << ": the port is left open";
    // The radio's own counts confirm a reported success. An unchecked write must show one write
    // and no read, a checked one a write and a read, and a plain read no write.
    if (c.outcome == Outcome::Verified || c.outcome == Outcome::Completed) {
        const bool wrote = c.kind != OperationCase::Kind::Read;
        EXPECT_EQ(radio->writesCompleted(), wrote ? 1 : 0) << c.name;
        EXPECT_EQ(radio->readsCompleted(), c.kind == OperationCase::Kind::Write ? 0 : 1) << c.name;
    }
}

const char* const kMixedData = "The radio now holds a mix of old and new data: write it again.";

// A lost answer still uses up its number. The write that stops half-way loses answers 13 to 20,
// which are packet 10's acknowledge and those for its seven resends. Packet 10 carries the row at
// (10 - 1) * 16 = 0x0090, the address the message names, and the eight losses together make one
// stall.
INSTANTIATE_TEST_SUITE_P(
    FakeRadio, RadioOperationTable,
    testing::Values(
        OperationCase{
            "read", OperationCase::Kind::Read, {}, {}, Outcome::Completed, "", 0, false, {"A"}},
        OperationCase{"write without the check",
                      OperationCase::Kind::Write,
                      {},
                      {},
                      Outcome::Completed,
                      "",
                      0,
                      false,
                      {"A"}},
        OperationCase{"write read back",
                      OperationCase::Kind::WriteChecked,
                      {},
                      {},
                      Outcome::Verified,
                      "",
                      0,
                      false,
                      {"A", "A"}},
        OperationCase{
            "write read back, one row wrong however often written",
            OperationCase::Kind::WriteChecked,
            [] {
                // Packets are counted across all writes to this radio, not per write, so the
                // numbers after the first write belong to the rows sent again.
                sim::Faults f;
                f.corruptWrite = {3}; // row 0x0020: channel 2
                // The write has 57 packets; every later one writes that row again.
                for (int packet = 58; packet <= 120; ++packet)
                    f.corruptWrite.insert(packet);
                return f;
            }(),
            {},
            Outcome::Differs,
            "The radio on A holds other values than were written, also when read again "
            "after writing them again: channel 2 receive frequency differs. "
            "The radio now holds a mix of old and new data: write it again.",
            0,
            false,
            {"A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A"}},
        OperationCase{"write out of step, without the check",
                      OperationCase::Kind::Write,
                      [] {
                          // Packet 7's acknowledge is answer 10 and packet 8's is answer 11. The
                          // spare acknowledge can be taken for packet 8's while the refusal is
                          // still to come, so the operation cannot vouch for the block. It must
                          // report that doubt instead of success or a plain failure.
                          sim::Faults f;
                          f.duplicate = {3 + 7}; // packet 7 acknowledged twice, late
                          f.notAcknowledge = {3 + 8};
                          return f;
                      }(),
                      {},
                      Outcome::OutOfStep,
                      "The radio's answers on A were out of step during the write, so a block "
                      "may not have been written: read the radio back to check it, or write it "
                      "again.",
                      0,
                      false,
                      {"A"}},
        OperationCase{"silent radio, no retry",
                      OperationCase::Kind::Read,
                      dropAnswers(1, 100),
                      {false},
                      Outcome::GaveUp,
                      "No answer from the radio on A to the wake-up.",
                      1,
                      false,
                      {"A"}},
        OperationCase{"silent radio, two retries then stop",
                      OperationCase::Kind::Read,
                      dropAnswers(1, 100),
                      {true, true, false},
                      Outcome::GaveUp,
                      "No answer from the radio on A to the wake-up.",
                      3,
                      false,
                      {"A"}},
        OperationCase{"radio answers after one retry",
                      OperationCase::Kind::Read,
                      dropAnswers(1, 8),
                      {true},
                      Outcome::Completed,
                      "",
                      1,
                      false,
                      {"A"}},
        OperationCase{"write stops half-way",
                      OperationCase::Kind::Write,
                      dropAnswers(3 + 10, 8),
                      {false},
                      Outcome::GaveUp,
                      "No answer from the radio on A to the write packet for 0x0090. "
                      "The radio now holds a mix of old and new data: write it again.",
                      1,
                      true,
                      {"A"}},
        OperationCase{"write hung up half-way",
                      OperationCase::Kind::Write,
                      [] {
                          // Answer 23 belongs to packet 20, so 19 packets are already in the radio
                          // and the data is mixed. A lost link ends the run at once, without the
                          // retry question that silence would bring.
                          sim::Faults f;
                          f.hangUpAt = 3 + 20;
                          return f;
                      }(),
                      {},
                      Outcome::Failed,
                      "The link to the radio on A was lost: the device hung up. "
                      "The radio now holds a mix of old and new data: write it again.",
                      0,
                      true,
                      {"A"}},
        OperationCase{"read-back hung up",
                      OperationCase::Kind::WriteChecked,
                      [] {
                          // The read-back's wake-up and handshake are answers 61 to 63 and its
                          // first block comes at 64. With a reply and an acknowledge per block,
                          // answer 74 is the reply with the sixth block. The write was complete by
                          // then, so the result is a failed check and not mixed data.
                          sim::Faults f;
                          f.hangUpAt = kWriteAnswers + 4 + 2 * 5;
                          return f;
                      }(),
                      {},
                      Outcome::ReadBackFailed,
                      "The link to the radio on A was lost: the device hung up. "
                      "The radio was written but could not be read back to check it.",
                      0,
                      false,
                      {"A", "A"}},
        OperationCase{"read-back silent, no retry",
                      OperationCase::Kind::WriteChecked,
                      dropAnswers(kWriteAnswers + 1, 100),
                      {false},
                      Outcome::ReadBackFailed,
                      "No answer from the radio on A to the wake-up. "
                      "The radio was written but could not be read back to check it.",
                      1,
                      false,
                      {"A", "A"}}),
    NamedCase());

// The radio's 59 rows are laid over the start image, and the rest of that image stays as it was.
// The backup must hold this finished image, not just the bytes received.
TEST(RadioOperation, ReadKeepsTheBlocksOverTheStartImageAndBacksItUp)
{
    OperationRun run;
    const RadioImage onRadio = patternedImage(9);
    run.link.addRadio("A", onRadio);
    const RadioImage start = patternedImage(1);
    // The hook changes a byte far beyond the rows read, so finding it in the result and in the
    // backup shows that it ran before either was settled.
    run.operation.setReadAdoption([](RadioImage& image) { image.set(0x1000, 0x42); });
    run.operation.startRead("A", start);
    ASSERT_TRUE(run.runToEnd());
    const RadioImage& read = run.result->image;
    // 59 rows of 16 bytes end at 0x03B0, so this covers the part that comes from the radio and the
    // check below takes the first byte after it.
    for (int address = 0; address < 0x03B0; ++address)
        ASSERT_EQ(read.at(address), onRadio.at(address)) << address;
    EXPECT_EQ(read.at(0x03B0), start.at(0x03B0)); // past the 59 rows read
    EXPECT_EQ(read.at(0x1000), 0x42); // adopted before it was kept

    ASSERT_TRUE(run.result->backupError.isEmpty()) << run.result->backupError.toStdString();
    QFile backup(run.result->backupPath);
    EXPECT_TRUE(run.result->backupPath.startsWith(run.backups.path() + "/read-"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_TRUE(decodeDataFile(backup.readAll()) == read);
    EXPECT_EQ(run.stages, (std::vector<RadioStage>{RadioStage::Reading}));
}

// A backup is an extra: when it fails, the read keeps its Completed outcome and the reason goes
// into a field of its own. The relative folder is a failure that needs no special file rights.
TEST(RadioOperation, BackupThatCannotBeSavedIsReportedAndTheReadStillSucceeds)
{
    OperationRun run;
    run.link.addRadio("A", patternedImage(9));
    run.operation.setBackupFolder(QStringLiteral("relative/folder"));
    run.operation.startRead("A", factoryImage());
    ASSERT_TRUE(run.runToEnd());
    EXPECT_EQ(run.result->outcome, Outcome::Completed);
    EXPECT_TRUE(run.result->backupPath.isEmpty());
    EXPECT_EQ(run.result->backupError,
              "There is no data folder to keep it in (HOME is not set to an absolute path).");
}

// Success is reported only after the second stage. The result carries the image that was sent, and
// the port that answered is remembered once the run is over.
TEST(RadioOperation, WriteThenReadBackRunsTwoStagesOnTheSamePort)
{
    OperationRun run;
    auto radio = run.link.addRadio("A", factoryImage());
    const RadioImage sent = patternedImage(3);
    run.operation.startWrite("A", sent, RadioOperation::Check::ReadBack);
    ASSERT_TRUE(run.runToEnd());
    EXPECT_EQ(run.result->outcome, Outcome::Verified);
    EXPECT_EQ(run.stages, (std::vector<RadioStage>{RadioStage::Writing, RadioStage::ReadingBack}));
    EXPECT_TRUE(run.result->image == sent);
    EXPECT_EQ(radio->image().at(0x0020), sent.at(0x0020));
    EXPECT_TRUE(run.result->backupPath.isEmpty()); // only reads are backed up
    EXPECT_EQ(run.operation.answeringPort(), "A");
}

TEST(RadioOperation, ReadBackThatDiffersWritesTheWrongRowsAgain)
{
    OperationRun run;
    sim::Faults faults;
    // Rows go out in rising order, so packet 3 carries row (3 - 1) * 16 = 0x0020 and packet 10
    // carries 0x0090. The rows sent again have packet numbers after the first write's 57, so they
    // arrive intact and the next comparison passes.
    faults.corruptWrite = {3, 4, 10}; // rows 0x0020, 0x0030 and 0x0090, once each
    auto radio = run.link.addRadio("A", factoryImage(), faults);
    const RadioImage sent = patternedImage(3);
    run.operation.startWrite("A", sent, RadioOperation::Check::ReadBack);
    ASSERT_TRUE(run.runToEnd());
    EXPECT_EQ(run.result->outcome, Outcome::Verified);
    EXPECT_EQ(run.result->rowsWrittenAgain, 3);
    EXPECT_EQ(run.result->mendedText(), "3 rows were written again.");
    // Looks into the radio's memory, since the result alone would not show that the repeated rows
    // arrived there.
    for (const int row : {0x0020, 0x0030, 0x0090})
        for (int address = row; address < row + 16; ++address)
            ASSERT_EQ(radio->image().at(address), sent.at(address)) << address;
}

// Shows the price of reading once: a block corrupted on the line gives a Completed result with
// wrong data, while reading twice notices the difference and ends with the right bytes.
TEST(RadioOperation, ReadOnceOrTwice)
{
    for (const auto check : {RadioOperation::ReadCheck::Once, RadioOperation::ReadCheck::Twice}) {
        OperationRun run;
        const RadioImage onRadio = patternedImage(9);
        sim::Faults faults;
        // Answers 1 to 3 are the wake-up and handshake, so number 4 is the first reply with data,
        // addresses 0x0000 to 0x000F.
        faults.flipped = {4}; // the first block's reply, corrupted on the line
        run.link.addRadio("A", onRadio, faults);
        run.operation.startRead("A", factoryImage(), check);
        ASSERT_TRUE(run.runToEnd());
        EXPECT_EQ(run.result->outcome, Outcome::Completed);
        const bool twice = check == RadioOperation::ReadCheck::Twice;
        EXPECT_EQ(run.result->readTwice, twice);
        bool same = true;
        // Compares just the 16 bytes of the corrupted block; the expected result flips with the
        // kind of check.
        for (int address = 0; address < 16; ++address)
            same = same && run.result->image.at(address) == onRadio.at(address);
        EXPECT_EQ(same, twice) << "only a checked read catches the corrupted block";
    }
}

TEST(RadioOperation, StallReportNamesTheStageAndThePortsTried)
{
    OperationRun run;
    // No radio is given, so the port opens and takes bytes but nothing answers.
    run.link.addPort("A");
    // One yes and then the end of the list: the first stall is retried and the second ends the
    // run, which makes two stalls.
    run.retryAnswers = {true};
    run.operation.startWrite("A", patternedImage(3), RadioOperation::Check::ReadBack);
    ASSERT_TRUE(run.runToEnd());
    ASSERT_EQ(run.stalls.size(), 2u);
    EXPECT_EQ(run.stalls[0].stage, RadioStage::Writing);
    EXPECT_TRUE(run.stalls[0].atWakeUp);
    EXPECT_EQ(run.stalls[0].triedPorts, QStringList{"A"});
    // Counts the retries granted before this question, so the first one reports 0.
    EXPECT_EQ(run.stalls[0].retriesGranted, 0);
    EXPECT_EQ(run.stalls[1].retriesGranted, 1);
    EXPECT_EQ(run.operation.answeringPort(), QString());
    // The wake-up and its seven resends, twice; no other port is tried when the scan is off.
    EXPECT_EQ(run.link.wire["A"].count("XC-PROG"), 16);
}

TEST(RadioOperation, CancelInTheRetryQuestionEndsWithoutAResult)
{
    OperationRun run;
    run.link.addPort("A");
    // Replaces the policy of OperationRun, so nothing is noted in `stalls`. The cancel comes from
    // inside the operation's own callback and must win over the yes that is returned after it.
    run.operation.setRetryPolicy([&](const RadioStall&) {
        run.operation.cancel();
        return true;
    });
    run.operation.startRead("A", factoryImage());
    // No `finished` signal is expected, so the wait is on isRunning and not on runToEnd, which
    // would use up its whole time.
    waitFor([&] { return !run.operation.isRunning(); }, 3000);
    // Gives a signal that was still queued the chance to arrive, so that the missing result below
    // means something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(run.operation.isRunning());
    EXPECT_FALSE(run.result.has_value());
    EXPECT_EQ(run.link.device(), nullptr);
}

// Port names the scan counts as programming cables on this system.
QString cable(int n)
{
    // COM ports are counted from 1 and ttyUSB devices from 0, so cable(0) is COM1 or /dev/ttyUSB0.
    return portsAreComNumbers() ? QStringLiteral("COM%1").arg(n + 1)
                                : QStringLiteral("/dev/ttyUSB%1").arg(n);
}

// The scan goes through the ports in the order listed and stops at the first answer. The cable
// after the answering one is there to show that it is left alone.
TEST(RadioOperationScan, SilentPortMakesTheScanTryEachCableOnceAndKeepTheOneThatAnswers)
{
    OperationRun run;
    run.operation.setPortScan(RadioOperation::PortScan::CablePorts);
    run.link.addPort(cable(0));
    run.link.addLockedPort(cable(1)); // passed over without a word
    run.link.addPort(cable(2));
    run.link.addRadio(cable(3), patternedImage(9));
    run.link.addPort(cable(4));
    run.operation.startRead(cable(0), factoryImage());
    ASSERT_TRUE(run.runToEnd());
    EXPECT_EQ(run.result->outcome, Outcome::Completed);
    // The scan comes before the retry question, so a port found by it spares the user the
    // question.
    EXPECT_TRUE(run.stalls.empty());
    // The fake link notes a port after the checks that can refuse it, so the locked one does not
    // appear here even though the scan may have tried it.
    EXPECT_EQ(run.link.opened, (QStringList{cable(0), cable(2), cable(3)}));
    // The link adds sent bytes to `wire` when it closes a port, so these counts are complete
    // because the run has ended. The start's port gets the full set of resends, a scanned one a
    // single wake-up.
    EXPECT_EQ(run.link.wire[cable(0)].count("XC-PROG"), 8); // the first send and 7 resends
    EXPECT_EQ(run.link.wire[cable(2)].count("XC-PROG"), 1);
    EXPECT_EQ(run.operation.answeringPort(), cable(3));
    // The result names the port that answered, not the one the read was started on.
    EXPECT_EQ(run.result->portName, cable(3));
}

TEST(RadioOperationScan, NothingAnswersSoTheQuestionNamesThePortsAndRetryIsOnTheFirst)
{
    OperationRun run;
    run.operation.setPortScan(RadioOperation::PortScan::CablePorts);
    run.link.addPort(cable(0));
    run.link.addPort(cable(1));
    // The retry goes back to the start's port, stalls again and meets the end of the list, so the
    // run gives up on the second question.
    run.retryAnswers = {true};
    run.operation.startRead(cable(0), factoryImage());
    ASSERT_TRUE(run.runToEnd());
    EXPECT_EQ(run.result->outcome, Outcome::GaveUp);
    ASSERT_EQ(run.stalls.size(), 2u);
    EXPECT_EQ(run.stalls[0].triedPorts, (QStringList{cable(0), cable(1)}));
    EXPECT_TRUE(run.stalls[0].atWakeUp);
    // The retry is on the start's port, and the scan is not repeated.
    EXPECT_EQ(run.stalls[1].triedPorts, QStringList{cable(0)});
    // The scan adds the second port once; the last entry is the retry.
    EXPECT_EQ(run.link.opened, (QStringList{cable(0), cable(1), cable(0)}));
    // The message names the start's port, although the scan went on to another.
    EXPECT_EQ(run.result->message(),
              QStringLiteral("No answer from the radio on %1 to the wake-up.").arg(cable(0)));
}

// A radio that would answer sits behind the machine's own port, so a scan that tried it would end
// in Completed and not in GaveUp.
TEST(RadioOperationScan, MachinesOwnSerialPortsAreNotScanned)
{
    if (portsAreComNumbers())
        GTEST_SKIP() << "every COM port may be a cable";
    OperationRun run;
    run.operation.setPortScan(RadioOperation::PortScan::CablePorts);
    run.link.addPort(cable(0));
    run.link.addRadio(QStringLiteral("/dev/ttyS0"), patternedImage(9));
    run.operation.startRead(cable(0), factoryImage());
    ASSERT_TRUE(run.runToEnd());
    EXPECT_EQ(run.result->outcome, Outcome::GaveUp);
    EXPECT_EQ(run.link.opened, QStringList{cable(0)});
}

// Three checked writes share one thread and one event loop, so none may block it while waiting for
// an answer. Each has its own link, radio and image, which would bring a mix-up between them to
// light.
TEST(RadioOperation, SeveralOperationsRunAtOnceInOneEventLoop)
{
    // Held by pointer because the handlers inside a run refer to its address, which must not
    // change as the vector grows.
    std::vector<std::unique_ptr<OperationRun>> runs;
    std::vector<std::shared_ptr<sim::SimulatedRadio>> radios;
    for (int n = 0; n < 3; ++n) {
        runs.push_back(std::make_unique<OperationRun>());
        // The second radio is silent until it is retried, while the others run.
        radios.push_back(runs.back()->link.addRadio(QStringLiteral("P%1").arg(n), factoryImage(),
                                                    n == 1 ? dropAnswers(1, 8) : sim::Faults{}));
    }
    runs[1]->retryAnswers = {true};
    for (int n = 0; n < 3; ++n)
        runs[n]->operation.startWrite(QStringLiteral("P%1").arg(n), patternedImage(quint8(n)),
                                      RadioOperation::Check::ReadBack);
    // Waiting for one run turns the loop for all of them, so a later one may already be finished
    // when its turn comes.
    for (auto& run : runs)
        ASSERT_TRUE(run->runToEnd());
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(runs[n]->result->outcome, Outcome::Verified) << n;
        EXPECT_EQ(runs[n]->result->portName, QStringLiteral("P%1").arg(n));
        // The image differs with n, so a match shows that this radio got its own data and not a
        // neighbour's.
        EXPECT_EQ(radios[n]->image().at(0x0010), patternedImage(quint8(n)).at(0x0010)) << n;
        // The stall belongs to the second run alone; its silence must not show up as a question in
        // the others.
        EXPECT_EQ(int(runs[n]->stalls.size()), n == 1 ? 1 : 0) << n;
    }
}

} // namespace
