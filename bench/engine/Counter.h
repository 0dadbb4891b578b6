#pragma once

/// The class that the binder and the tolua++ generator both bind.
struct Counter {
    int add(int amount) { return total += amount; }

    int total = 0;
};
