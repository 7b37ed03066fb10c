#include "case_names.h"
#include "radio_test_support.h"

#include "radiolink/clone_exchange.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace k39;
using k39::clone::Direction;

namespace {

// The bytes a read sends when every answer comes right.
QByteArray expectedReadStream()
{
    QByteArray bytes("XC-PROG\x02\x06", 9);
    for (int address = 0; address <= 0x03A0; address += 16) {
        bytes.append('R').append(char(address >> 8)).append(char(address & 0xFF)).append('\x10');
        bytes.append('\x06');
    }
    return bytes.append('\x06');
}

// Rows 24 and 50 are never written, and row 52 goes before row 51.
std::vector<int> writeRowOrder()
{
    std::vector<int> rows;
    for (int row = 0; row <= 58; ++row) {
        if (row != 24 && row != 50 && row != 51 && row != 52)
            rows.push_back(row);
        if (row == 50) {
            rows.push_back(52);
            rows.push_back(51);
        }
    }
    return rows;
}

QByteArray expectedWriteStream(const RadioImage& image)
{
    QByteArray bytes("XC-PROG\x02\x06", 9);
    for (const int row : writeRowOrder()) {
        const int address = row * 16;
        bytes.append('W').append(char(address >> 8)).append(char(address & 0xFF)).append('\x10');
        bytes.append(reinterpret_cast<const char*>(image.data()) + address, 16);
    }
    return bytes.append('E');
}

// One exchange over fake ports, run until it ends one way or another.
struct ExchangeRun {
    explicit ExchangeRun(Direction direction) : exchange(direction, link)
    {
        exchange.setTimings({kFastReplyMs});
        QObject::connect(&exchange, &CloneExchange::completed, [this] { ended = "completed"; });
        QObject::connect(&exchange, &CloneExchange::failed, [this](const CloneFailure& f) {
            ended = "failed";
            failure = f;
        });
        QObject::connect(&exchange, &CloneExchange::stalled, [this](const CloneFailure& f) {
            ended = "stalled";
            failure = f;
        });
        QObject::connect(&exchange, &CloneExchange::progressChanged,
                         [this](int value, int) { progress.push_back(value); });
    }

    // Runs the event loop until the exchange ends (or 10 s pass).
    QString runToEnd()
    {
        ended.clear();
        waitFor([this] { return !ended.isEmpty(); }, 10000);
        return ended;
    }

    QString start(const QString& port)
    {
        exchange.start(port);
        return runToEnd();
    }

    FakeRadioLink link;
    CloneExchange exchange;
    QString ended;
    CloneFailure failure;
    std::vector<int> progress;
};

int count(const QByteArray& haystack, const QByteArray& needle)
{
    int found = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1))
        ++found;
    return found;
}

} // namespace

TEST(CloneSchedule, ReadSendsFiftyNineRequestsInOrderThenOneAcknowledge)
{
    ExchangeRun run(Direction::Read);
    const RadioImage radioImage = patternedImage(3);
    run.link.addRadio("A", radioImage);
    ASSERT_EQ(run.start("A"), "completed");

    EXPECT_EQ(run.link.wire["A"], expectedReadStream());
    RadioImage image;
    run.exchange.copyBlocksInto(image);
    for (int address = 0; address < RadioImage::kSize; ++address)
        ASSERT_EQ(image.at(address), address < 0x03B0 ? radioImage.at(address) : 0xFF) << address;
    EXPECT_EQ(run.progress.back(), 59);
    EXPECT_EQ(run.progress.size(), 60u); // 0, then one step per block
}

TEST(CloneSchedule, WriteSendsFiftySevenPacketsInTheirOrderThenE)
{
    ExchangeRun run(Direction::Write);
    const RadioImage source = patternedImage(5);
    run.exchange.setSource(source);
    auto radio = run.link.addRadio("A", factoryImage());
    ASSERT_EQ(run.start("A"), "completed");

    EXPECT_EQ(run.link.wire["A"], expectedWriteStream(source));
    EXPECT_EQ(run.progress.back(), 54);
    EXPECT_EQ(run.progress.size(), 55u);
    for (int address = 0; address < 0x03B0; ++address) {
        const bool sent = address / 16 != 24 && address / 16 != 50;
        ASSERT_EQ(radio->image().at(address),
                  sent ? source.at(address) : factoryImage().at(address))
            << address;
    }
}

