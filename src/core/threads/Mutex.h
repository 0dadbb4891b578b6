#pragma once

#include <mutex>

/// The game's lock: not recursive, and always taken through a `std::lock_guard`.
using Mutex = std::mutex;
