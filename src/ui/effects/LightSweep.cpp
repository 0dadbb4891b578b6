/*
 * Builds light sweeps from fixed pictures, speeds and star times. The shared setup ties a sweep to
 * its target, loads the band and stretches it to the target's height. Two of the functions leave
 * adding the sweep to the caller, while the one for jewels also places it, gives it star positions
 * and adds it.
 */
#include "ui/effects/LightSweep.h"

#include "core/VaribleManager.h"
#include "core/text/StringConverter.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kJewelSweepTag = 11001;
constexpr Point kJewelFacets[] = {{3, 20}, {29, 24}, {17, 7}, {15, 20}, {26, 14}};

bool sweepsAreOn() { return StringConverter::parseBool(VaribleManager::Get()->getSetting("Money_LightSweep_Flag")); }

LightSweepSprite* fitted(const Ref<LightSweepSprite>& sweep, Sprite* target, const char* band, const char* star) {
    // Before the band gives the sweep a width, so that passes start at the target's left edge.
    sweep->setTarget(target);
    // On failure the sweep is left to the caller's reference, and goes when that does.
    if (!target || !sweep->initWithFile(band)) return nullptr;
    sweep->setStarSprite(star);
    // Both heights are unscaled: a band 30 high on a target 90 high gets a scale of 3.
    sweep->setScaleY(target->getContentSize().height / sweep->getContentSize().height);
    return autoreleased(sweep);
}

}  // namespace

LightSweepSprite* LightSweep::createLightSweep(Sprite* target) {
    if (!sweepsAreOn()) return nullptr;
    LightSweepSprite* sweep = fitted(makeRef<LightSweepSprite>(), target, "lightsweep_5.png", "star.png");
    if (sweep) engine::log("scaleY:%f", sweep->getScaleY());
    return sweep;
}

LightSweepSprite* LightSweep::createLightSweepForMoney(Sprite* target) {
    const auto sweep = makeRef<LightSweepSprite>(0.8f, 0.2f);
    sweep->setStarTimes(0.4f, 0.3f);
    return fitted(sweep, target, "effect/lightsweep_money.png", "effect/star_money.png");
}

void LightSweep::createLSforJewel(Sprite* target) {
    LightSweepSprite* sweep = sweepsAreOn() ? createLightSweepForMoney(target) : nullptr;
    if (!sweep) return;
    // The band has its width by now, so the first pass starts outside the target: a band 40 wide,
    // anchored in its middle, goes to x = 20 - 40 = -20 and covers -40 to 0.
    sweep->setPosition(
        {sweep->getAnchorPointInPoints().x - sweep->getContentSize().width, target->getContentSize().height / 2});
    // The star picks one of these places each time it flickers.
    for (const Point facet : kJewelFacets) sweep->addStarPos(facet);
    target->addChild(sweep, 0, kJewelSweepTag);
}
