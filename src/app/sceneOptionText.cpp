/*
 * The search is bounded by the buffer's size: 100 bytes without a zero give a text of 100
 * characters.
 */
#include "app/sceneOptionText.h"

#include <cstring>

std::string sceneOptionText(const char (&buffer)[kOptionBufferSize])
{
    const void* zero = std::memchr(buffer, 0, kOptionBufferSize);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - buffer)
                                    : kOptionBufferSize;
    return std::string(buffer, length);
}
