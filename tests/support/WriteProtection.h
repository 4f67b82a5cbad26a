// Makes permission bits bind even for root, so a test can see a write fail: while an instance lives,
// the calling thread runs without the capability that lets root write anywhere.
#pragma once

class WithoutWriteOverride {
public:
    WithoutWriteOverride();
    ~WithoutWriteOverride();
    WithoutWriteOverride(const WithoutWriteOverride&) = delete;
    WithoutWriteOverride& operator=(const WithoutWriteOverride&) = delete;

private:
    bool dropped = false;
};
