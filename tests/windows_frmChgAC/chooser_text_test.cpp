// Text rules of the chooser: padding of list lines, captions and the country lookups.
#include <gtest/gtest.h>

#include "windows/frmChgAC/ChooserText.h"

using namespace chgac;

TEST(ChooserText, PadJoinFillsToWidthOrJoinsWhenFull) {
    EXPECT_EQ(PadJoin("ab", "cd", 6), "ab  cd");
    EXPECT_EQ(PadJoin("abc", "def", 6), "abcdef");
    EXPECT_EQ(PadJoin("abcd", "efg", 6), "abcdefg");
}
