#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

// The pictures and colours that "Varible.txt" gives to item frames, quality badges and VIP levels. A setting that
// is missing gives an empty file name, black, or no sprite.

std::string getTeamLockPic();
std::string getTeamDefaultPic();
std::string getQualityFrameNewSelectImageFile();
std::string getQualityFrameNewNormalImageFile();
std::string getQualityFrameSelectImageFile();
std::string getQualityFrameNormalImageFile();
std::string getQualityFramePersonImageFile();
std::string getRecruitNumImageFile(unsigned number);
std::string getVipLevelImageFile(unsigned level);
std::string getQualityImageFile(unsigned quality);
std::string getQualityMaskImageFile(unsigned quality);

engine::Color3B getFrameColor(unsigned quality);

// New autoreleased sprites; `variant` ends the setting's key. The frames are tinted with the quality's colour.
engine::Sprite* getContentSelectedSpirte(const std::string& variant);
engine::Sprite* getContentUnselectedSpirte(const std::string& variant);
engine::Sprite* getFrameDisabledSpirte(unsigned quality, const std::string& variant);
engine::Sprite* getFrameSelectedSpirte(unsigned quality, const std::string& variant);
engine::Sprite* getFrameNormalSpirte(unsigned quality, const std::string& variant);
