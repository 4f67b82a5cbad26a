// A large picture's memory stays in the process once freed, for the next picture, and goes back to the
// system when asked.
#include "HeldMemory.h"

#include "support/ProcessMemory.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr long kPictureKb = 24 * 1024;
constexpr long kSlackKb = 4 * 1024;

TEST(HeldMemory, keepsAFreedPictureUntilReleased)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in its own way";
#endif
    HoldFreedMemory();
    const long before = ResidentKb();
    {
        QImage picture(4096, kPictureKb * 1024 / (4096 * 4), QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    const long held = ResidentKb();
    ReleaseHeldMemory();
    const long released = ResidentKb();
    EXPECT_GT(held - before, kPictureKb - kSlackKb) << "the freed picture went back to the system at once";
    EXPECT_LT(released - before, kSlackKb) << "the held picture did not go back when asked";
}

} // namespace
