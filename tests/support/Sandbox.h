#pragma once

#include <string>
#include <string_view>

/// A fresh package and writable directory, which the engine's file utilities use while this lives.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Absolute paths inside the package and inside the writable directory.
    std::string package(const std::string& name = "") const { return mRoot + "/package/" + name; }
    std::string home(const std::string& name = "") const { return mRoot + "/home/" + name; }

    void addToPackage(const std::string& name, std::string_view content) const;
    void addToHome(const std::string& name, std::string_view content) const;

    /// Fills the package with a copy of the demo package.
    void copyDemoPackage() const;

    /// Has a folder of the package searched after the others.
    static void addSearchPath(const std::string& folder);

private:
    std::string mRoot;
};
