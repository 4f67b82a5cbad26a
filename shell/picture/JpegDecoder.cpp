// Decodes JPEG files through libjpeg into upright RGB pictures; any file it cannot read becomes an error.
#include "JpegDecoder.h"

#include "ExifOrientation.h"
#include "FileError.h"
#include "JpegColorSpace.h"
#include "JpegFileSource.h"
#include "RegularFile.h"

#include <algorithm>
#include <csetjmp>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// decoding function. No C++ object with a destructor lives in the frames the jump leaves.
struct ErrorManager {
    jpeg_error_mgr base;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char fatalMessage[JMSG_LENGTH_MAX];
    bool tooManyScans;
    QStringList* warnings;
};

void exitWithError(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    manager->base.format_message(cinfo, manager->fatalMessage);
    std::longjmp(manager->jump, 1);
}

void limitScans(j_common_ptr cinfo)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number <= kMaxScans)
        return;
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    manager->tooManyScans = true;
    std::longjmp(manager->jump, 1);
}

void collectWarning(j_common_ptr cinfo, int level)
{
    // Level -1 is a warning about the data; higher levels are trace messages.
    if (level != -1)
        return;
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    char message[JMSG_LENGTH_MAX];
    manager->base.format_message(cinfo, message);
    if (manager->warnings->size() < 10)
        manager->warnings->append(QString::fromLocal8Bit(message));
}

[[noreturn]] void failWith(const QString& path, FileError::Kind kind, const QString& reason, qint64 limit = 0)
{
    throw FileError(FileError::Action::LoadPicture, kind, path, reason, limit);
}

// Adobe writes CMYK inverted (0 is full ink), which is what libjpeg hands back for such files.
QRgb rgbFromCmyk(const JSAMPLE* cmyk, bool inverted)
{
    int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

void convertCmykRow(const JSAMPLE* cmyk, QImage& image, int row, bool inverted)
{
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, row, rgbFromCmyk(cmyk + 4 * x, inverted));
}

// A full-size picture is only ever shown as it is, so it is kept at three bytes a pixel, a quarter
// less memory; scaled pictures are scaled again for drawing, which wants one word a pixel.
QImage::Format outputFormat(int scaleEighths)
{
    return scaleEighths == kFullScale ? QImage::Format_RGB888 : QImage::Format_RGB32;
}

J_COLOR_SPACE outputColorSpace(QImage::Format format)
{
    return format == QImage::Format_RGB888 ? JCS_EXT_RGB : kRgb32ColorSpace;
}

bool pictureTooLarge(const jpeg_decompress_struct& cinfo)
{
    return std::int64_t{cinfo.image_width} * cinfo.image_height > kMaxPicturePixels;
}

int orientationOf(const jpeg_decompress_struct& cinfo)
{
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1)
            return ExifOrientation(marker->data, marker->data_length);
    }
    return 1;
}

// Where libjpeg reads from: bytes in memory, or else an open file.
struct JpegInput {
    const QByteArray* data = nullptr;
    int descriptor = -1;
};

// What one guarded libjpeg run asks for and what it found.
struct DecodeJob {
    JpegInput input;
    int scaleEighths; // 0 reads the header only
    JpegHeader header;
    QImage image;
    QByteArray cmykRow;
    bool tooLarge = false;
};

