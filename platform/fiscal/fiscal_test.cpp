#include "platform/fiscal/fiscal.h"

#include <gtest/gtest.h>

namespace {

TEST(FiscalPrinter, RecordsCallsAndAnswersNotConnected) {
    auto log = std::make_shared<fiscal::CallLog>();
    std::unique_ptr<fiscal::Printer> fp = fiscal::create("FP550.DLL", log);
    EXPECT_EQ(fp->init(), fiscal::kOk);
    EXPECT_EQ(fp->open(1, "19200,n,8,1"), fiscal::kNotConnected);
    EXPECT_EQ(fp->cmdline(85, "B-,TAROS SUPIRKIMAS[IŠĖMIMAS]"), fiscal::kNotOpen);

    fiscal::CallLog want = {
        {"init", {}, fiscal::kOk},
        {"open", {"1", "19200,n,8,1"}, fiscal::kNotConnected},
        {"cmdline", {"85", "B-,TAROS SUPIRKIMAS[IŠĖMIMAS]"}, fiscal::kNotOpen},
    };
    EXPECT_EQ(*log, want);
    EXPECT_EQ(dynamic_cast<fiscal::StandinPrinter&>(*fp).calls(), want);
}

TEST(FiscalPrinter, UnknownClassIsAClearError) {
    try {
        fiscal::create("other.dll");
        FAIL() << "no error";
    } catch (const fiscal::Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"other.dll\""), std::string::npos);
    }
}

}  // namespace