TEST(CloneSchedule, LastByteIsDrainedBeforeThePortCloses)
{
    for (const Direction direction : {Direction::Read, Direction::Write}) {
        ExchangeRun run(direction);
        run.link.addRadio("A", factoryImage());
        ASSERT_EQ(run.start("A"), "completed");
        const int total = run.link.wire["A"].size();
        EXPECT_EQ(run.link.events.mid(run.link.events.size() - 3),
                  (QStringList{QStringLiteral("drain after %1").arg(total),
                               QStringLiteral("wrote %1").arg(total), QStringLiteral("close")}));
    }
}

TEST(CloneSchedule, AnswersArrivingByteByByteAreCollected)
{
    ExchangeRun run(Direction::Read);
    run.link.setPieceSize(1);
    run.link.addRadio("A", patternedImage(9));
    ASSERT_EQ(run.start("A"), "completed");
    EXPECT_EQ(run.link.wire["A"], expectedReadStream());
}

TEST(CloneProgress, LabelTexts)
{
    EXPECT_EQ(cloneProgressText(0, 59), QStringLiteral("Completion percentage:  0%"));
    EXPECT_EQ(cloneProgressText(1, 59), QStringLiteral("Completion percentage: 2%"));
    EXPECT_EQ(cloneProgressText(30, 59), QStringLiteral("Completion percentage: 51%"));
    EXPECT_EQ(cloneProgressText(59, 59), QStringLiteral("Completion percentage: 100%"));
    EXPECT_EQ(cloneProgressText(27, 54), QStringLiteral("Completion percentage: 50%"));
}

// One fault at one answer: the packet awaiting it goes out once more, right after its
// first sending, and the exchange completes with the right data.
struct ResendCase {
    const char* name;
    Direction direction;
    sim::Faults faults;
    QByteArray upTo; // the expected stream up to and including the packet sent again
    int packetLength; // the length of that packet
};

class CloneResend : public testing::TestWithParam<ResendCase>
{};

TEST_P(CloneResend, SendsTheSamePacketAgainAndCompletes)
{
    const ResendCase& c = GetParam();
    ExchangeRun run(c.direction);
    const RadioImage image = patternedImage(1);
    run.exchange.setSource(image);
    run.link.addRadio("A", image, c.faults);
    ASSERT_EQ(run.start("A"), "completed") << c.name << ": " << run.failure.message().toStdString();

    QByteArray expected =
        c.direction == Direction::Read ? expectedReadStream() : expectedWriteStream(image);
    const qsizetype end = expected.indexOf(c.upTo) + c.upTo.size();
    ASSERT_GE(end, c.upTo.size()) << c.name;
    const qsizetype packetEnd =
        end - c.upTo.size() + std::max<qsizetype>(c.upTo.size(), c.packetLength);
    expected.insert(packetEnd, expected.mid(packetEnd - c.packetLength, c.packetLength));
    EXPECT_EQ(run.link.wire["A"].toHex(' '), expected.toHex(' ')) << c.name;
    if (c.direction == Direction::Read) {
        RadioImage read;
        run.exchange.copyBlocksInto(read);
        EXPECT_TRUE(std::equal(read.data(), read.data() + 0x03B0, image.data())) << c.name;
    }
}

sim::Faults faults(std::set<int> sim::Faults::*which, int answer)
{
    sim::Faults f;
    (f.*which).insert(answer);
    return f;
}

