#include "engine/Digest.h"

// The newer EVP interface reads a configuration file and loads providers on first use, which every launch would pay
// for.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

namespace engine {

std::array<unsigned char, 16> Md5(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    MD5(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

} // namespace engine
