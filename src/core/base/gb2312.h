// GB2312 text of record files: conversion from and to the UTF-8 the program
// works in, and cutting to a field's capacity without splitting a character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace qinglan {

// UTF-8 to GB2312 bytes; fails when a character has no GB2312 code.
Expected<std::string> toGb2312(std::string_view utf8);
// UTF-8 to GB2312 bytes, a character without GB2312 code written as '?'.
std::string toGb2312Replacing(std::string_view utf8);
// GB2312 bytes to UTF-8; bytes that form no character become U+FFFD.
std::string fromGb2312(std::string_view gb);
// GB2312 bytes to UTF-8; nothing when a byte forms no character, as only a
// damaged file holds such bytes.
std::optional<std::string> fromGb2312Strict(std::string_view gb);

// The longest prefix of GB2312 bytes that fits `capacity` bytes and ends on
// a character boundary.
std::string_view cutGb2312(std::string_view gb, size_t capacity);

}  // namespace qinglan
