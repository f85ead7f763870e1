#include "foundation/text/Sha256.h"

#include <cstdint>

#include <sha2.h>

std::string Sha256Hex(std::string_view bytes) {
    char digits[SHA256_DIGEST_STRING_LENGTH];
    return SHA256Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}
