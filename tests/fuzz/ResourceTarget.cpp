/*
 * Checks the resource decoder and the packet inflater against each other and against their
 * encoders. `read` uses the input in three ways: as a file to decode, as a compressed stream
 * wrapped into a document, and as plain content that must survive encoding and decoding.
 */
#include <zlib.h>

#include "BuildSettings.h"
#include "core/files/EncodedResources.h"
#include "core/files/Rc4.h"
#include "fuzz/FuzzTarget.h"
#include "net/PacketBase.h"

namespace {

const std::string kMarker = "\xEF\xFE";

std::string deflated(const std::string& content) {
    uLongf size = compressBound(content.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
             content.size());
    // `compress` has set `size` to the length really used, below or at the bound that was
    // reserved.
    return stream.substr(0, size);
}

std::string asDocument(std::string stream) {
    const std::string_view key = settings::kResourceKey;
    Rc4State state;
    av_rc4_init(state, key.data(), static_cast<int>(key.size()) * 8);
    av_rc4_crypt(state, stream.data(), stream.data(), stream.size());
    return kMarker + '\xFF' + stream;
}

/// The decoder that every file passes through, and the inflating of packets.
class ResourceTarget : public FuzzTarget {
public:
    Inputs seeds() const override {
        const std::string text(9000, 'k');
        return {"plain", deflated(text), asDocument(deflated(text)), kMarker + encBuffer(text).value(),
                kMarker + '\x80' + std::string(200, 't')};
    }

    void read(const std::string& input) override {
        const auto content = getEncodeBuffer(input);
        // Without the marker a file counts as plain and must come back unchanged.
        if (input.rfind(kMarker, 0) != 0) {
            EXPECT_EQ(content, input);
        }
        // At most 2,080,768 bytes; a refused input counts as empty.
        EXPECT_LE(content.value_or("").size(), 254u * 8192);
        checkAsStream(input);
        checkAsContent(input);
    }

private:
    /// A document that decodes holds what its stream inflates to.
    static void checkAsStream(const std::string& stream) {
        std::string inflated;
        if (PacketBase::InflateMemoryWithHint(stream, inflated, 1) != Z_OK) {
            // A failed inflation must not leave partial output behind.
            EXPECT_EQ(inflated, "");
        } else if (const auto content = getEncodeBuffer(asDocument(stream))) {
            EXPECT_EQ(*content, inflated);
        }
    }

    static void checkAsContent(const std::string& content) {
        // RC4 combines the data with a key stream by exclusive or, so applying it twice with the
        // same key restores the content.
        EXPECT_EQ(rc4TextureBuffer(rc4TextureBuffer(content)), content);
        if (const auto encoded = encBuffer(content)) {
            EXPECT_EQ(getEncodeBuffer(kMarker + *encoded), content);
        }
    }
};

const FuzzRegistration<ResourceTarget> registration("resource");

}  // namespace
