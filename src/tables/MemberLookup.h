#pragma once

#include <string>

namespace engine {
class Node;
}

/// A loaded layout, as far as the goods resolver needs one: its members by name.
class MemberLookup {
public:
    /// The member of that name, whatever its letter case, or null.
    virtual engine::Node* getVariable(const std::string& name) const = 0;

protected:
    ~MemberLookup() = default;
};
