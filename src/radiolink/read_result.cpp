#include "read_result.h"

#include "clone_exchange.h"

namespace k39 {

RadioImage imageAfterRead(const RadioImage& before, const CloneExchange& exchange)
{
    RadioImage image = before;
    exchange.copyBlocksInto(image);
    return image;
}

} // namespace k39
