/*
 * Wraps OpenSSL's hash and random generator, turning their failures into exceptions.
 */
#include "engine/io/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Kerbside {

std::array<uint8_t, 32> Sha256(std::string_view bytes) {
  std::array<uint8_t, 32> digest{};
  // No length is asked for, since SHA-256 fills exactly the 32 bytes of `digest`.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 is not available.");
  }
  return digest;
}

std::vector<uint8_t> SecureRandomBytes(size_t count) {
  std::vector<uint8_t> bytes(count);
  // A null context means OpenSSL's default one.
  if (RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1) {
    throw std::runtime_error("The system gives no random bytes.");
  }
  return bytes;
}

}  // namespace Kerbside
