#include "core/files/EncodedResources.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "BuildSettings.h"
#include "core/files/GameFiles.h"
#include "core/files/Rc4.h"
#include "engine/files/Crc16.h"
#include "support/Sandbox.h"

using namespace std::string_literals;

namespace {

// The encoders below share no code with the decoder, and work with whatever key the build has.
const std::string kKey = settings::kResourceKey;

std::string textbookRc4(const std::string& key, std::string bytes) {
    int s[256];
    for (int i = 0; i < 256; ++i) s[i] = i;
    for (int i = 0, j = 0; i < 256; ++i) std::swap(s[i], s[j = (j + s[i] + key[i % key.size()]) % 256]);
    int i = 0;
    int j = 0;
    for (char& byte : bytes) {
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        std::swap(s[i], s[j]);
        byte ^= s[(s[i] + s[j]) % 256];
    }
    return bytes;
}

std::string deflated(const std::string& content) {
    uLongf size = compressBound(content.size());
    std::vector<Bytef> stream(size);
    compress2(stream.data(), &size, reinterpret_cast<const Bytef*>(content.data()), content.size(), Z_BEST_SPEED);
    return {stream.begin(), stream.begin() + size};
}

std::string texture(const std::string& content) {
    const std::string start = textbookRc4(kKey, content.substr(0, 128));
    return "\xEF\xFE\x80" + start + content.substr(start.size());
}

std::string document(const std::string& content) { return "\xEF\xFE\xFF" + textbookRc4(kKey, deflated(content)); }

std::string repeatingKey(char mode, const std::string& content) {
    std::string file = "\xEF\xFE"s + mode;
    size_t distance = 0;
    for (const char byte : deflated(content)) file += static_cast<char>(byte ^ kKey[++distance % 39]);
    return file;
}

std::string sample(size_t size) {
    std::string content;
    for (int line = 0; content.size() < size; ++line) content += std::to_string(line) + "\0\xFF\n"s;
    return content.substr(0, size);
}

constexpr size_t kMiB = 1 << 20;

}  // namespace

TEST(Rc4, MatchesAPublishedVector) {
    const std::string cipher = "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3";
    EXPECT_EQ(textbookRc4("Key", "Plaintext"), cipher);

    Rc4State state;
    std::string bytes = "Plaintext";
    EXPECT_EQ(av_rc4_init(state, "Key", 23), -1);
    ASSERT_EQ(av_rc4_init(state, "Key", 24), 0);
    av_rc4_crypt(state, bytes.data(), bytes.data(), 8);
    av_rc4_crypt(state, &bytes[8], nullptr, 1);
    bytes[8] ^= 't';
    EXPECT_EQ(bytes, cipher);
}

TEST(EncodedResources, EachFormDecodesUpToItsLimit) {
    for (const std::string plain : {"", "\xEF", "\xEF\xBB\xBFtext"}) EXPECT_EQ(getEncodeBuffer(plain), plain);
    for (const size_t size : {0, 97, 128, 997}) EXPECT_EQ(getEncodeBuffer(texture(sample(size))), sample(size));
    for (const size_t size : {size_t{0}, kMiB}) EXPECT_TRUE(getEncodeBuffer(document(sample(size))) == sample(size));
    EXPECT_TRUE(getEncodeBuffer(repeatingKey(2, sample(16384))) == sample(16384));
    EXPECT_TRUE(getEncodeBuffer(repeatingKey('\xFE', sample(2000000))) == sample(2000000));
}

TEST(EncodedResources, DamagedOrOversizedFilesDecodeToNothing) {
    const std::string files[] = {"\xEF\xFE",
                                 "\xEF\xFE\xFF",
                                 "\xEF\xFE\x01",
                                 repeatingKey(0, ""),
                                 repeatingKey(2, sample(16385)),
                                 document(sample(kMiB + 1)),
                                 document(sample(500)).substr(0, 100)};
    for (const std::string& file : files) EXPECT_FALSE(getEncodeBuffer(file)) << "case " << &file - files;
}

TEST(EncodedResources, TheEncoderWritesOnlyWhatDecodesAgain) {
    for (const size_t mode : {1, 0x7F, 0x81, 0xFE}) {
        const std::string content(mode * 8192 - 1, 'x');
        EXPECT_TRUE(getEncodeBuffer("\xEF\xFE" + encBuffer(content).value()) == content) << mode;
    }
    for (const size_t mode : {0x80, 0xFF, 0x101}) EXPECT_FALSE(encBuffer(std::string(mode * 8192 - 1, 'x'))) << mode;
    EXPECT_FALSE(encBuffer("too short to shrink"));
}

TEST(EncodedResources, ASavedFileIsReadDecodedWithTheChecksumOfItsStoredBytes) {
    const Sandbox sandbox;
    engine::FileUtils::instance().setDecodeBufferFun(getEncodeBuffer);
    const std::string path = sandbox.home("new/folders/table.txt");
    ASSERT_TRUE(saveFileInPath(path, document("content")));
    EXPECT_FALSE(saveFileInPath(path + "/below a file", "x"));

    uint16_t crc = 0;
    EXPECT_EQ(getFileData(path, engine::IfMissing::StayQuiet, &crc), "content");
    EXPECT_EQ(crc, engine::crc16(document("content")));
}
