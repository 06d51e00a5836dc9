// SPDX-License-Identifier: MIT
#pragma once

// Hands the pages of memory that the program has freed back to the system. The C library keeps
// freed memory for later allocations, and a burst of input leaves much of it behind: the window
// system's queue of events waiting for the program. Does nothing where the C library has no
// way to do it.
void returnFreedMemory();
