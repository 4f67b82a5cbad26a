// libjpeg's input from an open file, read a chunk at a time, so that memory follows the picture
// and not the file, and reading stops where libjpeg stops.
#include "JpegFileSource.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>
#include <unistd.h>

namespace {

// Large enough that a photo of megabytes takes few reads, small beside any decoded picture.
constexpr std::size_t kChunkBytes = 64 * 1024;

// libjpeg's error exit may jump out of these functions, so nothing in them has a destructor.
struct FileSource {
    jpeg_source_mgr base;
    int descriptor;
    JOCTET* buffer;
    bool startOfFile;
};

FileSource& sourceOf(j_decompress_ptr cinfo)
{
    return *reinterpret_cast<FileSource*>(cinfo->src);
}

void initSource(j_decompress_ptr cinfo)
{
    sourceOf(cinfo).startOfFile = true;
}

boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    FileSource& source = sourceOf(cinfo);
    ssize_t count = 0;
    do
        count = ::read(source.descriptor, source.buffer, kChunkBytes);
    while (count < 0 && errno == EINTR);
    if (count < 0)
        ERREXIT(cinfo, JERR_FILE_READ);
    if (count == 0) {
        if (source.startOfFile)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        // A file cut short ends as if its end-of-image marker followed: libjpeg keeps what it has
        // decoded and warns, as its own file and memory sources do.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source.buffer[0] = 0xFF;
        source.buffer[1] = JPEG_EOI;
        count = 2;
    }
    source.base.next_input_byte = source.buffer;
    source.base.bytes_in_buffer = static_cast<std::size_t>(count);
    source.startOfFile = false;
    return TRUE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    FileSource& source = sourceOf(cinfo);
    while (count > static_cast<long>(source.base.bytes_in_buffer)) {
        count -= static_cast<long>(source.base.bytes_in_buffer);
        fillInputBuffer(cinfo);
    }
    source.base.next_input_byte += count;
    source.base.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void termSource(j_decompress_ptr)
{
}

void* permanent(jpeg_decompress_struct& cinfo, std::size_t bytes)
{
    return (*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_PERMANENT, bytes);
}

} // namespace

void UseFileSource(jpeg_decompress_struct& cinfo, int descriptor)
{
    auto* source = static_cast<FileSource*>(permanent(cinfo, sizeof(FileSource)));
    source->buffer = static_cast<JOCTET*>(permanent(cinfo, kChunkBytes));
    source->descriptor = descriptor;
    source->startOfFile = true;
    source->base.init_source = initSource;
    source->base.fill_input_buffer = fillInputBuffer;
    source->base.skip_input_data = skipInputData;
    source->base.resync_to_restart = jpeg_resync_to_restart;
    source->base.term_source = termSource;
    source->base.bytes_in_buffer = 0;
    source->base.next_input_byte = nullptr;
    cinfo.src = &source->base;
}
