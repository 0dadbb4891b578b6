#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Sandbox.h"

using Inputs = std::vector<std::string>;

/// Hands bytes of any kind to one reader of outside data. `./check fuzz` has libFuzzer invent them; the tests replay
/// the seeds, and the inputs in findings/NAME/ that once showed a fault.
class FuzzTarget {
public:
    using Factory = std::function<std::unique_ptr<FuzzTarget>()>;

    /// Every target by its name.
    static std::map<std::string, Factory>& all();

    virtual ~FuzzTarget() = default;

    /// Sound inputs, from which a search starts.
    virtual Inputs seeds() const = 0;

    /// States with `EXPECT` what must hold whatever the input is.
    virtual void read(const std::string& input) = 0;

protected:
    /// The demo package, in the search paths.
    FuzzTarget();

    Sandbox files;
};

template <class Target>
struct FuzzRegistration {
    explicit FuzzRegistration(const char* name) { FuzzTarget::all()[name] = std::make_unique<Target>; }
};

/// The contents of the files in a folder of the repository whose names end with `suffix`, by name.
std::map<std::string, std::string> filesIn(const std::string& folder, const std::string& suffix = "");

/// `inputs`, and then those of a folder of the demo.
Inputs withDemoFiles(Inputs inputs, const std::string& folder, const std::string& suffix);