// Answers: 1 wake-up ack, 2 handshake reply, 3 ack; a read's block k: 4+2k reply and 5+2k
// ack; a write's packet k: 4+k ack (packet 49 is row 52 at 0x0340, packet 50 row 51).
INSTANTIATE_TEST_SUITE_P(
    Faults, CloneResend,
    testing::Values(
        ResendCase{"no wake-up ack", Direction::Read, faults(&sim::Faults::drop, 1),
                   QByteArray("XC-PROG"), 7},
        ResendCase{"no handshake reply", Direction::Read, faults(&sim::Faults::drop, 2),
                   QByteArray("XC-PROG\x02"), 1},
        ResendCase{"short handshake reply", Direction::Read, faults(&sim::Faults::shortAnswer, 2),
                   QByteArray("XC-PROG\x02"), 1},
        ResendCase{"long handshake reply", Direction::Read, faults(&sim::Faults::longAnswer, 2),
                   QByteArray("XC-PROG\x02"), 1},
        ResendCase{"ack and a stray byte", Direction::Read, faults(&sim::Faults::longAnswer, 3),
                   QByteArray("XC-PROG\x02\x06"), 1},
        ResendCase{"19-byte read reply", Direction::Read,
                   faults(&sim::Faults::shortAnswer, 4 + 2 * 10), QByteArray("R\x00\xA0\x10", 4),
                   4},
        ResendCase{"21-byte read reply", Direction::Read,
                   faults(&sim::Faults::longAnswer, 4 + 2 * 10), QByteArray("R\x00\xA0\x10", 4), 4},
        // The block itself is asked for again, not only its acknowledge.
        ResendCase{"non-ack after a block", Direction::Read,
                   faults(&sim::Faults::notAcknowledge, 5 + 2 * 3),
                   QByteArray("R\x00\x30\x10\x06", 5), 5},
        ResendCase{"non-ack of a write packet", Direction::Write,
                   faults(&sim::Faults::notAcknowledge, 4 + 50), QByteArray("W\x03\x30\x10", 4),
                   20},
        ResendCase{"dropped ack of a write packet", Direction::Write,
                   faults(&sim::Faults::drop, 4 + 49), QByteArray("W\x03\x40\x10", 4), 20}),
    NamedCase());

TEST(CloneResendLimit, SevenResendsOverTheWholeExchangeThenTheQuestion)
{
    // Seven faults spread over the exchange are all absorbed...
    sim::Faults seven;
    for (int k = 0; k < 7; ++k)
        seven.drop.insert(4 + 2 * (k * 8));
    ExchangeRun ok(Direction::Read);
    ok.link.addRadio("A", factoryImage(), seven);
    EXPECT_EQ(ok.start("A"), "completed");

    // ...an eighth is not, and no other port is opened.
    sim::Faults eight = seven;
    eight.drop.insert(4 + 2 * 57);
    ExchangeRun stalls(Direction::Read);
    stalls.link.addPort("B");
    stalls.link.addRadio("A", factoryImage(), eight);
    EXPECT_EQ(stalls.start("A"), "stalled");
    EXPECT_EQ(stalls.link.opened, QStringList{"A"});
    EXPECT_FALSE(stalls.exchange.atWakeUp());
    EXPECT_EQ(stalls.failure.kind, CloneFailure::Kind::NoAnswer);
    EXPECT_TRUE(stalls.failure.message().startsWith(
        QStringLiteral("No answer from the radio on A to the ")));
}

TEST(CloneWakeNoise, TwentyStrayBytesAreSkippedTheTwentyFirstIsAWrongAnswer)
{
    sim::Faults twenty;
    twenty.strayBytes = 20;
    ExchangeRun ok(Direction::Read);
    ok.link.addRadio("A", factoryImage(), twenty);
    EXPECT_EQ(ok.start("A"), "completed");
    EXPECT_EQ(count(ok.link.wire["A"], "XC-PROG"), 1);

    // The 21st byte rejects the answer; the wake-up goes out again and succeeds.
    sim::Faults twentyOne;
    twentyOne.strayBytes = 21;
    ExchangeRun resend(Direction::Read);
    resend.link.addRadio("A", factoryImage(), twentyOne);
    EXPECT_EQ(resend.start("A"), "completed");
    EXPECT_EQ(count(resend.link.wire["A"], "XC-PROG"), 2);
}

TEST(CloneWakeNoise, EachStartSkipsTwentyStrayBytesAfresh)
{
    sim::Faults twenty;
    twenty.strayBytes = 20;
    ExchangeRun run(Direction::Read);
    run.link.addRadio("A", factoryImage(), twenty);
    ASSERT_EQ(run.start("A"), "completed");

    // The same exchange on another radio that is as noisy: still one wake-up.
    run.link.addRadio("B", factoryImage(), twenty);
    ASSERT_EQ(run.start("B"), "completed");
    EXPECT_EQ(count(run.link.wire["B"], "XC-PROG"), 1);
}

