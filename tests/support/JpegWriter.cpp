// Writes small JPEG files for tests, through libjpeg's compressor.
#include "support/JpegWriter.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

// Encodes an in-memory picture with libjpeg and streams it to a stdio file. A one-colour picture
// is filled first and then takes the same path as any other. The Exif block is built separately
// and handed in by the caller, so a test can join it to whatever picture it likes.
void WriteJpeg(const QString& path, int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    WriteJpegImage(path, image);
}

void WriteJpegImage(const QString& path, const QImage& image, const QByteArray& exifBlock)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        throw std::runtime_error("cannot create " + path.toStdString());
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // libjpeg takes extra markers only after jpeg_start_compress and before the first scanline, so
    // the block has to go in here.
    if (!exifBlock.isEmpty())
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exifBlock.constData()),
                          static_cast<unsigned>(exifBlock.size()));
    // RGB888 holds three bytes per pixel in red, green, blue order, which is what input_components
    // and JCS_RGB promise. Rows are fetched one by one because QImage pads them to four bytes.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[] = {const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)))};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // fclose flushes what stdio still buffers, so a late write error shows only here.
    if (std::fclose(file) != 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray ExifWithOrientation(int orientation)
{
    // The length is explicit because the literal holds zero bytes, at which a plain C string would
    // end.
    QByteArray block("Exif\0\0II*\0\x08\0\0\0", 14); // TIFF header: first directory at offset 8
    block.append("\x01\0", 2);                       // one entry
    block.append("\x12\x01\x03\0\x01\0\0\0", 8);     // tag 0x0112, SHORT, count 1
    // The value sits in the first byte of a four-byte little-endian field: orientation 6 becomes
    // 06 00 00 00.
    block.append(static_cast<char>(orientation));
    block.append("\0\0\0", 3);
    block.append("\0\0\0\0", 4);                     // no next directory
    return block;
}
