/*
 * Makes the lookup functions for frame, content, quality, VIP level and team images callable from
 * Lua. They are free functions, so they go on the module itself and not under a type. The five
 * sprite functions share one set of options, and the others are registered without any.
 */
#include "core/SettingImages.h"

#include "engine/lua/Module.h"
#include "engine/scene/Sprite.h"
#include "script/api/Families.h"

using namespace engine::lua;

void api::bindSettingImages(Module& module) {
    // Joins two options in one value: a default for the last argument, which scripts may therefore
    // leave out, and noEcho.
    const Options optionalSuffix = defaults("") | noEcho;
    module.function("getFrameColor", getFrameColor)
        .function("getFrameNormalSpirte", getFrameNormalSpirte, optionalSuffix)
        .function("getFrameSelectedSpirte", getFrameSelectedSpirte, optionalSuffix)
        .function("getFrameDisabledSpirte", getFrameDisabledSpirte, optionalSuffix)
        .function("getContentUnselectedSpirte", getContentUnselectedSpirte, optionalSuffix)
        .function("getContentSelectedSpirte", getContentSelectedSpirte, optionalSuffix)
        .function("getQualityMaskImageFile", getQualityMaskImageFile)
        .function("getQualityImageFile", getQualityImageFile)
        .function("getQualityFramePersonImageFile", getQualityFramePersonImageFile)
        .function("getQualityFrameNormalImageFile", getQualityFrameNormalImageFile)
        .function("getQualityFrameSelectImageFile", getQualityFrameSelectImageFile)
        .function("getVipLevelImageFile", getVipLevelImageFile)
        .function("getTeamDefaultPic", getTeamDefaultPic)
        .function("getTeamLockPic", getTeamLockPic);
}
