#include "read_result.h"

#include "model/document.h"

namespace k39 {

void adoptReadImage(Document& document, const RadioImage& read)
{
    document.replaceImage(read, Document::Origin::Radio);
}

} // namespace k39
