#include "platform/ui/ui.h"

#include <gtest/gtest.h>

namespace {

TEST(UiProgress, FieldsAtTheirColumns) {
    EXPECT_EQ(ui::compose_progress({{0, "120"}, {15, "3"}}), "120            3");
    // Columns count letters, not bytes.
    EXPECT_EQ(ui::compose_progress({{0, "ėė"}, {3, "x"}}), "ėė x");
}

}  // namespace
