#include <gmock/gmock.h>

#include <algorithm>

#include "core/codecs/AES.h"
#include "core/codecs/Base64.h"
#include "core/codecs/DES.h"
#include "core/codecs/MD5.h"
#include "engine/base/Format.h"
#include "support/LogCapture.h"
#include "support/Noise.h"
#include "support/Sandbox.h"
#include "support/Shell.h"

namespace {

template <class Block>
Block blockOf(std::string_view bytes) {
    Block block;
    std::copy_n(bytes.begin(), block.size(), block.begin());
    return block;
}

std::string hex(const std::string& bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += engine::format("%02x", byte);
    return digits;
}

std::string withBitsReversed(std::string bytes) {
    for (char& byte : bytes) {
        int reversed = 0;
        for (int bit = 0; bit < 8; ++bit) reversed = reversed << 1 | (byte >> bit & 1);
        byte = static_cast<char>(reversed);
    }
    return bytes;
}

class Codecs : public testing::Test {
protected:
    std::string openssl(const std::string& arguments, const std::string& input) {
        sandbox.addToHome("input", input);
        return shell("openssl " + arguments + " < " + sandbox.home("input"));
    }

    Sandbox sandbox;
};

TEST_F(Codecs, Md5MatchesOpenSslAroundEveryBoundary) {
    for (const size_t size : {0, 1, 55, 56, 63, 64, 65, 4096, 100'000}) {
        const std::string expected = openssl("md5 -r", noise(size)).substr(0, 32);
        EXPECT_EQ(MD5::md5(noise(size)), expected) << size;
        EXPECT_EQ(MD5::sum(sandbox.home("input")), expected) << size;
    }
}

TEST_F(Codecs, AnUnreadableFileHasNoDigest) {
    LogCapture log;
    EXPECT_EQ(MD5::sum(sandbox.home()), "");
    EXPECT_EQ(MD5::sum("absent"), "");
    EXPECT_THAT(log.text(), testing::HasSubstr("absent can't be opened.\n"));
}

TEST_F(Codecs, AesIsOpenSslsWithItsDirectionsSwappedAndTheTailKept) {
    const std::string keyBytes = noise(16, 2);
    const auto key = blockOf<AES::Key>(keyBytes);
    const std::string blocks = noise(1024);
    const std::string forward = openssl("enc -aes-128-ecb -nopad -K " + hex(keyBytes), blocks);
    EXPECT_EQ(AES::Decrypt(blocks + "tail", key), forward + "tail");
    EXPECT_EQ(AES::Encrypt(forward + "tail", key), blocks + "tail");
    EXPECT_EQ(AES::Cipher(blockOf<AES::Block>(blocks), key), blockOf<AES::Block>(forward));
    EXPECT_EQ(AES::InvCipher(blockOf<AES::Block>(forward), key), blockOf<AES::Block>(blocks));
}

TEST_F(Codecs, DesIsOpenSslsWithEachBytesBitsReversed) {
    using kro::codec::DES;
    const std::string key = noise(8, 2);
    const std::string plain = noise(1024);
    // Triple DES under one key is DES, which OpenSSL no longer offers by itself.
    const std::string command = "enc -des-ede3 -nopad -K " + hex(withBitsReversed(key + key + key));
    const std::string encoded = withBitsReversed(openssl(command, withBitsReversed(plain)));

    const DES des(blockOf<DES::Block>(key));
    for (size_t at = 0; at < plain.size(); at += 8) {
        ASSERT_EQ(des.Encode(blockOf<DES::Block>(plain.substr(at))), blockOf<DES::Block>(encoded.substr(at)));
        ASSERT_EQ(des.Decode(blockOf<DES::Block>(encoded.substr(at))), blockOf<DES::Block>(plain.substr(at)));
    }
}

TEST_F(Codecs, Base64MatchesOpenSslAndSkipsItsLineBreaks) {
    for (const int length : {0, 1, 2, 3, 1000}) {
        const std::string bytes = noise(length);
        EXPECT_EQ(core_base64Encode(bytes.data(), length), openssl("base64 -A", bytes));

        std::string decoded(length, '\0');
        size_t size = decoded.size();
        EXPECT_TRUE(CBase64::Decode(openssl("base64", bytes), decoded.data(), size));
        EXPECT_EQ(decoded.substr(0, size), bytes);
    }
    EXPECT_EQ(core_base64Encode(nullptr, 3) + core_base64Encode("abc", -1), "");
}

TEST_F(Codecs, Base64StaysWithinItsBuffer) {
    char buffer[] = "......";
    size_t size = 4;
    EXPECT_FALSE(CBase64::Encode("ab", buffer, size));
    EXPECT_FALSE(CBase64::Decode("YWJjZGU=", buffer, size));
    EXPECT_STREQ(buffer, "......");

    size = 5;
    EXPECT_FALSE(CBase64::Encode("ab", nullptr, size));
    EXPECT_TRUE(CBase64::Encode("ab", buffer, size));
    EXPECT_STREQ(buffer, "YWI=");
    EXPECT_EQ(size, 4u);
}

}  // namespace