TEST(CloneStall, UnansweredWakeUpAsksAfterTheResendsWithoutTryingOtherPorts)
{
    ExchangeRun run(Direction::Write);
    run.link.addPort("A");
    run.link.addRadio("B", factoryImage());
    ASSERT_EQ(run.start("A"), "stalled");
    run.exchange.cancel();
    EXPECT_EQ(run.link.opened, QStringList{"A"});
    EXPECT_EQ(count(run.link.wire["A"], "XC-PROG"), 8);
}

TEST(CloneRetry, RetryStartsOverWithFreshResendsOnTheCurrentPort)
{
    ExchangeRun run(Direction::Read);
    run.link.addPort("A");
    ASSERT_EQ(run.start("A"), "stalled");

    sim::Faults sevenMore;
    for (int k = 1; k <= 7; ++k)
        sevenMore.drop.insert(k); // seven more silent resends are allowed again
    run.link.setRadio("A", std::make_shared<sim::SimulatedRadio>(factoryImage(), sevenMore));
    run.exchange.retry();
    EXPECT_EQ(run.runToEnd(), "completed");
    EXPECT_EQ(run.progress.back(), 59);
}

TEST(CloneFailures, PortThatCannotBeOpened)
{
    ExchangeRun run(Direction::Read);
    ASSERT_EQ(run.start("/dev/nothing"), "failed");
    EXPECT_EQ(run.failure.kind, CloneFailure::Kind::OpenFailed);
    EXPECT_TRUE(run.failure.message().contains("/dev/nothing"));
    EXPECT_EQ(run.exchange.state(), CloneExchange::State::Idle);
}

TEST(CloneFailures, HangUpMidReadIsALostLinkAndKeepsNoBlocks)
{
    sim::Faults faults;
    faults.hangUpAt = 4 + 2 * 20;
    ExchangeRun run(Direction::Read);
    run.link.addRadio("A", patternedImage(2), faults);
    ASSERT_EQ(run.start("A"), "failed");
    EXPECT_EQ(run.failure.kind, CloneFailure::Kind::LinkLost);
    EXPECT_EQ(run.failure.message(),
              QStringLiteral("The link to the radio on A was lost: the device hung up."));
    EXPECT_EQ(run.link.device(), nullptr);
}

TEST(CloneFailures, WrongAnswerNamesTheAddress)
{
    sim::Faults faults;
    for (int k = 0; k < 8; ++k)
        faults.notAcknowledge.insert(4 + 10 + k); // write packet 10 (0x00A0) and its resends
    ExchangeRun run(Direction::Write);
    run.link.addRadio("A", factoryImage(), faults);
    ASSERT_EQ(run.start("A"), "stalled");
    EXPECT_EQ(run.failure.message(),
              QStringLiteral("Wrong answer from the radio on A to the write packet for "
                             "0x00A0: 0x15 instead of the acknowledge 0x06."));
}

// Faults that shift which answer belongs to which packet. Answers arrive byte by byte,
// each in its own turn of the event loop, as a busy machine sees them: the exchange must
// end with exactly the radio's (or the sent) bytes, or stall, or (a write) say that its
// answers were out of step; never complete with others silently.
struct AlignmentCase {
    const char* name;
    Direction direction;
    sim::Faults faults;
};

class CloneAlignment : public testing::TestWithParam<AlignmentCase>
{};

