// The floors: what one picture costs with nothing around it.
#include "RawDecode.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {

[[noreturn]] void fail(const QString& path, const char* reason)
{
    // Ends the whole program with status 2, so callers have no error value to check.
    std::fprintf(stderr, "zapamo_bench: cannot decode %s: %s\n", qPrintable(path), reason);
    std::exit(2);
}

// Our own files never fail, so a fatal libjpeg error simply ends the run with its message.
[[noreturn]] void exitWithMessage(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    // libjpeg requires that its error_exit never returns, as the decoder cannot go on from there.
    std::exit(2);
}

} // namespace

QSize DecodeWithLibjpeg(const QString& path, int scaleEighths, Pixels pixels)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        fail(path, "cannot open");
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    // Left uninitialised, like any buffer a reader fills.
    std::unique_ptr<unsigned char[]> data(new unsigned char[std::size_t(size)]);
    // An empty file or a short read counts as a failure, reported once the file is closed.
    const bool read = size > 0 && std::fread(data.get(), 1, std::size_t(size), file) == std::size_t(size);
    std::fclose(file);
    if (!read)
        fail(path, "cannot read");

    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_decompress, which can itself report
    // an error.
    cinfo.err = jpeg_std_error(&errors);
    errors.error_exit = exitWithMessage;
    jpeg_create_decompress(&cinfo);
    // libjpeg reads straight from this buffer, so data must live until the decoding ends.
    jpeg_mem_src(&cinfo, data.get(), static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // Set between the header, which fills in the defaults, and the start, which fixes the output
    // size: 4 eighths turn 4000 x 3000 into 2000 x 1500.
    cinfo.scale_num = static_cast<unsigned>(scaleEighths);
    cinfo.scale_denom = 8;
    cinfo.out_color_space = pixels == Pixels::Rgb ? JCS_RGB : JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = std::size_t(cinfo.output_width) * std::size_t(cinfo.output_components);
    std::unique_ptr<unsigned char[]> output(new unsigned char[stride * cinfo.output_height]);
    std::vector<JSAMPROW> rows(cinfo.output_height);
    for (JDIMENSION y = 0; y < cinfo.output_height; ++y)
        rows[y] = output.get() + stride * y;
    // One call may deliver fewer lines than asked for, so the loop goes on from output_scanline,
    // which libjpeg advances.
    while (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, rows.data() + cinfo.output_scanline, cinfo.output_height - cinfo.output_scanline);
    jpeg_finish_decompress(&cinfo);
    const QSize decoded(int(cinfo.output_width), int(cinfo.output_height));
    jpeg_destroy_decompress(&cinfo);
    return decoded;
}
