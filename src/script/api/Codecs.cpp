#include <algorithm>
#include <stdexcept>

#include "core/codecs/AES.h"
#include "core/codecs/MD5.h"
#include "engine/lua/Module.h"
#include "script/api/Families.h"

namespace {

using namespace engine::lua;

/// Lua strings are shared and must not change, so the result is a new string and the output argument goes unused.
template <auto cipher>
std::string applyCipher(AES& /*self*/, Bytes input, unsigned length, Bytes /*output*/, Bytes keyText) {
    AES::Key key;
    if (keyText.size() < key.size()) throw std::invalid_argument("the key is shorter than 16 bytes");
    std::copy_n(keyText.begin(), key.size(), key.begin());
    return cipher(input.first(static_cast<int>(length)), key);
}

}  // namespace

void api::bindCodecs(Module& module) {
    module.type<AES>("AES")
        .constructor<>()
        .destructor()
        .method("Encrypt", applyCipher<AES::Encrypt>)
        .method("Decrypt", applyCipher<AES::Decrypt>);
    module.type<MD5>("MD5")
        .function("md5", &MD5::md5, echo)
        .function("md5", [](Bytes data, int length) { return MD5::md5(data.first(length)); })
        .function("sum", &MD5::sum);
}
