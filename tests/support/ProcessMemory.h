// This process's memory as the kernel counts it, for checks and figures that memory stays bounded.
#pragma once

// Resident memory now (VmRSS) and at its highest (VmHWM), in KiB; -1 when the kernel does not say.
long ResidentKb();
long PeakResidentKb();
// Starts the highest mark afresh from the memory resident now.
void ResetPeakResident();
// Hands freed memory back to the system where the allocator would keep it: the sanitizers hold freed
// blocks in quarantine, which would hide memory given back.
void ReturnFreedMemory();
