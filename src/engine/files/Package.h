#pragma once

#include <optional>
#include <string>

/// The read-only files that come with the application, named by paths relative to the package's root.
namespace engine::package {

/// Says where the package is. The host calls it before the launch.
void open(const std::string& location);

bool contains(const std::string& path);
std::optional<std::string> read(const std::string& path);

}  // namespace engine::package
