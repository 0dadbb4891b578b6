/*
 * Binds the cover sprite, four shift actions and the functions of `ShiftToManager` for scripts.
 * The actions have the same script members, so one template registers them and `bindEffects` calls
 * it once per class.
 */
#include "engine/lua/Module.h"
#include "script/api/Families.h"
#include "ui/actions/ShiftToManager.h"
#include "ui/effects/CoverSprite.h"

using namespace engine;
using namespace engine::lua;

namespace {

// `Shift` must offer `create` and `initWithDuration`, or the template fails to compile. The base
// `ActionInterval` is named so that scripts can use a shift as such an action.
template <class Shift>
void bindShift(Module& module, const char* name) {
    module.type<Shift, ActionInterval>(name)
        .function("create", &Shift::create)
        .method("initWithDuration", &Shift::initWithDuration);
}

// Fixes the argument list that scripts use: two textures, then the rectangle. They still see it as
// `initWithTexture`.
bool initWithTextures(CoverSprite& sprite, Texture2D* base, Texture2D* cover, const Rect& rect) {
    return sprite.initWithTexture(base, cover, rect);
}

}  // namespace

void api::bindEffects(Module& module) {
    module.type<CoverSprite, Sprite>("CoverSprite")
        .constructor<>()
        .destructor()
        .method("initWithTexture", initWithTextures, orNil)
        .method("draw", &CoverSprite::draw)
        .method("initProgram", &CoverSprite::initProgram);

    bindShift<CShiftMaskToXAction>(module, "CShiftMaskToXAction");
    bindShift<CShiftObjectToXAction>(module, "CShiftObjectToXAction");
    bindShift<CShiftMaskToYAction>(module, "CShiftMaskToYAction");
    bindShift<CShiftObjectToYAction>(module, "CShiftObjectToYAction");

    module.type<ShiftToManager>("ShiftToManager")
        .function("ExpSetObjectXPos", &ShiftToManager::ExpSetObjectXPos, orNil)
        .function("ExpShiftObjectToXPos", &ShiftToManager::ExpShiftObjectToXPos, orNil)
        .function("ExpSetMaskYPos", &ShiftToManager::ExpSetMaskYPos, orNil)
        .function("ExpShiftMaskToYPos", &ShiftToManager::ExpShiftMaskToYPos)
        .function("ExpSetObjectYPos", &ShiftToManager::ExpSetObjectYPos, orNil)
        .function("ExpShiftObjectToYPos", &ShiftToManager::ExpShiftObjectToYPos, orNil);
}
