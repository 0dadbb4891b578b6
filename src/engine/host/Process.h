#pragma once

namespace engine {

/// Ends the process at once with status 0. Unlike std::exit it runs no static destructor, so it is safe
/// while the VM's threads and our own workers are still busy.
[[noreturn]] void exitProcess();

}  // namespace engine
