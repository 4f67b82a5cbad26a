// libjpeg's input from an open file, read a chunk at a time, so that memory follows the picture
// and not the file, and reading stops where libjpeg stops.
#pragma once

struct jpeg_decompress_struct;

// The source lives in libjpeg's own memory and goes with the decompressor; the file stays the caller's.
void UseFileSource(jpeg_decompress_struct& cinfo, int descriptor);
