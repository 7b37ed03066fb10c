/*
 * Runs a single-threaded loop that carries bytes between a line's descriptor and a SimulatedRadio,
 * holding them back for their time on the wire when pacing is on. Received bytes wait in rxQueue_
 * until deliverDueBytes hands them to the radio, whose answers wait in txQueue_ until
 * writeDueBytes sends them. pollTimeout sleeps until the earliest of these is due. ExchangeClock
 * counts the bytes of both directions, while noise bytes bypass the queues and the count.
 */
#include "line_loop.h"

#include "pty_line.h"
#include "simulated_radio.h"

#include "radiolink/clone_protocol.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <deque>
#include <poll.h>
#include <time.h>
#include <unistd.h>

namespace k39::sim {

namespace {

using Nanoseconds = qint64;
constexpr Nanoseconds kByteTime = clone::kByteWireNanoseconds;

// A monotonic clock, so setting the system time cannot move bytes that are already scheduled.
Nanoseconds now()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return Nanoseconds(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct TimedByte {
    Nanoseconds due; // when its stop bit ends
    char byte;
};

// One exchange as the radio saw it, for the timing report.
struct ExchangeClock {
    bool running = false;
    Nanoseconds start = 0;
    qint64 bytes = 0;

    // `due` is the end of a byte, so the exchange began one byte time earlier. Ten bytes without
    // gaps then span exactly ten byte times, which makes the reported ratio 1.
    void byteOnWire(Nanoseconds due)
    {
        if (!running) {
            running = true;
            start = due - kByteTime;
            bytes = 0;
        }
        ++bytes;
    }
};

class LineLoop
{
public:
    LineLoop(PtyLine& line, SimulatedRadio& radio, const LoopOptions& options)
        : line_(line), radio_(radio), options_(options)
    {}

    int run(const volatile int& stop)
    {
        // Stop signals are let through only while waiting, so none slips in between the
        // check of `stop` and the wait.
        sigset_t stopSignals, waitMask;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        sigaddset(&stopSignals, SIGHUP);
        // waitMask receives the mask from before the blocking; ppoll puts it in force just for the
        // wait.
        sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
        while (!stop) {
            deliverDueBytes();
            // Checked before writing, so answers still queued when the radio hangs up are not
            // sent.
            if (radio_.hungUp())
                return hangUp();
            if (!writeDueBytes() || !writeNoise())
                return 1;
            pollfd poller{line_.fd(), POLLIN, 0};
            const timespec timeout = pollTimeout();
            // A negative tv_sec from pollTimeout stands for no deadline and becomes a null
            // timeout. A signal ends the wait with EINTR, and the loop then looks at `stop` again.
            const int ready =
                ::ppoll(&poller, 1, timeout.tv_sec < 0 ? nullptr : &timeout, &waitMask);
            if (ready < 0 && errno != EINTR)
                return 1;
            if (ready > 0 && (poller.revents & POLLIN))
                readLine();
        }
        return 0;
    }

private:
    void readLine()
    {
        char buffer[512];
        const ssize_t count = ::read(line_.fd(), buffer, sizeof buffer);
        if (count <= 0) {
            // EIO: nobody has the other end open, which the radio's own end prevents;
            // pause briefly rather than spin.
            ::usleep(1000);
            return;
        }
        const Nanoseconds arrived = now();
        // The first bytes received start the noise, with its first byte due at once.
        if (nextNoise_ < 0)
            nextNoise_ = arrived;
        for (ssize_t i = 0; i < count; ++i) {
            if (options_.pace) {
                // Bytes read in one go still follow each other on the wire: three arriving at time
                // t on an idle line are due one, two and three byte times after t. If earlier
                // bytes are still queued, the new ones line up behind them.
                rxFree_ = std::max(rxFree_, arrived) + kByteTime;
                rxQueue_.push_back({rxFree_, buffer[i]});
            } else {
                rxQueue_.push_back({arrived, buffer[i]});
            }
        }
    }

    // Hands the radio every byte whose wire time is over, and queues its answers behind.
    void deliverDueBytes()
    {
        const Nanoseconds time = now();
        // Once the radio has hung up, the bytes behind stay undelivered.
        while (!rxQueue_.empty() && rxQueue_.front().due <= time && !radio_.hungUp()) {
            const TimedByte in = rxQueue_.front();
            rxQueue_.pop_front();
            if (!clock_.running && options_.verbose)
                std::fprintf(stderr, "line settings: %s\n", qPrintable(line_.lineSettings()));
            clock_.byteOnWire(options_.pace ? in.due : time);
            // With echo on, the radio never sees the byte; it is simply sent back.
            const QByteArray answer = options_.echo ? QByteArray(1, in.byte)
                                                    : radio_.receive(QByteArrayView(&in.byte, 1));
            for (const char byte : answer) {
                // An answer byte starts when both the byte that caused it and the previous answer
                // byte are over. On an idle line, three answer bytes to a byte due at t end one,
                // two and three byte times after t.
                const Nanoseconds due =
                    options_.pace ? (txFree_ = std::max(txFree_, in.due) + kByteTime) : in.due;
                txQueue_.push_back({due, byte});
            }
            if (radio_.takeExchangeEnded())
                exchangeEnded(options_.pace ? in.due : time);
        }
    }

    bool writeDueBytes()
    {
        const Nanoseconds time = now();
        QByteArray due;
        while (!txQueue_.empty() && txQueue_.front().due <= time) {
            due.append(txQueue_.front().byte);
            // The clock gets the scheduled time, not the time of the write, so a late wake-up does
            // not distort the report.
            clock_.byteOnWire(txQueue_.front().due);
            txQueue_.pop_front();
        }
        qsizetype done = 0;
        // A write may take only part of the bytes, so this repeats until all are out; EAGAIN and
        // EINTR merely mean another try.
        while (done < due.size()) {
            const ssize_t written =
                ::write(line_.fd(), due.constData() + done, size_t(due.size() - done));
            if (written < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (written > 0)
                done += written;
        }
        return true;
    }

    // Another device on the line: a byte now and then, from the first byte k39 sent on.
    bool writeNoise()
    {
        if (options_.noiseEveryMs <= 0 || nextNoise_ < 0 || now() < nextNoise_)
            return true;
        // Counted from now rather than from the missed time, so a delayed loop sends one noise
        // byte, not a burst.
        nextNoise_ = now() + Nanoseconds(options_.noiseEveryMs) * 1000000;
        const char noise = char(0x55);
        // A noise byte that does not fit right now is dropped without ending the loop.
        return ::write(line_.fd(), &noise, 1) >= 0 || errno == EAGAIN || errno == EINTR;
    }

    // Until the next byte is due; a stop request interrupts the wait by its signal.
    timespec pollTimeout() const
    {
        // -1 means that nothing is scheduled, and the wait then has no deadline.
        Nanoseconds next = nextNoise_ >= 0 && options_.noiseEveryMs > 0 ? nextNoise_ : -1;
        for (const std::deque<TimedByte>* queue : {&rxQueue_, &txQueue_}) {
            if (!queue->empty())
                next = next < 0 ? queue->front().due : std::min(next, queue->front().due);
        }
        if (next < 0)
            return {-1, 0};
        // An overdue byte gives a wait of zero. A wait of 1500000000 ns splits into 1 s and
        // 500000000 ns.
        const Nanoseconds wait = std::max<Nanoseconds>(0, next - now());
        return {time_t(wait / 1000000000), long(wait % 1000000000)};
    }

    void exchangeEnded(Nanoseconds end)
    {
        // The radio only counts finished writes, so an exchange that did not raise the count is
        // taken for a read.
        const bool wasWrite = radio_.writesCompleted() > writesSeen_;
        writesSeen_ = radio_.writesCompleted();
        if (options_.timing) {
            const double seconds = double(end - clock_.start) / 1e9;
            const double wire = double(clock_.bytes) * double(kByteTime) / 1e9;
            std::fprintf(stdout, "timing: %s %lld bytes in %.4f s, wire time %.4f s, ratio %.4f\n",
                         wasWrite ? "write" : "read", static_cast<long long>(clock_.bytes), seconds,
                         wire, seconds / wire);
            std::fflush(stdout);
        }
        // The next byte on the wire starts a new measurement.
        clock_.running = false;
        if (wasWrite && options_.afterWrite)
            options_.afterWrite();
        // Reported after the save, so whoever waits for it finds the file complete.
        if (options_.verbose)
            std::fprintf(stderr, "%s completed\n", wasWrite ? "write" : "read");
    }

    int hangUp()
    {
        line_.hangUp();
        std::fprintf(stderr, "hung up after answer %d\n", radio_.answersGiven());
        return 0;
    }

    PtyLine& line_;
    SimulatedRadio& radio_;
    // Held by reference, as are the line and the radio, so all three must outlive run().
    const LoopOptions& options_;
    std::deque<TimedByte> rxQueue_;
    std::deque<TimedByte> txQueue_;
    // When each direction's last scheduled byte ends; used only when pacing is on.
    Nanoseconds rxFree_ = 0;
    Nanoseconds txFree_ = 0;
    ExchangeClock clock_;
    int writesSeen_ = 0;
    Nanoseconds nextNoise_ = -1;
};

} // namespace

int runLineLoop(PtyLine& line, SimulatedRadio& radio, const LoopOptions& options,
                const volatile int& stop)
{
    return LineLoop(line, radio, options).run(stop);
}

} // namespace k39::sim
