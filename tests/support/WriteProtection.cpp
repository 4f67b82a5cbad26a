// Makes permission bits bind even for root, so a test can see a write fail: while an instance lives,
// the calling thread runs without the capability that lets root write anywhere.
#include "support/WriteProtection.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool changeEffective(bool keep)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    if (keep)
        data[0].effective |= data[0].permitted & kOverrides;
    else
        data[0].effective &= ~kOverrides;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

WithoutWriteOverride::WithoutWriteOverride()
    : dropped(geteuid() == 0 && changeEffective(false))
{
}

WithoutWriteOverride::~WithoutWriteOverride()
{
    if (dropped)
        changeEffective(true);
}
