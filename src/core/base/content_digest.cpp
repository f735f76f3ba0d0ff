/*
 * Writes the digest as sixteen lower-case hexadecimal digits, padded with leading zeros.
 */
#include "base/content_digest.h"

#include <fmt/format.h>

namespace qinglan {

std::string ContentDigest::hex() const { return fmt::format("{:016x}", hash_); }

}  // namespace qinglan
