/*
 * Checks that sceneOptionText turns a fixed-size char buffer into a string ending at the first
 * zero, or at the buffer's end.
 */
#include "app/sceneOptionText.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SceneOptionText, StopsAtTheFirstZeroOrTheBufferEnd)
{
    char buffer[kOptionBufferSize];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(sceneOptionText(buffer), std::string(kOptionBufferSize, 'x'));
    std::strcpy(buffer, "Size");
    EXPECT_EQ(sceneOptionText(buffer), "Size");
    buffer[0] = 0;
    EXPECT_EQ(sceneOptionText(buffer), "");
}
