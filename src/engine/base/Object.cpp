#include "engine/base/Object.h"

#include <limits>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine {

void Object::release() const {
    if (--mReferences > 0) return;
    // A destructor may take a passing reference to its own object; that must not delete it a second time.
    mReferences = std::numeric_limits<int>::max() / 2;
    delete this;
}

namespace autoreleasePool {
namespace {

std::vector<Ref<Object>>& pooled() {
    static Immortal<std::vector<Ref<Object>>> objects;
    return *objects;
}

}  // namespace

void add(Ref<Object> object) { pooled().push_back(std::move(object)); }

void drain() {
    // One at a time, because a destructor may add to the pool.
    while (!pooled().empty()) {
        const Ref<Object> last = std::move(pooled().back());
        pooled().pop_back();
    }
}

}  // namespace autoreleasePool
}  // namespace engine
