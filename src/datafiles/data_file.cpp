/*
 * Turns a radio image into the bytes of a data file and back, and moves those bytes between disk
 * and document. Saving checks the target, builds the plain record, compresses it and writes it.
 * Loading reads the bytes, decodes them, checks the record and only then replaces the document's
 * image.
 */
#include "data_file.h"

#include "eliminator.h"
#include "file_access.h"
#include "model/document.h"
#include "model/bands.h"
#include "model/words.h"

#include <QCoreApplication>

#include <algorithm>

namespace k39 {

namespace {

QString errorTitle()
{
    return DataFileText::tr("Error");
}

QString incorrectFileType()
{
    return words::resource(words::ResourceId::IncorrectFileType);
}

// Why a decoded record is not a plainDataFile; empty when it is one.
QString recordFault(const QByteArray& record)
{
    // The exact size is checked first, and decodeDataFile relies on it when it cuts out the image:
    // 16 + 8,192 = 8,208 bytes.
    if (record.size() != datafile::kRecordSize) {
        return QStringLiteral("the record holds %1 bytes instead of %2")
            .arg(record.size())
            .arg(datafile::kRecordSize);
    }
    // The explicit length keeps the literal's closing null out of the comparison, so just the six
    // signature bytes must match.
    if (!record.startsWith(QByteArray(datafile::kSignature, datafile::kSignatureSize)))
        return QStringLiteral("the record does not begin with %1")
            .arg(QLatin1String(datafile::kSignature));
    return {};
}

} // namespace

QByteArray plainDataFile(const RadioImage& image)
{
    // The order of the appends sets the offsets that decodeDataFile reads by: 6 signature bytes
    // and 10 padding bytes put the image at 16.
    QByteArray record;
    record.reserve(datafile::kRecordSize);
    record.append(datafile::kSignature, datafile::kSignatureSize);
    record.append(datafile::kPaddingSize, static_cast<char>(datafile::kPaddingValue));
    record.append(reinterpret_cast<const char*>(image.data()), RadioImage::kSize);
    return record;
}

QByteArray encodeDataFile(const RadioImage& image)
{
    try {
        return eliminatorEncode(plainDataFile(image));
    } catch (const EliminatorError&) {
        // The encoder's own reason is not passed on here, whereas decoding hands its reason over
        // as the error's detail.
        throw DataFileError(DataFileText::tr("The data could not be compressed."),
                            fileMessageTitle());
    }
}

RadioImage decodeDataFile(const QByteArray& bytes)
{
    QByteArray record;
    try {
        record = eliminatorDecode(bytes);
    } catch (const EliminatorError& e) {
        throw DataFileError(incorrectFileType(), errorTitle(), QString::fromUtf8(e.what()));
    }
    if (const QString fault = recordFault(record); !fault.isEmpty())
        throw DataFileError(incorrectFileType(), fileMessageTitle(), fault);

    RadioImage image;
    // sliced() requires the range to lie inside the record, which the size check in recordFault
    // has ensured.
    const QByteArrayView imageBytes =
        QByteArrayView(record).sliced(datafile::kImageOffset, RadioImage::kSize);
    std::copy(imageBytes.begin(), imageBytes.end(), reinterpret_cast<char*>(image.data()));
    return image;
}

void writeDataFile(const Document& document, const QString& path)
{
    checkSaveTarget(path); // refused before anything is encoded
    writeRegularFile(path, encodeDataFile(document.image));
}

void loadDataFile(Document& document, const QByteArray& bytes)
{
    // The argument is decoded in full before replaceImage is entered, so a throw for bad bytes
    // leaves the document as it was.
    document.replaceImage(decodeDataFile(bytes), Document::Origin::File);
}

QByteArray readDataFile(const QString& path)
{
    // Anything longer than the decoder accepts is refused by it; no need to read it all.
    return readRegularFile(path, kEliminatorMaxDecodedSize + 2);
}

void loadDataFileFromPath(Document& document, const QString& path)
{
    // Reading also finishes before the document is touched, so an unreadable file changes nothing
    // in it.
    loadDataFile(document, readDataFile(path));
}

} // namespace k39
