#include "engine/lua/EngineTypes.h"

#include "engine/base/Geometry.h"
#include "engine/lua/Module.h"

namespace engine::lua {
namespace {

void bindGeometry(Module& module) {
    module.type<Point>("Point")
        .factory(
            [](float x, float y) {
                return Point{x, y};
            },
            defaults(0, 0))
        .variable("x", &Point::x)
        .variable("y", &Point::y);
    module.type<Size>("Size")
        .factory(
            [](float width, float height) {
                return Size{width, height};
            },
            defaults(0, 0))
        .variable("width", &Size::width)
        .variable("height", &Size::height);
    module.type<Rect>("Rect")
        .factory(
            [](float x, float y, float width, float height) {
                return Rect{{x, y}, {width, height}};
            },
            defaults(0, 0, 0, 0))
        .variable("origin", &Rect::origin)
        .variable("size", &Rect::size)
        .method("containsPoint", &Rect::containsPoint);
    module.type<Color3B>("Color3B")
        .factory(
            [](uint8_t r, uint8_t g, uint8_t b) {
                return Color3B{r, g, b};
            },
            defaults(0, 0, 0))
        .variable("r", &Color3B::r)
        .variable("g", &Color3B::g)
        .variable("b", &Color3B::b);
}

}  // namespace

void openEngineTypes(lua_State* state) {
    openBoxes(state);
    Module module(state, Echo::None);
    bindGeometry(module);
    module.type<Object>("Object");
}

}  // namespace engine::lua