TEST_P(CloneAlignment, EndsWithTheRightBytes)
{
    const AlignmentCase& c = GetParam();
    ExchangeRun run(c.direction);
    run.link.setPieceSize(1);
    const RadioImage source = patternedImage(4);
    const RadioImage onRadio = patternedImage(8);
    run.exchange.setSource(source);
    auto radio =
        run.link.addRadio("A", c.direction == Direction::Read ? onRadio : factoryImage(), c.faults);
    ASSERT_EQ(run.start("A"), "completed") << c.name << ": " << run.failure.message().toStdString();
    if (c.direction == Direction::Read) {
        RadioImage read;
        run.exchange.copyBlocksInto(read);
        for (int address = 0; address < 0x03B0; ++address)
            ASSERT_EQ(read.at(address), onRadio.at(address)) << c.name << " at " << address;
    } else if (!run.exchange.answersOutOfStep()) {
        // A write that cannot vouch for its blocks says so; one that does not must be right.
        for (int address = 0; address < 0x03B0; ++address) {
            const bool sent = address / 16 != 24 && address / 16 != 50;
            ASSERT_EQ(radio->image().at(address),
                      sent ? source.at(address) : factoryImage().at(address))
                << c.name << " at " << address;
        }
    }
}

sim::Faults strayBefore(int answer)
{
    sim::Faults f;
    f.strayBytes = 1;
    f.strayAt = answer;
    return f;
}

sim::Faults refusalAfterDuplicate(int duplicated, int refused)
{
    sim::Faults f;
    f.duplicate.insert(duplicated);
    f.notAcknowledge.insert(refused);
    return f;
}

// Answers as above; a duplicated answer's copy comes just before the next answer.
INSTANTIATE_TEST_SUITE_P(
    LinkFaults, CloneAlignment,
    testing::Values(AlignmentCase{"stray byte before a read reply", Direction::Read,
                                  strayBefore(4 + 2 * 10)},
                    AlignmentCase{"duplicated ack after a block", Direction::Read,
                                  faults(&sim::Faults::duplicate, 5 + 2 * 5)},
                    AlignmentCase{"duplicated ack after the handshake", Direction::Read,
                                  faults(&sim::Faults::duplicate, 3)},
                    AlignmentCase{"duplicated wake-up ack", Direction::Read,
                                  faults(&sim::Faults::duplicate, 1)},
                    AlignmentCase{"reply with another address", Direction::Read,
                                  faults(&sim::Faults::otherAddress, 4 + 2 * 7)},
                    AlignmentCase{"duplicated ack of a write packet", Direction::Write,
                                  faults(&sim::Faults::duplicate, 4 + 6)},
                    AlignmentCase{"duplicated ack before the first packet", Direction::Write,
                                  faults(&sim::Faults::duplicate, 3)},
                    AlignmentCase{"refusal after a duplicate", Direction::Write,
                                  refusalAfterDuplicate(4 + 6, 4 + 10)}),
    NamedCase());

// Faults that a read or write must not survive silently: a read keeps no byte that two
// readings do not agree on, and a write whose answers slipped says so.
struct CheckedCase {
    const char* name;
    Direction direction;
    sim::Faults faults;
    int pieceSize; // how the port delivers the answers
    const char* ends; // "completed" or "stalled"
    bool outOfStep;
};

class CloneChecked : public testing::TestWithParam<CheckedCase>
{};

TEST_P(CloneChecked, EndsAsTheRadioSaid)
{
    const CheckedCase& c = GetParam();
    ExchangeRun run(c.direction);
    const RadioImage image = patternedImage(3);
    run.exchange.setSource(image);
    run.exchange.setReadTwice(c.direction == Direction::Read);
    run.link.setPieceSize(c.pieceSize);
    run.link.addRadio("A", image, c.faults);
    ASSERT_EQ(run.start("A"), c.ends) << c.name << ": " << run.failure.message().toStdString();
    EXPECT_EQ(run.exchange.answersOutOfStep(), c.outOfStep) << c.name;
    if (c.direction == Direction::Read && QLatin1String(c.ends) == QLatin1String("completed")) {
        RadioImage read;
        run.exchange.copyBlocksInto(read);
        EXPECT_TRUE(std::equal(read.data(), read.data() + 0x03B0, image.data())) << c.name;
    }
    if (QLatin1String(c.ends) == QLatin1String("stalled")) {
        EXPECT_EQ(run.failure.kind, CloneFailure::Kind::ReadingsDisagree) << c.name;
        EXPECT_EQ(run.failure.message(),
                  QStringLiteral("The radio on A gave 9 different readings of the block at "
                                 "0x0000 and no two agreed: the line corrupts bytes."));
    }
}

