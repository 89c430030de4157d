/*
 * Checks caption stripping: a single & vanishes and a doubled one leaves one, so "&&&x" reads
 * "&x".
 */
#include <gtest/gtest.h>

#include "core/AccessKey.h"

TEST(AccessKey, CaptionReadsAsShown) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Yes", "Yes"}, {"Tom && Jerry", "Tom & Jerry"},
      {"a&b", "ab"},   {"&&&x", "&x"},
      {"end&", "end"}, {"", ""}};
  for (const auto& [caption, shown] : cases)
    EXPECT_EQ(WithoutAccessKeys(caption), shown) << caption;
}
