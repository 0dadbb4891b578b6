#include "ui/effects/StrokeSprite.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Maths.h"
#include "ui/effects/Snapshot.h"
#include "ui/effects/Stopwatch.h"

using namespace engine;

namespace {

constexpr float kRadius = 8;
constexpr int kDegreesBetweenStamps = 15;
constexpr float kInnerSide = 84;

constexpr Color3B kPink{255, 137, 245};
constexpr std::pair<int, Color3B> kColorsByType[] = {
    {28002, {33, 184, 255}}, {28003, {199, 255, 112}}, {28004, {208, 208, 208}}, {28005, {255, 100, 0}}};

Color3B colorOfType(int type) {
    for (const auto& [known, color] : kColorsByType) {
        if (known == type) return color;
    }
    return kPink;
}

Color4F opaque(Color3B color) { return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1}; }

/// The middle of the sprite's texture, as colour pixels whatever kind of texture it is.
Snapshot middleOfTexture(const Sprite& sprite, Size size) {
    Sprite* copy = Sprite::createWithTexture(sprite.getTexture());
    copy->setPosition(centreOf(size));
    return snapshotInPlace(copy, size);
}

/// Stamps the shape all around a circle.
Snapshot grown(ColorSprite& stamp) {
    const Stopwatch stopwatch;
    const Size size{stamp.getContentSize().width + 2 * kRadius, stamp.getContentSize().height + 2 * kRadius};
    Snapshot canvas = RenderTexture::withSize(size);
    for (int degrees = 0; canvas && degrees < 360; degrees += kDegreesBetweenStamps) {
        const float angle = radians(static_cast<float>(degrees));
        stamp.setPosition(centreOf(size) + Point{std::sin(angle), std::cos(angle)} * kRadius);
        canvas->draw(stamp);
    }
    engine::log("stroke use time:%d", stopwatch.ticks());
    return canvas;
}

StrokeChartlet* outlineOf(const Snapshot& shape, int type) {
    auto* stamp = spriteOf<ColorSprite>(shape);
    if (!stamp) return nullptr;
    const Stopwatch stopwatch;
    engine::log("start time:%d", stopwatch.start());
    auto* outline = spriteOf<StrokeChartlet>(grown(*stamp), colorOfType(type));
    engine::log("total use time:%d", stopwatch.ticks());
    return outline;
}

}  // namespace

void StrokeColorSprite::initUniforms(const ShaderProgram& program) {
    mColorLocation = program.uniformLocation("strokeColor");
}

void StrokeSample::setUniforms(const ShaderProgram& program) const {
    const Color4F pink = opaque(kPink);
    program.setUniform(mColorLocation, pink.r, pink.g, pink.b);
}

void ColorSprite::setUniforms(const ShaderProgram& program) const {
    program.setUniform(mColorLocation, Color4F{1, 0, 1, 1});
}

void StrokeChartlet::setUniforms(const ShaderProgram& program) const {
    program.setUniform(mColorLocation, opaque(mStrokeColor));
}

StrokeChartlet* StrokeSprite::createStroke(Sprite* sprite, int type) {
    if (!sprite || !sprite->getTexture()) return nullptr;
    return outlineOf(middleOfTexture(*sprite, sprite->getTexture()->getContentSize()), type);
}

StrokeChartlet* StrokeSprite::createInnerStroke(Sprite* sprite, int type) {
    if (!sprite || !sprite->getTexture() || sprite->getScale() <= 0) return nullptr;
    const float side = kInnerSide / sprite->getScale();
    StrokeChartlet* outline = outlineOf(middleOfTexture(*sprite, {side, side}), type);
    if (outline) outline->setScale(sprite->getScale());
    return outline;
}
