// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

// The bytes that the C library's allocator was asked for on this thread while `action` ran: the
// work of copying grows with what is copied, and is the same on every run of the same code.
std::size_t bytesAllocatedDuring(const std::function<void()> &action);
