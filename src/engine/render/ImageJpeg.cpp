/*
 * Decodes and encodes JPEG through libjpeg. Its calls run in batches inside ErrorTrap::run(),
 * where a failure jumps back and becomes an ImageError. Objects with destructors, such as the
 * Image, are made between or outside the batches. The codec structs free libjpeg's memory on
 * either way out.
 */
#include "engine/render/ImageCodecs.h"

#include <jerror.h>
#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

namespace engine::codecs {
namespace {

constexpr int kQuality = 90;

/// Turns libjpeg's errors, which would end the process, into exceptions.
class ErrorTrap : public jpeg_error_mgr {
public:
    ErrorTrap() {
        // Fills in all handlers, so the two replacements must come after it.
        jpeg_std_error(this);
        error_exit = escape;
        // A file that ends early is only a warning to libjpeg, which would paint the rest grey.
        emit_message = [](j_common_ptr codec, int /*level*/) {
            if (codec->err->msg_code == JWRN_JPEG_EOF) escape(codec);
        };
    }

    /// An error jumps out of `calls`, so they must hold nothing that needs a destructor.
    template <class Calls>
    void run(Calls calls) {
        // setjmp gives 0 at first and 1 after escape() jumps here. The throw thus starts in this
        // frame and does not have to pass through libjpeg's C code. The jump target is good only
        // until run() returns, so each batch needs its own run().
        if (setjmp(mEscape) != 0) throw ImageError(mMessage);
        calls();
    }

private:
    static void escape(j_common_ptr codec) {
        // The cast holds because both codecs set err to an ErrorTrap.
        auto* trap = static_cast<ErrorTrap*>(codec->err);
        trap->format_message(codec, trap->mMessage);
        std::longjmp(trap->mEscape, 1);
    }

    std::jmp_buf mEscape{};
    char mMessage[JMSG_LENGTH_MAX]{};
};

struct Decoder : jpeg_decompress_struct {
    ~Decoder() { jpeg_destroy_decompress(this); }
};

struct Encoder : jpeg_compress_struct {
    ~Encoder() {
        jpeg_destroy_compress(this);
        // jpeg_mem_dest allocates this buffer with malloc and leaves freeing it to the caller.
        std::free(output);
    }

    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
};

/// libjpeg takes rows as mutable even where it only reads them.
JSAMPROW rowOf(const Image& image, JDIMENSION y) {
    return reinterpret_cast<JSAMPROW>(const_cast<Color4B*>(&image.at(0, static_cast<int>(y))));
}

}  // namespace

Image decodeJpeg(std::string_view bytes) {
    ErrorTrap trap;
    Decoder decoder{};
    // Must be set before the create call, which can already report an error.
    decoder.err = &trap;
    trap.run([&] {
        jpeg_create_decompress(&decoder);
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&decoder, TRUE);
    });

    checkSize(decoder.image_width, decoder.image_height);
    Image image(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height));
    // jpeg_read_header chooses a default colour space, so this comes after it and before
    // decompression starts.
    decoder.out_color_space = JCS_EXT_RGBA;
    trap.run([&] {
        jpeg_start_decompress(&decoder);
        // jpeg_read_scanlines advances output_scanline, which ends the loop.
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = rowOf(image, decoder.output_scanline);
            jpeg_read_scanlines(&decoder, &row, 1);
        }
    });
    return image;
}

std::string encodeJpeg(const Image& image) {
    ErrorTrap trap;
    Encoder encoder{};
    encoder.err = &trap;
    trap.run([&] {
        jpeg_create_compress(&encoder);
        jpeg_mem_dest(&encoder, &encoder.output, &encoder.outputSize);
        encoder.image_width = image.width();
        encoder.image_height = image.height();
        encoder.input_components = sizeof(Color4B);
        encoder.in_color_space = JCS_EXT_RGBA;
        // Needs in_color_space to be set already, and resets the quality, which is therefore set
        // next.
        jpeg_set_defaults(&encoder);
        jpeg_set_quality(&encoder, kQuality, TRUE);
        jpeg_start_compress(&encoder, TRUE);
        while (encoder.next_scanline < encoder.image_height) {
            JSAMPROW row = rowOf(image, encoder.next_scanline);
            jpeg_write_scanlines(&encoder, &row, 1);
        }
        // Flushes the last data and stores the final outputSize.
        jpeg_finish_compress(&encoder);
    });
    return {reinterpret_cast<const char*>(encoder.output), encoder.outputSize};
}

}  // namespace engine::codecs
