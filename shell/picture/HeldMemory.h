// A large picture's memory, kept for the next one: opening one preview after another would otherwise
// hand each decoded picture back to the system and fault the next one in afresh, page by page, which
// costs more than half its decode again on a slow machine.
#pragma once

// Keeps freed memory in the process for reuse, however large, until ReleaseHeldMemory. Called once, at
// start.
void HoldFreedMemory();
// Hands back to the system what HoldFreedMemory kept, as once the last preview's window has gone.
void ReleaseHeldMemory();
