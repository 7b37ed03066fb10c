#pragma once

#include "model/radio_image.h"

#include <QByteArray>
#include <QByteArrayView>

#include <set>

// The radio's side of the clone protocol, for tests and for trying k39 without a radio.
// It answers every packet it understands, keeps what is written to it, and can be told
// to misbehave at given answers. Answers are counted from 1 in the order the radio
// gives them: a read gets 1 the wake-up's acknowledge, 2 the handshake reply, 3 the
// acknowledge after it, then for block k (from 0) 4 + 2k the reply and 5 + 2k the
// acknowledge; a write gets 1, 2, 3 the same way and 4 + k the acknowledge of packet k.
namespace k39::sim {

struct Faults {
    bool silent = false; // never answers anything
    int strayBytes = 0; // bytes (0x00) sent before answer `strayAt`
    int strayAt = 1;
    std::set<int> drop; // answers not sent
    std::set<int> shortAnswer; // answers sent without their last byte
    std::set<int> longAnswer; // answers sent with one byte (0x00) too many
    std::set<int> notAcknowledge; // answers replaced by 0x15 (a refused write is not stored)
    std::set<int> duplicate; // answers sent again, late: just before the next answer
    std::set<int> otherAddress; // read replies carrying the next block's header and data
    int hangUpAt = 0; // the line is hung up instead of giving this answer
    std::set<int> corruptWrite; // write packets (counted from 1) stored with a wrong byte
    std::set<int> flipped; // answers with a bit of their last 16 bytes flipped on the line
};

class SimulatedRadio
{
public:
    explicit SimulatedRadio(const RadioImage& image, Faults faults = {});

    // Bytes from the PC, in any pieces; returns what the radio sends back.
    QByteArray receive(QByteArrayView bytes);

    const RadioImage& image() const { return image_; }
    bool hungUp() const { return hungUp_; }
    int answersGiven() const { return answerCount_; }
    int readsCompleted() const { return readsCompleted_; }
    int writesCompleted() const { return writesCompleted_; }
    // Set when the last byte of a read (its closing acknowledge) or a write ("E") arrived.
    bool takeExchangeEnded();

private:
    enum class Mode { Asleep, Awake, AwaitAck, Ready };

    // Returns the length of the packet at the start of pending_, 0 when it is not
    // complete yet, or -1 when its first byte starts no packet.
    int packetLength() const;
    QByteArray handle(QByteArrayView packet);
    QByteArray answer(QByteArray bytes);
    QByteArray readReply(int address) const;

    RadioImage image_;
    Faults faults_;
    Mode mode_ = Mode::Asleep;
    QByteArray pending_;
    int answerCount_ = 0;
    int writePackets_ = 0;
    int lastReadAddress_ = -1;
    QByteArray lateCopy_; // a duplicated answer, sent before the next one
    bool hungUp_ = false;
    bool exchangeEnded_ = false;
    int readsCompleted_ = 0;
    int writesCompleted_ = 0;
};

} // namespace k39::sim
