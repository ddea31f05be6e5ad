#pragma once
// The text of a scene-manager option fetched into a fixed buffer: the engine
// writes raw data there, so the text ends at the first zero byte or at the
// buffer's end, whichever comes first.

#include <cstddef>
#include <string>

inline constexpr std::size_t kOptionBufferSize = 100;

std::string sceneOptionText(const char (&buffer)[kOptionBufferSize]);
