#include "core/SettingImages.h"

#include "core/VaribleManager.h"
#include "core/text/StringConverter.h"
#include "engine/scene/Sprite.h"

using engine::Sprite;

namespace {

std::string setting(const std::string& key) { return VaribleManager::Get()->getSetting(key); }
std::string setting(const std::string& prefix, unsigned number) { return setting(prefix + std::to_string(number)); }

Sprite* spriteOf(const std::string& key) { return Sprite::create(setting(key)); }

Sprite* frameOf(const std::string& key, unsigned quality) {
    Sprite* frame = spriteOf(key);
    if (frame) frame->setColor(getFrameColor(quality));
    return frame;
}

}  // namespace

std::string getTeamLockPic() { return setting("DefaultIcon_ImageFile_TeamUnlock"); }
std::string getTeamDefaultPic() { return setting("DefaultIcon_ImageFile_100"); }
std::string getQualityFrameNewSelectImageFile() { return setting("FrameSelected_ImageFile_NewFoot"); }
std::string getQualityFrameNewNormalImageFile() { return setting("FrameNormal_ImageFile_NewFoot"); }
std::string getQualityFrameSelectImageFile() { return setting("FrameSelected_ImageFile"); }
std::string getQualityFrameNormalImageFile() { return setting("FrameNormal_ImageFile"); }
std::string getQualityFramePersonImageFile() { return setting("FramePerson_ImageFile"); }
std::string getRecruitNumImageFile(unsigned number) { return setting("Recruit_Num_", number); }
std::string getVipLevelImageFile(unsigned level) { return setting("Vip_Level_", level); }
std::string getQualityImageFile(unsigned quality) { return setting("ImageFileQuality", quality); }
std::string getQualityMaskImageFile(unsigned quality) { return setting("ImageFileQualityMask", quality); }

engine::Color3B getFrameColor(unsigned quality) {
    return StringConverter::parseColor3B(setting("FrameColor_Quality", quality));
}

Sprite* getContentSelectedSpirte(const std::string& variant) {
    return spriteOf("ContentSelected_ImageFile_" + variant);
}

Sprite* getContentUnselectedSpirte(const std::string& variant) {
    return spriteOf("ContentUnselected_ImageFile_" + variant);
}

Sprite* getFrameDisabledSpirte(unsigned quality, const std::string& variant) {
    return frameOf("FrameDisabled_ImageFile" + variant, quality);
}

Sprite* getFrameSelectedSpirte(unsigned quality, const std::string& variant) {
    return frameOf("FrameSelected_ImageFile" + variant, quality);
}

Sprite* getFrameNormalSpirte(unsigned quality, const std::string& variant) {
    return frameOf("FrameNormal_ImageFile" + variant, quality);
}
