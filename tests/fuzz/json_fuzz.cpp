// Feeds arbitrary bytes to the configuration import and checks what must hold for any
// document: a refused one leaves the state as it was, with a message for every error;
// an accepted one, applied a second time, is accepted again and changes nothing (a
// document never says two things at once, so importing it twice cannot flip anything).
#include "exchange/config_json.h"
#include "model/document.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    k39::Document state;
    state.resetToFactory();
    const k39::RadioImage before = state.image;
    const k39::ExchangeReport first = k39::importConfigJson(state, json);
    if (!first.ok()) {
        require(state.image == before, "a refused document changed the image");
        for (const k39::ExchangeIssue& issue : first.errors)
            require(!issue.message.isEmpty(), "an error without a message");
        return 0;
    }
    const k39::RadioImage once = state.image;
    const k39::ExchangeReport second = k39::importConfigJson(state, json);
    require(second.ok(), "an accepted document is refused the second time");
    require(state.image == once, "a document changes the image again when applied twice");
    return 0;
}