sim::Faults flippedAnswers(std::initializer_list<int> answers)
{
    sim::Faults f;
    f.flipped = answers;
    return f;
}

sim::Faults duplicateThenRefusal(int duplicate, int refusal)
{
    sim::Faults f;
    f.duplicate.insert(duplicate);
    f.notAcknowledge.insert(refusal);
    return f;
}

// A checked read's block k (from 0), read twice: replies 4+4k and 6+4k, acknowledges 5+4k
// and 7+4k. A write's packet k: 4+k.
INSTANTIATE_TEST_SUITE_P(
    Table, CloneChecked,
    testing::Values(CheckedCase{"first reading flipped, read again", Direction::Read,
                                flippedAnswers({4}), 1 << 20, "completed", false},
                    CheckedCase{"second reading flipped, a third agrees", Direction::Read,
                                flippedAnswers({4 + 4 * 20 + 2}), 1 << 20, "completed", false},
                    CheckedCase{"no two readings agree", Direction::Read,
                                flippedAnswers({4, 6, 8, 10, 12, 14, 16, 18, 20}), 1 << 20,
                                "stalled", false},
                    CheckedCase{"clean write", Direction::Write, {}, 1, "completed", false},
                    CheckedCase{"refused packet sent again", Direction::Write,
                                faults(&sim::Faults::notAcknowledge, 30), 1, "completed", false},
                    CheckedCase{"late duplicate then refusal, byte by byte", Direction::Write,
                                duplicateThenRefusal(10, 11), 1, "completed", true},
                    CheckedCase{"late duplicate then refusal, in one piece", Direction::Write,
                                duplicateThenRefusal(10, 11), 1 << 20, "completed", true},
                    CheckedCase{"acknowledge with a byte behind it", Direction::Write,
                                faults(&sim::Faults::longAnswer, 20), 1, "completed", true}),
    NamedCase());

TEST(CloneBusyLine, BytesThatAnswerNothingEndTheRoundWithinItsDeadline)
{
    for (const int everyMs : {1, 30}) { // a flood; a trickle that never lets the line go quiet
        ExchangeRun run(Direction::Read);
        CloneTimings timings{kFastReplyMs};
        timings.busyLineMs = 300;
        run.exchange.setTimings(timings);
        run.link.addRadio("A", factoryImage(), faults(&sim::Faults::longAnswer, 4));
        QTimer noise;
        QObject::connect(&noise, &QTimer::timeout, [&] {
            if (FakeRadioDevice* device = run.link.fakeDevice())
                device->inject(QByteArray(1, '\x55'));
        });
        noise.start(everyMs);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(run.start("A"), "stalled") << everyMs;
        EXPECT_LT(clock.elapsed(), run.exchange.roundDeadlineMs()) << everyMs;
        EXPECT_EQ(run.failure.kind, CloneFailure::Kind::LineBusy) << everyMs;
        EXPECT_TRUE(run.failure.message().startsWith(
            QStringLiteral("The line on A is busy with something that is not the radio")))
            << run.failure.message().toStdString();
    }
}

TEST(CloneBusyLine, DeadlineCoversTheWireTimeOfEveryResend)
{
    ExchangeRun read(Direction::Read);
    ExchangeRun checked(Direction::Read);
    checked.exchange.setReadTwice(true);
    // A read is 1554 bytes on the wire (1.78 s at 9600 baud, 11 bits a byte); a checked
    // read twice the blocks. Each of 7 resends may wait out a busy line, a quiet time and a
    // reply time (2 s + 60 ms + 25 ms) and send 40 bytes.
    const int resends = 7 * (2000 + 60 + kFastReplyMs + 45);
    EXPECT_GE(read.exchange.roundDeadlineMs(), 1780 + resends);
    EXPECT_GE(checked.exchange.roundDeadlineMs(), 1780 + 1757 + resends);
    EXPECT_LE(checked.exchange.roundDeadlineMs(), 1780 + 1757 + resends + 3300);
}

// The radio answers within the reply timer: 300 ms after every packet.
TEST(CloneTimingsOfTheRadio, EveryPacketWaits300MsForItsAnswer)
{
    EXPECT_EQ(CloneTimings{}.replyTimeoutMs, 300);
}