// Runs libjpeg with its error manager in place; returns false, with the manager's message, on a fatal error.
bool decodeGuarded(jpeg_decompress_struct& cinfo, ErrorManager& errors, DecodeJob& job)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    errors.progress.progress_monitor = limitScans;
    cinfo.progress = &errors.progress;
    if (job.input.data)
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(job.input.data->constData()),
                     static_cast<unsigned long>(job.input.data->size()));
    else
        UseFileSource(cinfo, job.input.descriptor);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    job.header.storedSize = QSize(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    job.header.orientation = orientationOf(cinfo);
    if (pictureTooLarge(cinfo)) {
        job.tooLarge = true;
        return false;
    }
    if (job.scaleEighths == 0)
        return true;
    cinfo.scale_num = static_cast<unsigned>(job.scaleEighths);
    cinfo.scale_denom = kFullScale;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    const QImage::Format format = outputFormat(job.scaleEighths);
    cinfo.out_color_space = cmyk ? JCS_CMYK : outputColorSpace(format);
    jpeg_start_decompress(&cinfo);

    QImage& image = job.image;
    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), format);
    if (image.isNull())
        ERREXIT1(&cinfo, JERR_OUT_OF_MEMORY, 0);
    if (cmyk)
        job.cmykRow.resize(static_cast<qsizetype>(cinfo.output_width) * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW row = cmyk ? reinterpret_cast<JSAMPROW>(job.cmykRow.data()) : image.scanLine(y);
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk)
            convertCmykRow(row, image, y, cinfo.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

void runJob(DecodeJob& job, QStringList& warnings, const QString& path)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = exitWithError;
    errors.base.emit_message = collectWarning;
    errors.warnings = &warnings;
    const bool ok = decodeGuarded(cinfo, errors, job);
    jpeg_destroy_decompress(&cinfo);
    if (job.tooLarge)
        failWith(path, FileError::Kind::PictureTooLarge, QString(), kMaxPicturePixels);
    if (errors.tooManyScans)
        failWith(path, FileError::Kind::TooManyScans, QString(), kMaxScans);
    if (!ok)
        failWith(path, FileError::Kind::NotAPicture, QString::fromLocal8Bit(errors.fatalMessage));
}

// The picture file, open for reading; a file that is not a picture file at all is refused here.
void checkPictureFile(const RegularFile& file, const QString& path)
{
    if (!file.IsOpen())
        throw file.Failure(FileError::Action::LoadPicture);
    if (file.Size() > kMaxPictureFileBytes)
        failWith(path, FileError::Kind::FileTooLarge, QString(), kMaxPictureFileBytes);
}

JpegHeader readHeader(JpegInput input, const QString& path)
{
    DecodeJob job{input, 0, {}, {}, {}};
    QStringList warnings;
    runJob(job, warnings, path);
    return job.header;
}

DecodedJpeg decode(JpegInput input, const QString& path, int scaleEighths)
{
    DecodeJob job{input, std::clamp(scaleEighths, 1, kFullScale), {}, {}, {}};
    DecodedJpeg decoded;
    runJob(job, decoded.warnings, path);
    decoded.image = ApplyOrientation(job.image, job.header.orientation);
    return decoded;
}

// libjpeg rounds a scaled side up.
int scaledSide(int side, int scaleEighths)
{
    return static_cast<int>((std::int64_t{side} * scaleEighths + kFullScale - 1) / kFullScale);
}

} // namespace

QSize JpegHeader::uprightSize() const
{
    return SwapsSides(orientation) ? storedSize.transposed() : storedSize;
}

JpegHeader ReadJpegHeader(const QByteArray& data, const QString& path)
{
    return readHeader({&data, -1}, path);
}

JpegHeader ReadJpegFileHeader(const QString& path)
{
    const RegularFile file(path);
    checkPictureFile(file, path);
    return readHeader({nullptr, file.Descriptor()}, path);
}

DecodedJpeg DecodeJpegData(const QByteArray& data, const QString& path, int scaleEighths)
{
    return decode({&data, -1}, path, scaleEighths);
}

DecodedJpeg DecodeJpegFile(const QString& path, int scaleEighths)
{
    const RegularFile file(path);
    checkPictureFile(file, path);
    return decode({nullptr, file.Descriptor()}, path, scaleEighths);
}

int ScaleCovering(QSize natural, QSize drawn)
{
    for (int scale = 1; scale < kFullScale; ++scale) {
        if (scaledSide(natural.width(), scale) >= drawn.width() && scaledSide(natural.height(), scale) >= drawn.height())
            return scale;
    }
    return kFullScale;
}
